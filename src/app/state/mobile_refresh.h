// The application-wide "data changed" signal: savers bump it, listeners
// reload. Any number of bumps within 250 ms give one notification.
#pragma once

#include "core/clock.h"

#include <QObject>
#include <QVariant>

#include <chrono>
#include <memory>

namespace zivazivu {

class MobileRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDebounce{250};

    static MobileRefresh& instance();

    // Keeps the given symptom entry as the latest one, then arms the
    // notification unless it is already armed (a burst is not extended).
    void bump(QVariant symptom = {});

    const QVariant& latestSymptom() const { return m_latestSymptom; }
    bool isArmed() const { return m_pending != nullptr; }

Q_SIGNALS:
    void refreshed();

private:
    std::unique_ptr<ScheduledCall> m_pending;
    QVariant m_latestSymptom;
};

} // namespace zivazivu
