/*
 * Passes each mode it is given to the host, but signals only a real change.
 */
#include "pages/appearance_sync.h"

#include "core/native_appearance.h"

namespace zivazivu {

void AppearanceSync::setMode(const QString& mode) {
    // Ahead of the comparison, so that a repeated mode still reaches the host.
    NativeAppearance::sync(mode);
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

} // namespace zivazivu

#include "moc_appearance_sync.cpp"
