// A medication's two colours: the ones it was saved with, else a pair
// chosen from its name, so that one medication keeps its colours
// everywhere it is drawn.
#pragma once

#include "models/medication_entry.h"

#include <QColor>
#include <QHashFunctions>

#include <utility>

namespace zivazivu {

struct MedPalette {
    static std::pair<QColor, QColor> of(const MedicationEntry& medication) {
        static const std::pair<QRgb, QRgb> kFallbacks[] = {
            {0x3B82F6, 0xBFDBFE}, {0x10B981, 0xA7F3D0}, {0xF59E0B, 0xFDE68A}, {0xEC4899, 0xFBCFE8},
            {0x8B5CF6, 0xDDD6FE}, {0x14B8A6, 0x99F6E4}, {0xEF4444, 0xFECACA}, {0x6366F1, 0xC7D2FE},
        };
        const auto& fallback =
            kFallbacks[qHash(medication.name.trimmed().toLower()) % std::size(kFallbacks)];
        const auto read = [](const std::optional<QString>& text, QRgb otherwise) {
            const QColor colour = text ? QColor::fromString(*text) : QColor();
            return colour.isValid() ? colour : QColor(otherwise);
        };
        return {read(medication.colorPrimary, fallback.first),
                read(medication.colorSecondary, fallback.second)};
    }
};

} // namespace zivazivu
