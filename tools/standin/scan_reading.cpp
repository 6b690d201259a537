/*
 * Turns the text read from one photo into JSON for a scan, and picks the main colours out of an
 * image's bytes. readPhoto decides from key phrases whether the text is a document; if not, its
 * first line goes to product as a box. A document gets its date, diagnoses and lab values from
 * small pattern searches, and its medicine lines go through the same product function. product
 * checks the name with matchRegister and fills from the register what the text leaves out. Nothing
 * is stored here; each call depends on its arguments and the fixed register.
 */
#include "standin/scan_reading.h"

#include "standin/json_io.h"
#include "standin/scan_register.h"
#include "standin/scan_route.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Decomposition splits a letter such as "ț" into "t" and a combining mark, and the mark is
// dropped, so "Rețetă" becomes "reteta". Spaces and punctuation stay, unlike in foldedName,
// because callers look for phrases of several words.
QString folded(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    return out;
}

QStringList linesOf(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines;
}

// Returns the first amount with a known unit, written with one space and a uniform unit: "75mcg"
// gives "75 mcg" and "2000 iu" gives "2000 UI". The closing \b keeps "5 gel" from being read as 5
// g. A decimal comma is kept as printed.
std::optional<QString> strengthIn(const QString& line) {
    static const QRegularExpression strength(
        QStringLiteral(R"((\d+(?:[.,]\d+)?)\s*(mg|mcg|ml|ui|iu|g)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = strength.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    QString unit = m.captured(2).toLower();
    if (unit == u"ui" || unit == u"iu")
        unit = QStringLiteral("UI");
    return m.captured(1) + u' ' + unit;
}

std::optional<QString> formIn(const QString& text) {
    // The first hit wins, so a longer form must stand before the shorter one it contains; with
    // "comprimate" first, "24 comprimate filmate" would lose its second word.
    static const char* forms[] = {
        "comprimate filmate", "comprimate", "capsule moi", "capsule", "plicuri", "sirop",
        "picaturi",           "pulbere",    "spray"};
    const QString lower = folded(text);
    for (const char* form : forms)
        if (lower.contains(QString::fromLatin1(form)))
            return QString::fromLatin1(form);
    return std::nullopt;
}

// The name on a box: the first line's words before its strength.
QString boxName(const QString& line) {
    // Cuts from the first digit to the end, even when the digit belongs to the name: "Paracetamol
    // 500 mg" gives "Paracetamol", but "Vitamina D3 2000 UI" gives "Vitamina D". matchRegister's
    // tolerance for near misses then finds the full name.
    static const QRegularExpression cut(QStringLiteral(R"(\s*\d.*$)"));
    return QString(line).remove(cut).trimmed();
}

value textOr(const std::optional<QString>& text) {
    return text ? value(toJson(*text)) : value(nullptr);
}

// Name and strength come from readLine alone, form and kind words from the whole context. What was
// read wins over the register for strength and form: the line "Amoxicilina 500 mg" keeps its own
// strength and takes the form "capsule" from the register.
object product(const QString& readLine, const QString& context, qint64 mediaId,
               const QStringList& colors) {
    const QString read = boxName(readLine);
    const RegisterMatch match = matchRegister(read);
    const QString lower = folded(context);
    QString kind = QStringLiteral("medication");
    if (match.product)
        kind = QString::fromUtf8(match.product->kind);
    else if (lower.contains(u"supliment"))
        kind = QStringLiteral("supplement");
    else if (lower.contains(u"lapte praf") || lower.contains(u"formula"))
        kind = QStringLiteral("infant_formula");
    const std::optional<QString> strength = strengthIn(readLine);
    // Both an unknown product and an empty register field become nullopt, and so null in the JSON.
    // Callers pass "" when there is no product, which avoids reading through an empty optional.
    const auto registered = [&](const char* field) -> std::optional<QString> {
        if (!match.product || !*field)
            return std::nullopt;
        return QString::fromUtf8(field);
    };
    array colorList;
    for (const QString& color : colors)
        colorList.push_back(toJson(color));
    // "matched" means an exact hit. A near miss sets "corrected" instead, and an unknown name has
    // both false.
    object anmdmr{{"matched", match.product && !match.corrected},
                  {"corrected", match.corrected},
                  {"alternatives", array()}};
    for (const QString& alternative : match.alternatives)
        anmdmr["alternatives"].as_array().push_back(toJson(alternative));
    object found{
        {"kind", toJson(kind)},
        {"name", toJson(match.product ? QString::fromUtf8(match.product->name) : read)},
        {"read_name", toJson(read)},
        {"strength",
         textOr(strength ? strength : registered(match.product ? match.product->strength : ""))},
        {"form", textOr(formIn(context) ? formIn(context)
                                        : registered(match.product ? match.product->form : ""))},
        {"dci", textOr(registered(match.product ? match.product->dci : ""))},
        {"anmdmr_code", textOr(registered(match.product ? match.product->code : ""))},
        {"media_id", mediaId},
        {"colors", std::move(colorList)},
        {"purpose", textOr(registered(match.product ? match.product->purpose : ""))},
        {"confidence", match.product ? 0.92 : 0.55}};
    // Supplements and formula carry no "anmdmr" entry at all, so readers of this JSON must not
    // expect the key on each product.
    if (kind == u"medication")
        found["anmdmr"] = std::move(anmdmr);
    return found;
}

array diagnosesIn(const QString& text) {
    // The name may hold only letters and spaces, so after "Diagnostic: Hipotiroidism (E03.9)" the
    // match starts behind the colon. A lab range such as "(0,4 - 4)" is passed over, because the
    // brackets must hold a capital letter and two digits.
    static const QRegularExpression diagnosis(
        QStringLiteral(
            R"(([A-Za-zĂÂÎȘȚăâîșț][A-Za-zĂÂÎȘȚăâîșț ]+?)\s*\(([A-Z]\d{2}(?:\.\d{1,2})?)\))"),
        QRegularExpression::UseUnicodePropertiesOption);
    array found;
    for (auto it = diagnosis.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString name = m.captured(1).trimmed();
        // Needed when the label has no colon: "Diagnostic Astm bronsic" becomes "Astm bronsic".
        name.remove(QRegularExpression(QStringLiteral("^(?i)diagnostic(ul)?\\s*:?\\s*")));
        const QString code = m.captured(2);
        // Z33 to Z36 are the pregnancy codes: "Z34.0" gives 34 and is in range, while "E03.9"
        // already fails on its letter.
        const QString kind =
            code.startsWith(u'Z') && code.mid(1, 2).toInt() >= 33 && code.mid(1, 2).toInt() <= 36
                ? QStringLiteral("pregnancy")
                : QStringLiteral("illness");
        found.push_back(object{{"name", toJson(name)},
                               {"icd10_code", toJson(code)},
                               {"kind", toJson(kind)},
                               {"onset_date", nullptr},
                               {"confidence", 0.8}});
    }
    return found;
}

// Takes the first dd.mm.yyyy in the text and reorders it to yyyy-mm-dd. The digits are not checked
// against a calendar.
std::optional<QString> dateIn(const QString& text) {
    static const QRegularExpression date(QStringLiteral(R"((\d{2})\.(\d{2})\.(\d{4}))"));
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(3) + u'-' + m.captured(2) + u'-' + m.captured(1);
}

// Lab values with their range, flagged when outside it.
array labItemsIn(const QString& text) {
    static const QRegularExpression range(
        QStringLiteral(R"(\((\d+(?:[.,]\d+)?)\s*[-–]\s*(\d+(?:[.,]\d+)?)\))"));
    array items;
    const QStringList lines = text.split(u'\n');
    for (value& lab : labValuesIn(text)) {
        object item = lab.as_object();
        const QString marker = fromJson(item.at("marker").as_string());
        const double v = item.at("value").to_number<double>();
        // The three keys are set to null first, so they are present even when the line prints no
        // range.
        item["ref_low"] = nullptr;
        item["ref_high"] = nullptr;
        item["flag"] = nullptr;
        for (const QString& line : lines) {
            // The space after the marker stops a short marker from taking the line of a longer one
            // that begins with the same letters. The search ends at the first such line, whether
            // or not it holds a range.
            if (!line.trimmed().startsWith(marker + u' '))
                continue;
            if (const QRegularExpressionMatch m = range.match(line); m.hasMatch()) {
                const double low = m.captured(1).replace(u',', u'.').toDouble();
                const double high = m.captured(2).replace(u',', u'.').toDouble();
                item["ref_low"] = low;
                item["ref_high"] = high;
                // A value equal to a bound is not flagged. "TSH 5,8 mUI/L (0,4 - 4)" compares 5.8
                // with 4 and gets "H"; "FT4 1,1 ng/dL (0,9 - 1,7)" keeps null.
                if (v < low)
                    item["flag"] = "L";
                else if (v > high)
                    item["flag"] = "H";
            }
            break;
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

// Text without a visible character gives a reading with both arrays empty, which the scan route
// counts as a failed photo.
PhotoReading readPhoto(const QString& text, qint64 mediaId, const QStringList& colors) {
    PhotoReading reading;
    const QStringList lines = linesOf(text);
    if (lines.isEmpty())
        return reading;
    const QString lower = folded(text);
    QString type;
    // The order decides when a text holds several phrases: a discharge note that also mentions
    // "reteta" is classed as a prescription.
    if (lower.contains(u"buletin de analize") || lower.contains(u"rezultate analize"))
        type = QStringLiteral("lab_report");
    else if (lower.contains(u"reteta"))
        type = QStringLiteral("prescription");
    else if (lower.contains(u"bilet de externare"))
        type = QStringLiteral("discharge_note");
    if (type.isEmpty()) {
        reading.products.push_back(product(lines.first(), text, mediaId, colors));
        return reading;
    }
    // linesOf has dropped blank lines, so these positions count printed lines only. With a single
    // line the title falls back to the issuer and the summary is empty.
    object document{{"media_id", mediaId},
                    {"document_type", toJson(type)},
                    {"title", toJson(lines.value(1, lines.first()))},
                    {"issuer", toJson(lines.first())},
                    {"document_date", textOr(dateIn(text))},
                    {"summary", toJson(lines.mid(1, 3).join(QStringLiteral(". ")))},
                    {"diagnoses", diagnosesIn(text)}};
    if (type == u"lab_report")
        document["lab_report"] = object{{"lab_name", toJson(lines.first())},
                                        {"report_date", textOr(dateIn(text))},
                                        {"items", labItemsIn(text)}};
    reading.documents.push_back(std::move(document));
    // The medicines a prescription or a discharge note names ("Rp." lines).
    static const QRegularExpression prescribed(
        QStringLiteral(R"(^(?:rp\.?|recomandari:?)\s*(.+)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The medicine's own line serves as context too, so words elsewhere in the document cannot set
    // its form or kind. No colours are passed, as those of a page say nothing about the box.
    for (const QString& line : lines)
        if (const QRegularExpressionMatch m = prescribed.match(line);
            m.hasMatch() && type != u"lab_report")
            reading.products.push_back(product(m.captured(1), m.captured(1), mediaId, {}));
    return reading;
}

// Bytes that do not decode as an image give an empty list. Scaling to 64 by 64 limits the count to
// 4096 pixels, and the fast mode picks existing pixels instead of blending neighbours into new
// shades.
QStringList mainColors(const QByteArray& imageBytes) {
    QImage image = QImage::fromData(imageBytes);
    if (image.isNull())
        return {};
    image = image.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (c.hslSaturationF() < 0.25 || c.lightnessF() > 0.92 || c.lightnessF() < 0.08)
                continue;
            // Nearby shades count as one colour.
            ++counts[qRgb(c.red() & 0xE0, c.green() & 0xE0, c.blue() & 0xE0)];
        }
    std::vector<std::pair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.push_back({it.value(), it.key()});
    // The sort is by count, highest first, and then by colour value, so equal counts do not depend
    // on the hash's iteration order.
    std::ranges::sort(ranked, std::greater<>());
    QStringList colors;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, ranked.size()); ++i)
        colors.append(QColor(ranked[i].second).name(QColor::HexRgb).toUpper());
    return colors;
}

} // namespace zivazivu::standin
