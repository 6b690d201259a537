/*
 * Decides from the platform name, and on X11 from the owner of a selection, whether translucency
 * can show. The X11 path makes two round trips to the server, one for the atom and one for the
 * owner.
 */
#include "compositor_probe.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <memory>

namespace zivazivu::host {
namespace {

// An X11 compositor owns the selection "_NET_WM_CM_S<screen>".
bool x11HasCompositor(xcb_connection_t* connection) {
    const QByteArray name = "_NET_WM_CM_S0";
    // The 1 asks only for an existing atom. If no client ever named it, the answer is none, and
    // nobody can own the selection.
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &free);
    // A failed request gives a null reply, which counts as no compositor.
    return owner && owner->owner != XCB_NONE;
}

} // namespace

bool hasCompositor() {
    const QString platform = QGuiApplication::platformName();
    // Under Wayland the display server is itself the compositor, so there is nothing to ask.
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && x11HasCompositor(x11->connection());
}

} // namespace zivazivu::host
