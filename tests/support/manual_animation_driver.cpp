#include "support/manual_animation_driver.h"

#include <QCoreApplication>

#include <algorithm>

namespace zivazivu::testing {
namespace {
constexpr std::chrono::milliseconds kFrame{16};
} // namespace

void ManualAnimationDriver::useBasicRenderLoop() {
    qputenv("QSG_RENDER_LOOP", "basic");
}

ManualAnimationDriver::ManualAnimationDriver() {
    install();
    m_keepDriving.setStartValue(0);
    m_keepDriving.setEndValue(1);
    m_keepDriving.setDuration(1000);
    m_keepDriving.setLoopCount(-1);
    m_keepDriving.start();
}

ManualAnimationDriver::~ManualAnimationDriver() {
    m_keepDriving.stop();
    uninstall();
}

void ManualAnimationDriver::start() {
    // The unified timer counts from each start of its driver.
    m_elapsed = 0;
    QAnimationDriver::start();
}

void ManualAnimationDriver::advanceBy(std::chrono::milliseconds by) {
    for (std::chrono::milliseconds left = by; left.count() > 0; left -= kFrame) {
        m_elapsed += std::min(left, kFrame).count();
        advance();
        QCoreApplication::processEvents();
        // As a running event loop does between events: items a view let go
        // of must not linger and see later changes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zivazivu::testing
