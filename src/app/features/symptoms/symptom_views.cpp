/*
 * Turns notes, coded readings and statistics into maps whose keys QML reads. symptomCardView
 * builds the whole card and nests normalizationView when the note has a reading, which in turn
 * appends chips made from the primary code's attributes. Attribute values arrive as loose JSON, so
 * the formatters accept any type and fall back to the value's own text. No state is kept:
 * language, locale tag and current time come in with each call, except that the relative time of
 * the last note takes no language argument.
 */
#include "features/symptoms/symptom_views.h"

#include "features/symptoms/assertion_note.h"
#include "features/symptoms/name_icons.h"
#include "features/symptoms/severity_palette.h"
#include "features/symptoms/symptom_photo_images.h"
#include "features/symptoms/symptom_time.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "theme/design_glyphs.h"
#include "widgets/when_text.h"

#include <boost/json.hpp>

#include <QVariantList>

#include <cmath>

namespace zivazivu {
namespace {

QString textForm(const boost::json::value& value) {
    // Strings are taken directly because serializing them would add JSON quotes; other values use
    // their JSON form, so the number 3 gives "3".
    if (value.is_string())
        return QString::fromStdString(std::string(value.as_string()));
    return QString::fromStdString(boost::json::serialize(value));
}

// A null pointer in the QVariant reaches QML as null, whereas an empty QVariant would arrive as
// undefined.
QVariant severityValue(const std::optional<qint64>& severity) {
    return severity ? QVariant(int(*severity)) : QVariant::fromValue(nullptr);
}

// Each chip appears only if its attribute exists, in the fixed order place, duration, onset,
// pattern.
QVariantList attributeChips(const AppLocalizations& texts, const QString& localeTag,
                            const json::Object& attributes) {
    QVariantList chips;
    if (const auto* location = attributes.if_contains("location"))
        chips.append(texts.spLocalizareVal(textForm(*location)));
    const auto* amount = attributes.if_contains("duration_value");
    const auto* unit = attributes.if_contains("duration_unit");
    // A number without its unit, or a unit without its number, gives no chip.
    if (amount && unit)
        chips.append(
            texts.spDurata(symptomNumberText(*amount, localeTag), symptomUnitText(texts, *unit)));
    if (const auto* onset = attributes.if_contains("onset"))
        chips.append(texts.spDebutVal(textForm(*onset)));
    if (const auto* pattern = attributes.if_contains("temporal_pattern"))
        chips.append(texts.spTiparVal(symptomPatternText(texts, *pattern)));
    return chips;
}

} // namespace

// Maps known words to texts in the language given; an unknown word is returned as it came, so a
// new value still shows.
QString symptomPatternText(const AppLocalizations& texts, const boost::json::value& value) {
    const QString word = textForm(value);
    if (word == u"morning")
        return texts.spDimineata();
    if (word == u"evening")
        return texts.spSeara();
    if (word == u"night")
        return texts.spNoaptea();
    if (word == u"intermittent")
        return texts.spIntermitent();
    if (word == u"continuous")
        return texts.spContinuu();
    if (word == u"postprandial")
        return texts.spDupaMasa();
    if (word == u"on_exertion")
        return texts.spLaEfort();
    if (word == u"at_rest")
        return texts.spInRepaus();
    return word;
}

// Falls back like symptomPatternText: an unknown unit is shown unchanged.
QString symptomUnitText(const AppLocalizations& texts, const boost::json::value& value) {
    const QString word = textForm(value);
    if (word == u"minutes")
        return QStringLiteral("min");
    if (word == u"hours")
        return texts.unitHours();
    if (word == u"days")
        return texts.hsbZile();
    if (word == u"weeks")
        return texts.spSapt();
    if (word == u"months")
        return texts.unitMonths();
    return word;
}

QString symptomNumberText(const boost::json::value& value, const QString& localeTag) {
    // A number sent as a string, such as "2", is shown as it stands, without locale formatting.
    if (!value.is_number())
        return textForm(value);
    // At least 0 and at most 6 decimals, so 2 stays without a fraction and 1.5 keeps its one
    // digit.
    return LocaleFormat(localeTag).number(value.to_number<double>(), 0, 6);
}

// The entry must have a normalization: it is dereferenced unchecked. symptomCardView tests for it
// before calling.
QVariantMap normalizationView(const AppLocalizations& texts, const QString& localeTag,
                              const SymptomEntry& entry) {
    const SymptomNormalization& reading = *entry.normalization;
    QVariantList codes;
    QVariantList lines;
    for (const NormalizationCode& code : reading.codes) {
        codes.append(code.code + u' ' + code.label);
        lines.append(code.code + QStringLiteral(" · ") + code.label);
    }
    const NormalizationCode* primary = reading.primary();
    // Without a primary code the attributes are empty, so no attribute chips follow the codes.
    const json::Object attributes = primary ? primary->attributes : json::Object{};
    QVariantList chips = codes;
    // Appending one QVariantList to another joins their elements; the chips stay one flat list.
    chips.append(attributeChips(texts, localeTag, attributes));
    // Decides the button's text as well as the "corrected" flag.
    const bool corrected = reading.source == u"user";
    return {
        {QStringLiteral("label"), reading.label},
        {QStringLiteral("corrected"), corrected},
        {QStringLiteral("codes"), codes},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("chips"), chips},
        {QStringLiteral("assertion"),
         AssertionNote::textFor(texts, attributes).value_or(QString())},
        {QStringLiteral("wrote"), texts.aiScris(entry.rawText.value_or(entry.name))},
        {QStringLiteral("action"), corrected ? texts.bcSchimba() : texts.spCorecteaza()},
    };
}

// Every key is set for each note except "normalization", which is there only when
// "hasNormalization" is true.
QVariantMap symptomCardView(const AppLocalizations& texts, const QString& localeTag,
                            const SymptomEntry& entry, const QDateTime& now) {
    const std::optional<int> severity =
        entry.severity ? std::optional<int>(int(*entry.severity)) : std::nullopt;
    // Trimmed first, so a note of spaces alone counts as empty and does not set "hasDetails".
    const QString note = entry.note.value_or(QString()).trimmed();
    // Begins with the time and grows by the parts that exist. A rated note with two photos has
    // three parts, an unrated one without photos only the time, so joining leaves no stray
    // separator.
    QStringList subtitle{symptomCardTime(texts, localeTag, entry.createdAt, now)};
    if (severity)
        subtitle.append(severityLabel(texts, severity));
    const auto photoCount = qsizetype(entry.photos.size());
    // One photo has a text of its own, several use the plural form with the count, and none adds
    // nothing.
    if (photoCount == 1)
        subtitle.append(texts.spOPoza());
    else if (photoCount > 1)
        subtitle.append(texts.plPhotos(int(photoCount)));
    QVariantList photos;
    // The hero tag joins the note's and the photo's ids, which keeps it distinct between photos
    // with different ids and between notes.
    for (const SymptomPhoto& photo : entry.photos)
        photos.append(QVariantMap{
            {QStringLiteral("id"), photo.id},
            {QStringLiteral("url"), photo.url},
            {QStringLiteral("source"), storedPhotoSource(photo.url)},
            {QStringLiteral("heroTag"),
             QStringLiteral("symptom-%1-photo-%2").arg(entry.id).arg(photo.id)},
        });
    QVariantMap view{
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("name"), entry.name},
        {QStringLiteral("icon"), designGlyph(symptomIcon(entry.name))},
        {QStringLiteral("subtitle"), subtitle.join(QStringLiteral(" · "))},
        {QStringLiteral("when"), symptomViewerTime(texts, localeTag, entry.createdAt, now)},
        {QStringLiteral("severity"), severityValue(entry.severity)},
        {QStringLiteral("severityLabel"), severityLabel(texts, severity)},
        {QStringLiteral("color"), severityColor(severity)},
        {QStringLiteral("note"), note},
        {QStringLiteral("photos"), photos},
        {QStringLiteral("hasNormalization"), entry.normalization.has_value()},
        {QStringLiteral("hasDetails"),
         !note.isEmpty() || photoCount > 0 || entry.normalization.has_value()},
    };
    if (entry.normalization)
        view.insert(QStringLiteral("normalization"), normalizationView(texts, localeTag, entry));
    return view;
}

// Values that are missing show a dash, and the average's colour is then the one for no rating. The
// week's count is a plain number, 0 included.
QVariantMap symptomStatsView(const AppLocalizations& texts, const QString& localeTag,
                             const SymptomStats& stats, const QDateTime& now) {
    const QString none = QStringLiteral("—");
    QString average = none;
    QColor averageColor = severityColor(std::nullopt);
    if (stats.monthAverage) {
        // Label and colour need a whole severity, while the number keeps one decimal: a mean of
        // 6.6 shows 6.6 with the label and colour of 7.
        const auto rounded = int(std::lround(*stats.monthAverage));
        average = texts.spDin10(LocaleFormat(localeTag).number(*stats.monthAverage, 1, 1)) +
                  QStringLiteral(" · ") + severityLabel(texts, rounded);
        averageColor = severityColor(rounded);
    }
    // A name counted four times reads as the name followed by " · 4×".
    return {
        {QStringLiteral("weekCount"), stats.weekCount},
        {QStringLiteral("weekUnit"), texts.spSymptomsLogged(stats.weekCount)},
        {QStringLiteral("top"), stats.topName ? *stats.topName + QStringLiteral(" · ") +
                                                    QString::number(stats.topCount) + u'×'
                                              : none},
        {QStringLiteral("average"), average},
        {QStringLiteral("averageColor"), averageColor},
        {QStringLiteral("last"), stats.lastAt ? capitalized(relativeRo(*stats.lastAt, now)) : none},
    };
}

} // namespace zivazivu
