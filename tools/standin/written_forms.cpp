/*
 * Writes dates and numbers the way a language does, using ICU, and fills them into the texts of a
 * JSON tree. writeForms walks the tree: a text "x" with a list "x_forms" beside it has its places
 * {0}, {1} and so on replaced by the written forms, and the list is then removed. WrittenForms
 * keeps one locale with its formatters; input its methods cannot read or format comes back
 * unchanged.
 */
#include "standin/written_forms.h"

#include "standin/json_io.h"

#include <QDateTime>

#include <string>
#include <vector>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

namespace zivazivu::standin {
namespace {

// Both types hold UTF-16, so the units are copied as they are. The length is passed because the
// buffer need not end in a null.
QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Takes ownership of the format and lets null through. With UTC set, results do not depend on the
// machine's zone.
std::unique_ptr<icu::DateFormat> inUtc(icu::DateFormat* format) {
    if (format)
        format->setTimeZone(*icu::TimeZone::getGMT());
    return std::unique_ptr<icu::DateFormat>(format);
}

constexpr std::string_view kSuffix = "_forms";

// "day" wins over "number" when both are there. Anything else gives an empty text, which makes its
// place vanish.
QString written(const boost::json::value& form, const WrittenForms& forms) {
    const boost::json::object* entry = form.if_object();
    if (!entry)
        return {};
    if (const boost::json::value* day = entry->if_contains("day"); day && day->is_string())
        return forms.day(fromJson(day->as_string()));
    if (const boost::json::value* number = entry->if_contains("number");
        number && number->is_number())
        return forms.number(QString::number(number->to_number<double>(), 'g', 12));
    return {};
}

QString formatted(const icu::DateFormat* format, const QDateTime& when) {
    if (!format || !when.isValid())
        return {};
    icu::UnicodeString out;
    format->format(UDate(when.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

} // namespace

struct WrittenForms::Formats {
    icu::Locale locale;
    std::unique_ptr<icu::DateFormat> day;
    std::unique_ptr<icu::DateFormat> dayAndTime;
};

// A blank language means Romanian, and "en-GB" becomes "en_GB", the form ICU uses.
WrittenForms::WrittenForms(const QString& language) {
    const QString code = language.trimmed().isEmpty() ? QStringLiteral("ro") : language.trimmed();
    icu::Locale locale(QString(code).replace(u'-', u'_').toLatin1().constData());
    m_formats.reset(new Formats{
        locale, inUtc(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale)),
        inUtc(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kLong,
                                                      icu::DateFormat::kShort, locale))});
}

// Defaulted here, where Formats is complete and can be deleted.
WrittenForms::~WrittenForms() = default;
WrittenForms::WrittenForms(WrittenForms&&) noexcept = default;

// Only the first ten characters count, so "2024-03-05T23:30" is 5 March whatever follows.
QString WrittenForms::day(const QString& iso) const {
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    const QString written = formatted(m_formats->day.get(), QDateTime(date, QTime(12, 0), Qt::UTC));
    return date.isValid() && !written.isEmpty() ? written : iso;
}

QString WrittenForms::utcDateTime(const QString& iso) const {
    QDateTime when = QDateTime::fromString(iso, Qt::ISODate);
    // A text without a zone parses as local time; it is relabelled, not converted, so 10:00 stays
    // 10:00. One ending in "+02:00" keeps its offset, and 10:00 is written as 08:00.
    if (when.timeSpec() == Qt::LocalTime)
        when.setTimeSpec(Qt::UTC);
    const QString written = formatted(m_formats->dayAndTime.get(), when);
    return written.isEmpty() ? iso : written + QStringLiteral(" UTC");
}

// Expects a decimal point: "1234.5" becomes "1.234,5" in Romanian, while "12,5" does not parse and
// is returned as it came.
QString WrittenForms::number(const QString& plain) const {
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return plain;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = icu::number::NumberFormatter::withLocale(m_formats->locale)
                                       .formatDouble(value, status)
                                       .toString(status);
    return U_SUCCESS(status) ? fromIcu(out) : plain;
}

void writeForms(boost::json::value& json, const WrittenForms& forms) {
    if (boost::json::array* list = json.if_array()) {
        for (boost::json::value& element : *list)
            writeForms(element, forms);
        return;
    }
    boost::json::object* map = json.if_object();
    if (!map)
        return;
    // The keys are gathered first, because erasing members while iterating over the map would
    // disturb the loop.
    std::vector<std::string> keys;
    for (const auto& member : *map)
        if (member.key().ends_with(kSuffix) && member.value().is_array())
            keys.emplace_back(member.key());
    for (const std::string& key : keys) {
        boost::json::value* text = map->if_contains(key.substr(0, key.size() - kSuffix.size()));
        if (text && text->is_string()) {
            QString filled = fromJson(text->as_string());
            const boost::json::array& list = map->at(key).as_array();
            for (std::size_t i = 0; i < list.size(); ++i)
                filled.replace(u'{' + QString::number(i) + u'}', written(list[i], forms));
            *text = toJson(filled);
        }
        // The list goes even when no text stands beside it, and before the walk below, which
        // therefore does not enter it.
        map->erase(key);
    }
    for (auto& member : *map)
        writeForms(member.value(), forms);
}

} // namespace zivazivu::standin
