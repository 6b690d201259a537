// The QR device login: asks the app server for a short-lived code, shows
// it with a countdown and polls every 2 s until the phone approves or
// refuses or the code runs out. Nothing of it is stored.
#pragma once

#include "services/device_login_api.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class ScheduledCall;

class QrLoginPaneState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // While active the pane has a code of its own: becoming active asks for
    // a new one, becoming inactive drops it and stops both timers.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString qrText READ qrText NOTIFY changed)
    // Minutes, a colon and two-digit seconds ("2:59").
    Q_PROPERTY(QString countdown READ countdown NOTIFY changed)
public:
    enum class State { Loading, Waiting, Approving, Expired, Rejected, Error };
    Q_ENUM(State)

    struct Dependencies {
        std::function<QCoro::Task<DeviceLoginStart>()> start;
        std::function<QCoro::Task<DeviceLoginPoll>(QString code, QString pollKey)> poll;
    };
    static Dependencies defaultDependencies();

    static constexpr std::chrono::seconds kPollInterval{2};
    static constexpr std::chrono::seconds kTick{1};

    explicit QrLoginPaneState(QObject* parent = nullptr);
    QrLoginPaneState(Dependencies dependencies, QObject* parent = nullptr);
    ~QrLoginPaneState() override;

    State state() const { return m_state; }
    QString qrText() const { return m_start ? m_start->qr : QString(); }
    QString countdown() const { return countdownText(m_remaining); }
    std::chrono::seconds remaining() const { return m_remaining; }

    static QString countdownText(std::chrono::seconds remaining);

    // Asks for a new code; also the retry button's action.
    Q_INVOKABLE void begin();

    bool active() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void changed();
    // The phone approved; the login page signs in with the custom token.
    void approved(const QString& customToken);

private:
    QCoro::Task<void> requestCode();
    QCoro::Task<void> check();
    void schedulePoll();
    void scheduleTick();
    void onTick();
    void stopTimers();
    void setState(State state);

    Dependencies m_dependencies;
    State m_state = State::Loading;
    std::optional<DeviceLoginStart> m_start;
    std::chrono::seconds m_remaining{0};
    std::unique_ptr<ScheduledCall> m_pollTimer;
    std::unique_ptr<ScheduledCall> m_tickTimer;
    bool m_polling = false;
    bool m_active = false;
    // Tells a late answer which request it belongs to.
    int m_generation = 0;
};

} // namespace zivazivu
