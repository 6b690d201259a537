/*
 * Turns loosely typed JSON from the server into numbers, maps, lists and local times, and maps a
 * measure kind to its route, label and icon. The readers take a pointer that may be null and
 * answer unusable input with none or an empty container instead of throwing, so lookups can be
 * chained without checks. whole() builds on num(), and list() on map().
 */
#include "features/home_layout/home_v2.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/iso_date_time.h"
#include "models/json_fields.h"
#include "models/local_times.h"
#include "theme/glyphs.h"

#include <QRegularExpression>

#include <cmath>

namespace zivazivu::homev2 {

std::optional<double> num(const boost::json::value* value) {
    if (!value)
        return std::nullopt;
    if (value->is_number()) {
        // The parser reads "0e350" as NaN and "1e400" as infinity.
        const double number = value->to_number<double>();
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    if (!value->is_string())
        return std::nullopt;
    bool ok = false;
    // Reads the C locale's form whatever the user's language: "7.5" gives 7.5, "7,5" gives none.
    // It also accepts "inf" and "nan", hence the finite check.
    const double parsed = json::fromUtf8(value->get_string()).toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

std::optional<qint64> whole(const boost::json::value* value) {
    const std::optional<double> number = num(value);
    // Beyond the range of a whole number nothing is meant.
    if (!number || std::fabs(*number) >= 9.2e18)
        return std::nullopt;
    // The limit above lies just under 2^63, about 9.22e18, beyond which this cast would be
    // undefined. 2.9 gives 2 and -2.9 gives -2.
    return static_cast<qint64>(std::trunc(*number));
}

boost::json::object map(const boost::json::value* value) {
    return value && value->is_object() ? value->get_object() : boost::json::object();
}

std::vector<boost::json::object> list(const boost::json::value* value) {
    std::vector<boost::json::object> maps;
    if (!value || !value->is_array())
        return maps;
    // Elements that are no map still take their place, so positions in the result match those in
    // the JSON array.
    for (const boost::json::value& element : value->get_array())
        maps.push_back(map(&element));
    return maps;
}

std::optional<QDateTime> serverTime(const boost::json::value* value) {
    if (!value || !value->is_string() || value->get_string().empty())
        return std::nullopt;
    static const QRegularExpression kOffset(QStringLiteral(R"([+-]\d\d:\d\d$)"));
    QString text = json::fromUtf8(value->get_string());
    // "2024-05-01T08:00:00" gets a "Z" and counts as 08:00 UTC; one ending in "+02:00" is left as
    // it is.
    if (!text.endsWith(u'Z') && !kOffset.match(text).hasMatch())
        text += u'Z';
    const std::optional<IsoDateTime> parsed = parseIsoDateTime(text);
    // A date alone is refused, since it names no instant.
    if (!parsed || !parsed->hasTime)
        return std::nullopt;
    return localTimeOf(parsed->designatedOrUtc());
}

QString clock(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time, QStringLiteral("Hm"));
}

// An empty kind compares unequal to every text, so here and in the two functions below it takes
// the last return.
QString measureRoute(const std::optional<QString>& kind) {
    return kind == u"weight" ? QStringLiteral("/bmi") : QStringLiteral("/vitals");
}

QString measureLabel(const AppLocalizations& t, const std::optional<QString>& kind) {
    if (kind == u"bp")
        return t.hdBloodPressure();
    if (kind == u"glucose")
        return t.hdGlucose();
    if (kind == u"weight")
        return t.weight();
    return t.hdVitalsTitle();
}

QString measureIcon(const std::optional<QString>& kind) {
    static const Glyphs glyphs;
    if (kind == u"bp")
        return glyphs.heartPulse;
    if (kind == u"glucose")
        return glyphs.droplet;
    if (kind == u"weight")
        return glyphs.weighScale;
    return glyphs.heart;
}

} // namespace zivazivu::homev2
