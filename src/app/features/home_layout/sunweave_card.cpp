/*
 * Reads the insight card's JSON into a SunweaveView ready for display. sunweaveView() parses
 * signals "a" and "b" with SunweaveSignal::fromJson(), picks colour and heading from the tone, and
 * gives each readable signal a label and a formatted figure. Numbers are read strictly, and one of
 * the wrong type discards its whole signal; texts are read leniently and fall back to a default or
 * to none. Without "a" there is no view, while a missing "b" just leaves one tile.
 */
#include "features/home_layout/sunweave_card.h"

#include "l10n/app_localizations.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "models/json_fields.h"
#include "theme/glyphs.h"

#include <array>
#include <cmath>
#include <limits>

namespace zivazivu {
namespace {

using boost::json::object;
using boost::json::value;

const QColor kSleepTone(0x25, 0x63, 0xEB);
const QColor kGoodTone(0x16, 0xA3, 0x4A);
const QColor kWatchTone(0xD9, 0x77, 0x06);

// Thrown by numberAt() and numbersAt() and caught in fromJson(), where it turns the whole signal
// into none. It must not leave that function.
struct Unreadable {};

std::optional<double> numberAt(const object& signal, std::string_view key) {
    const value* member = json::member(signal, key);
    if (!member)
        return std::nullopt;
    // A missing member is fine, a wrong type is not. Unlike homev2::num(), a text such as "7" is
    // refused.
    if (!member->is_number())
        throw Unreadable();
    return member->to_number<double>();
}

std::vector<double> numbersAt(const object& signal, std::string_view key) {
    std::vector<double> numbers;
    const value* member = json::member(signal, key);
    if (!member)
        return numbers;
    if (!member->is_array())
        throw Unreadable();
    for (const value& element : member->get_array()) {
        // One bad element rejects the whole list, since skipping it would shift the later values
        // away from their highlight positions.
        if (!element.is_number())
            throw Unreadable();
        numbers.push_back(element.to_number<double>());
    }
    return numbers;
}

std::optional<QString> trimmedText(const object& map, std::string_view key) {
    const value* member = json::member(map, key);
    // A wrong type, a missing member and a text of blanks all come out as none, so callers need a
    // single fallback.
    if (!member || !member->is_string())
        return std::nullopt;
    const QString text = json::fromUtf8(member->get_string()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QString labelOf(const AppLocalizations& t, const SunweaveSignal& s) {
    if (s.key == u"sleep")
        return t.imSigSleep();
    if (s.key == u"resting_hr")
        return t.swRestingHr();
    if (s.key == u"doses")
        return t.swDoses();
    if (s.key == u"bp")
        return t.swBp();
    if (s.key == u"glucose")
        return t.swGlucose();
    if (s.key == u"visits")
        return t.swVisits();
    if (s.key == u"meals")
        return t.swMeals();
    // Reached by "lab", "symptom", "medication" and unknown keys, which show the label the server
    // sent, or a dash without one.
    return s.label.value_or(QStringLiteral("—"));
}

QString valueOf(const AppLocalizations& t, const SunweaveSignal& s, const QString& tag) {
    // Stands before the check for a value because it needs none: doses with any unit but "missed",
    // or with no unit, read as all taken.
    if (s.key == u"doses" && s.unit != u"missed")
        return t.swAllTaken();
    if (!s.value)
        return QString();
    // Halves round away from zero, so 2.5 counts as 3. Sleep and the plain figure at the end use
    // the unrounded value.
    const int n = static_cast<int>(std::lround(*s.value));
    if (s.key == u"sleep")
        return sunweaveNumber(*s.value, tag) + QStringLiteral(" h");
    if (s.key == u"resting_hr")
        return QStringLiteral("+%1 bpm").arg(n);
    if (s.key == u"doses")
        return t.swMissed(n);
    if (s.key == u"visits")
        return t.swInLast30(n);
    if (s.key == u"meals")
        return t.swInLast7(n);
    if (s.key == u"symptom")
        return t.swDays(n);
    if (s.key == u"medication")
        return t.swSinceDays(n);
    // With a decimal comma, 5.4 and the unit "mmol/L" give "5,4 mmol/L"; without a unit the number
    // stands alone.
    const QString plain = sunweaveNumber(*s.value, tag);
    return s.unit && !s.unit->isEmpty() ? plain + u' ' + *s.unit : plain;
}

} // namespace

std::optional<SunweaveSignal> SunweaveSignal::fromJson(const boost::json::value* json) {
    if (!json || !json->is_object())
        return std::nullopt;
    const object& map = json->get_object();
    try {
        SunweaveSignal signal;
        signal.key = trimmedText(map, "key").value_or(QString());
        signal.label = trimmedText(map, "label");
        signal.value = numberAt(map, "value");
        const boost::json::value* unit = json::member(map, "unit");
        if (unit && unit->is_string())
            signal.unit = json::fromUtf8(unit->get_string());
        signal.series = numbersAt(map, "series");
        // A position no bar can hold marks none, and must not overflow.
        for (const double position : numbersAt(map, "highlight"))
            if (position >= 0 && position <= std::numeric_limits<int>::max())
                signal.highlight.push_back(static_cast<int>(position));
        signal.refLow = numberAt(map, "ref_low");
        signal.refHigh = numberAt(map, "ref_high");
        // Sleep gets the fixed band of 7 to 9 in place of the server's references. Those are still
        // read first, so an unreadable one rejects a sleep signal too.
        if (signal.key == u"sleep") {
            signal.refLow = 7;
            signal.refHigh = 9;
        }
        return signal;
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

bool SunweaveSignal::drawsLine() const {
    return key == u"lab" || key == u"bp" || key == u"glucose" || key == u"sleep";
}

QString SunweaveSignal::icon() const {
    static const Glyphs glyphs;
    // The size is written out: a further kind needs it raised or the code does not compile, and a
    // number too large would leave null entries for the loop below to meet.
    static const std::array<std::pair<const char*, const QString Glyphs::*>, 10> icons = {{
        {"lab", &Glyphs::flask},
        {"symptom", &Glyphs::bandage},
        {"sleep", &Glyphs::moon},
        {"resting_hr", &Glyphs::heart},
        {"bp", &Glyphs::heartPulse},
        {"glucose", &Glyphs::droplet},
        {"visits", &Glyphs::calendarCheck},
        {"meals", &Glyphs::utensilsCrossed},
        {"medication", &Glyphs::pill},
        {"doses", &Glyphs::pill},
    }};
    for (const auto& [kind, icon] : icons)
        if (key == QLatin1String(kind))
            return glyphs.*icon;
    return glyphs.activity;
}

QString sunweaveNumber(double value, const QString& localeTag) {
    if (value == std::round(value))
        return QString::number(static_cast<qint64>(value));
    // Rounding can produce a whole number again: 7.04 becomes "7.0", and the lines below cut it to
    // "7".
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        return text.chopped(2);
    // Formats 0.5 to learn the locale's decimal sign, the character before the last: "0,5" gives
    // the comma, so 7.5 comes out as "7,5".
    const QString half = LocaleFormat(localeTag).number(0.5, 1, 1);
    return text.replace(u'.', half.at(half.size() - 2));
}

std::optional<SunweaveView> sunweaveView(const AppLocalizations& t, const object& data,
                                         const QString& localeTag) {
    const std::optional<SunweaveSignal> a = SunweaveSignal::fromJson(json::member(data, "a"));
    if (!a)
        return std::nullopt;
    const std::optional<SunweaveSignal> b = SunweaveSignal::fromJson(json::member(data, "b"));
    SunweaveView view;
    const std::optional<QString> tone = trimmedText(data, "tone");
    // A missing or unknown tone takes the last branch and shows as watch.
    if (tone == u"sleep") {
        view.tone = kSleepTone;
        view.heading = upperCased(t.imSigSleep(), localeTag);
    } else if (tone == u"good") {
        view.tone = kGoodTone;
        view.heading = upperCased(t.swGood(), localeTag);
    } else {
        view.tone = kWatchTone;
        view.heading = upperCased(t.swWatch(), localeTag);
    }
    view.title = trimmedText(data, "title").value_or(t.swFallbackTitle());
    // "a" comes before "b", which fixes the order of the tiles and of the labels in the fallback
    // question.
    for (const std::optional<SunweaveSignal>& s : {a, b}) {
        if (s)
            view.tiles.push_back({*s, labelOf(t, *s), valueOf(t, *s, localeTag)});
    }
    QStringList labels;
    for (const SunweaveTile& tile : view.tiles)
        labels << tile.label;
    view.question = trimmedText(data, "question")
                        .value_or(t.swFallbackQuestion(labels.join(QStringLiteral(" + "))));
    if (const value* key = json::member(data, "key"); key && key->is_string())
        view.promptKey = json::fromUtf8(key->get_string());
    return view;
}

} // namespace zivazivu
