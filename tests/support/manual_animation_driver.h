// Qt Quick's animations and QML timers on the test's time: they move only
// when the test advances them, however slowly the machine renders.
#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

#include <chrono>

namespace zivazivu::testing {

class ManualAnimationDriver final : public QAnimationDriver {
public:
    // The threaded render loop drives the animations with a driver of its
    // own, installed with the first window, and keeps it: call this before
    // the first window so that the single-threaded loop renders instead.
    static void useBasicRenderLoop();

    // Takes over the animations of this thread at once.
    ManualAnimationDriver();
    ~ManualAnimationDriver() override;

    qint64 elapsed() const override { return m_elapsed; }

    // Moves the animations forward frame by frame, as a display would, and
    // lets each frame's consequences (animations started, items created)
    // happen before the next.
    void advanceBy(std::chrono::milliseconds by);

protected:
    void start() override;

private:
    qint64 m_elapsed = 0;
    // While only timers wait, Qt times them with a real timer instead of
    // the driver; an endless animation keeps every wait on this driver.
    QVariantAnimation m_keepDriving;
};

} // namespace zivazivu::testing
