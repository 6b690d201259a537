// Whether looping decorations (drifting blobs, orbits, breathing, gleams)
// run: while a window of the application is shown and the user gave input
// lately. A hidden or minimised window, or a rest without input, lets them
// stand still, so that an idle window costs next to nothing; any input
// starts them again where they stood.
#pragma once

#include "core/clock.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace zivazivu {

class LoopGate : public QObject {
    Q_OBJECT
public:
    // Rest comes between one and two of these after the last input: one
    // check per delay, rather than a timer restarted on every pointer move.
    static constexpr std::chrono::seconds kRestAfter{15};

    explicit LoopGate(std::chrono::milliseconds restAfter = kRestAfter);
    ~LoopGate() override;

    static LoopGate& instance();

    bool open() const { return m_open; }

Q_SIGNALS:
    void openChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void armRest();
    void onRestDue();
    void update();

    std::chrono::milliseconds m_restAfter;
    std::unique_ptr<ScheduledCall> m_restCheck;
    bool m_inputSinceCheck = false;
    bool m_resting = false;
    bool m_open = true;
};

} // namespace zivazivu
