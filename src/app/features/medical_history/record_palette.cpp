/*
 * Picks one of two fixed shades by theme; the static methods let C++ painters use them without an
 * instance.
 */
#include "features/medical_history/record_palette.h"

namespace zivazivu {

QColor RecordPalette::accent(bool dark) {
    return dark ? QColor(0x93, 0xA5, 0xF5) : QColor(0x1E, 0x3A, 0x8A);
}

QColor RecordPalette::alert(bool dark) {
    return dark ? QColor(0xF0, 0x8A, 0x8A) : QColor(0xB9, 0x1C, 0x1C);
}

} // namespace zivazivu

#include "moc_record_palette.cpp"
