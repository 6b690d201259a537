/*
 * Turns a medicine's stored colour texts into the pair its box is drawn in. of() passes the entry
 * to resolve(), which parses both texts, rejects colours too bright for a white box, and fills a
 * gap with a lightened partner or with a fixed pair hashed from the name. Lightness is shifted
 * through HSL, while brightness is judged by sRGB luminance, so the two scales must not be mixed.
 */
#include "features/medications/med_palette.h"

#include "models/medication_entry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

MedPalette pair(const char* primary, const char* secondary) {
    return {QColor(QLatin1String(primary)), QColor(QLatin1String(secondary))};
}

// Undoes the sRGB curve for one component in 0..1, because the luminance weights in usable() hold
// for linear light only.
double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Hue and saturation are kept; alpha is not carried over, so the result is opaque.
QColor withLightness(const QColor& color, double lightness) {
    const QColor hsl = color.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness)).toRgb();
}

} // namespace

QColor MedPalette::ink() const {
    return darken(primary, 0.12);
}

QColor MedPalette::tint() const {
    QColor c = primary;
    c.setAlphaF(0.13f);
    return c;
}

const std::array<MedPalette, 8>& MedPalette::fixed() {
    static const std::array<MedPalette, 8> table{
        pair("#2563EB", "#60A5FA"), pair("#16A34A", "#4ADE80"), pair("#7C3AED", "#A78BFA"),
        pair("#F59E0B", "#FCD34D"), pair("#E11D48", "#FB7185"), pair("#0D9488", "#2DD4BF"),
        pair("#DB2777", "#F472B6"), pair("#4F46E5", "#818CF8"),
    };
    return table;
}

MedPalette MedPalette::of(const MedicationEntry& m) {
    return resolve(m.name, m.colorPrimary, m.colorSecondary);
}

MedPalette MedPalette::resolve(const QString& name, const std::optional<QString>& primaryText,
                               const std::optional<QString>& secondaryText) {
    std::optional<QColor> p = parseHex(primaryText);
    const std::optional<QColor> s = parseHex(secondaryText);
    // A missing or too bright primary gives way to a usable secondary; the name decides only when
    // neither can be used.
    if (!p || !usable(*p)) {
        if (s && usable(*s))
            return {*s, lighten(*s)};
        return fallbackFor(name);
    }
    // Two equal colours would lose the contrast between the box's parts, so the partner is then
    // derived from the primary.
    if (!s || !usable(*s) || *s == *p)
        return {*p, lighten(*p)};
    return {*p, *s};
}

// Hashes the trimmed, lower-case name, so " Ab " and "ab" share a pair. The remainder keeps h
// within 0..2^31-1, which rules out overflow and a negative index. For "ab": 97, then 31 * 97 + 98
// = 3105, and 3105 % 8 = 1, the second pair. Reordering the table recolours boxes without stored
// colours.
MedPalette MedPalette::fallbackFor(const QString& name) {
    const QString key = name.trimmed().toLower();
    qint64 h = 0;
    for (const QChar c : key)
        h = (31 * h + c.unicode()) % (qint64(1) << 31);
    return fixed()[std::size_t(h % 8)];
}

std::optional<QColor> MedPalette::parseHex(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed();
    // Only the first '#' is dropped: "2563EB" and "#2563EB" read alike, but "##2563EB" fails the
    // six-digit test.
    if (const qsizetype hash = digits.indexOf(u'#'); hash >= 0)
        digits.remove(hash, 1);
    static const QRegularExpression six(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!six.match(digits).hasMatch())
        return std::nullopt;
    return QColor::fromRgb(QRgb(0xFF000000u | digits.toUInt(nullptr, 16)));
}

QString MedPalette::toHex(const QColor& color) {
    const QColor rgb = color.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The 0.92 ceiling keeps the result off pure white: 0.80 + 0.22 ends at 0.92.
QColor MedPalette::lighten(const QColor& color, double amount) {
    return withLightness(color, std::clamp(color.toHsl().lightnessF() + amount, 0.0, 0.92));
}

QColor MedPalette::darken(const QColor& color, double amount) {
    return withLightness(color, std::clamp(color.toHsl().lightnessF() - amount, 0.08, 1.0));
}

// White has luminance 1.0 and pure yellow about 0.93, so both fail; pure green, at about 0.715,
// just passes.
bool MedPalette::usable(const QColor& color) {
    const QColor c = color.toRgb();
    const double luminance =
        0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    return luminance < 0.72;
}

} // namespace zivazivu
