/*
 * Looks up the blur property's atom on the X11 connection, then writes an empty region to the
 * window; on another platform, or if a step yields nothing, it returns without effect.
 */
#include "blur_behind.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace zivazivu::host {

void requestBlurBehind(QWindow& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The 0 lets the server create the atom if no client has named it yet.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kBlurBehindProperty)),
                        kBlurBehindProperty);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    if (!atom)
        return;
    // Zero elements of 32 bits make the empty region.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, XCB_ATOM_CARDINAL,
                        32, 0, nullptr);
    // xcb buffers requests, so the change might otherwise wait unsent.
    xcb_flush(connection);
}

} // namespace zivazivu::host
