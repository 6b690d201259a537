// The two colours a medicine box is drawn in: read from the stored texts,
// else one of eight fixed pairs chosen by the name.
#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace zivazivu {

struct MedicationEntry;

struct MedPalette {
    QColor primary;
    QColor secondary;

    // Text on light surfaces in the medication's colour.
    QColor ink() const;
    // The purpose tag's background.
    QColor tint() const;

    bool operator==(const MedPalette&) const = default;

    static const std::array<MedPalette, 8>& fixed();
    static MedPalette of(const MedicationEntry& medication);
    static MedPalette resolve(const QString& name, const std::optional<QString>& primary,
                              const std::optional<QString>& secondary);
    static MedPalette fallbackFor(const QString& name);
    static std::optional<QColor> parseHex(const std::optional<QString>& text);
    static QString toHex(const QColor& color);
    static QColor lighten(const QColor& color, double amount = 0.22);
    static QColor darken(const QColor& color, double amount);
    // Pale colours and white vanish on the white box.
    static bool usable(const QColor& color);
};

} // namespace zivazivu
