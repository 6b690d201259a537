// Today's question: the stress step (1-5) and whether the person woke up
// rested. A tap changes the answer at once and saves both answers; while a
// save is under way only the latest answers are sent after it ends, so the
// server ends up with what the user sees, also when the screen closes
// meanwhile. A failed save is dropped quietly.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class ImmunityCheckInState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0 until answered.
    Q_PROPERTY(int stress READ stress NOTIFY changed)
    // -1 until answered, then 0 (no) or 1 (yes).
    Q_PROPERTY(int rested READ rested NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
public:
    using Save = std::function<QCoro::Task<void>(std::optional<qint64>, std::optional<bool>)>;

    explicit ImmunityCheckInState(QObject* parent = nullptr);

    int stress() const { return m_stress.value_or(0); }
    int rested() const { return m_rested ? int(*m_rested) : -1; }
    bool complete() const { return m_stress && m_rested; }

    // The answers the server holds for today (null: none); taken only once.
    Q_INVOKABLE void begin(const QVariant& stress, const QVariant& rested);
    Q_INVOKABLE void chooseStress(int step);
    Q_INVOKABLE void chooseRested(bool rested);

    // Test seam; ImmunityApi::checkin by default.
    void setSave(Save save) { m_outbox->save = std::move(save); }

Q_SIGNALS:
    void changed();

private:
    // The answers still to send; shared with the save under way.
    struct Outbox {
        std::optional<qint64> stress;
        std::optional<bool> rested;
        bool pending = false;
        bool saving = false;
        Save save;
    };

    void set(std::optional<qint64> stress, std::optional<bool> rested);
    static QCoro::Task<void> flush(std::shared_ptr<Outbox> outbox);

    std::optional<qint64> m_stress;
    std::optional<bool> m_rested;
    bool m_begun = false;
    std::shared_ptr<Outbox> m_outbox = std::make_shared<Outbox>();
};

} // namespace zivazivu
