// Which of the window's own buttons stand on which side of its strip, in the
// order the desktop gives: GTK's "gtk-decoration-layout", as in
// "icon:minimize,maximize,close" (left of the colon, then right of it).
#pragma once

#include <QList>
#include <QSettings>
#include <QString>

namespace zivazivu::host {

enum class WindowButton { Close, Minimise, Maximise };

struct WindowButtonLayout {
    QList<WindowButton> left;
    QList<WindowButton> right;
    bool operator==(const WindowButtonLayout&) const = default;
};

// Names the layout does not know ("icon", "menu", "appmenu", "spacer") are
// passed over, as is a button named twice; a layout without a colon puts
// every button on the left.
WindowButtonLayout parseWindowButtonLayout(const QString& layout);

// The host default "windowButtonLayout" where it is a string, else the
// desktop's GTK setting (gtk-4.0, then gtk-3.0 settings.ini in the user's
// configuration folder), else GTK's own default, the three on the right.
WindowButtonLayout windowButtonLayout(const QSettings& defaults);

} // namespace zivazivu::host
