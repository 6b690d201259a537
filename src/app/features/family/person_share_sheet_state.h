// The home side of sharing one person: a fresh code with its QR text and
// countdown while the person is not shared, polling for the other account
// to join, and stopping or leaving a sharing.
#pragma once

#include "core/clock.h"
#include "models/patient_profile.h"
#include "models/person_invite.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

namespace zivazivu {

// The state behind the share dialog. The expected order is setPersonId, start, then dismiss when
// the dialog goes; setPersonId can then begin again on the same object. The properties share one
// changed signal, so each change makes the view read its bindings again.
class PersonShareSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 personId READ personId WRITE setPersonId NOTIFY changed)
    Q_PROPERTY(int pollInterval MEMBER m_pollMs NOTIFY changed)
    Q_PROPERTY(QVariantMap person READ person NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY changed)
    Q_PROPERTY(bool sharedView READ sharedView NOTIFY changed)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasInvite READ hasInvite NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString qr READ qr NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(QString countdown READ countdown NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(bool justJoined READ justJoined NOTIFY changed)
    Q_PROPERTY(QString justJoinedText READ justJoinedText NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER m_confirming NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit PersonShareSheetState(QObject* parent = nullptr);
    ~PersonShareSheetState() override;

    // 0 stands for no person.
    qint64 personId() const { return m_person ? m_person->id : 0; }
    void setPersonId(qint64 id);
    QVariantMap person() const;
    QString displayName() const { return m_person ? m_person->displayName : QString(); }
    QString avatarUrl() const {
        return m_person ? m_person->avatarUrl.value_or(QString()) : QString();
    }
    QVariantList colors() const;
    bool sharedView() const;
    bool linked() const { return m_person && m_person->isLinked(); }
    QString title() const;
    bool hasInvite() const { return m_invite.has_value(); }
    QString code() const { return m_invite ? m_invite->code : QString(); }
    QString qr() const { return m_invite ? m_invite->qr : QString(); }
    int secondsLeft() const { return m_secondsLeft; }
    // Needs an invite as well as a zero count, because m_secondsLeft is also 0 before the first
    // code arrives.
    bool expired() const { return m_invite && m_secondsLeft == 0; }
    QString countdown() const;
    QString hint() const;
    QVariantList accounts() const;
    QString body() const;
    QString actionLabel() const;
    QString confirmText() const;
    bool justJoined() const { return m_justJoined; }
    QString justJoinedText() const;
    bool busy() const { return m_busy; }
    const QString& error() const { return m_error; }
    // True from the arrival of a code until the join is found, the code expires or the dialog
    // goes.
    bool polling() const { return static_cast<bool>(m_pollTimer); }
    bool counting() const { return static_cast<bool>(m_countdownTimer); }

    // The dialog is shown (after the person is set): an own person that is
    // not shared gets a code.
    Q_INVOKABLE void start();
    Q_INVOKABLE void newCode();
    Q_INVOKABLE void stop();
    // The dialog went: timers end, later answers change only shared state.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();
    // Sent after a sharing was stopped or left and the people were reloaded, if the dialog is
    // still shown.
    void closeRequested();

private:
    QString otherName() const;
    void cancelTimers();
    void scheduleTick();
    void schedulePoll();
    QCoro::Task<void> checkJoined();

    // A copy taken in setPersonId and replaced when a join is found. Other changes in the shared
    // list don't reach it.
    std::optional<PatientProfile> m_person;
    // Kept after it expires, so that the view can still show it as expired; a new code replaces it
    // and setPersonId drops it.
    std::optional<PersonInvite> m_invite;
    // Counted down by the timer and held at 0 or above.
    int m_secondsLeft = 0;
    // Milliseconds between polls. It is read each time a poll is armed, so a new value counts from
    // the next arming.
    int m_pollMs = 4000;
    // Written by the view to show the question before stopping; the C++ side only resets it.
    bool m_confirming = false;
    bool m_justJoined = false;
    // Set while a code is being fetched or a sharing is being stopped.
    bool m_busy = false;
    // Set while a poll waits for its answer. setPersonId leaves it alone, as that request may
    // still be under way.
    bool m_checking = false;
    // False between dismiss and the next setPersonId; answers that arrive then leave the dialog as
    // it is.
    bool m_shown = true;
    QString m_error;
    // Null when nothing is armed. cancelTimers drops this and the poll timer together.
    std::unique_ptr<ScheduledCall> m_countdownTimer;
    std::unique_ptr<ScheduledCall> m_pollTimer;
};

} // namespace zivazivu
