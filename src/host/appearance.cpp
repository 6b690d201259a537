/*
 * Derives the look from the palette's window colour and maps each look to a fixed grey.
 */
#include "appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace zivazivu::host {

Appearance systemAppearance() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255, so 127 is dark and 128 is light.
    return window.lightness() < 128 ? Appearance::Dark : Appearance::Light;
}

QColor windowBackgroundColor(Appearance appearance) {
    return appearance == Appearance::Dark ? QColor(0x32, 0x32, 0x32) : QColor(0xEC, 0xEC, 0xEC);
}

} // namespace zivazivu::host
