// Asks the compositor to blur what lies behind a translucent window, where it
// offers that: on X11, KWin's blur effect reads the region from a property of
// the window. Elsewhere nothing is asked, and the painted tint stands alone.
#pragma once

class QWindow;

namespace zivazivu::host {

// The X11 property that carries the region to blur; empty means the whole
// window.
inline constexpr char kBlurBehindProperty[] = "_KDE_NET_WM_BLUR_BEHIND_REGION";

// Sets the property on the window's native window, which must exist.
void requestBlurBehind(QWindow& window);

} // namespace zivazivu::host
