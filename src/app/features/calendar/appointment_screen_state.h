// One appointment or scheduled analysis over the calendar: what it shows
// about the event, and the changes made from it (confirm, paid, delete),
// each sent at once and one at a time. The event shown is replaced by the
// server's answer after every change.
#pragma once

#include "features/calendar/appointment_texts.h"
#include "models/calendar_event.h"
#include "models/care_contact.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

// The screen's ways out: the event's update and delete on the app server,
// the launcher, and the care team it finds the doctor's phone in.
struct AppointmentActions {
    std::function<QCoro::Task<CalendarScheduledEvent>(
        CalendarScheduledEvent, std::optional<AppointmentDetails>, std::optional<bool>)>
        update;
    std::function<QCoro::Task<void>(CalendarScheduledEvent)> remove;
    std::function<bool(QUrl)> open;
    std::function<QCoro::Task<std::vector<CareContact>>()> careTeam;

    static AppointmentActions live();
};

class AppointmentScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A CalendarScheduledEvent; setting it starts the screen over.
    Q_PROPERTY(QVariant event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool analysis READ analysis NOTIFY eventChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY eventChanged)
    Q_PROPERTY(bool mirror READ mirror NOTIFY eventChanged)
    Q_PROPERTY(bool fromClinic READ fromClinic NOTIFY eventChanged)
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY eventChanged)
    Q_PROPERTY(bool paid READ paid NOTIFY eventChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY eventChanged)
    // Confirmed and paid; still to be confirmed.
    Q_PROPERTY(QColor green MEMBER m_green CONSTANT)
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY eventChanged)
    Q_PROPERTY(QString eventTitle READ eventTitle NOTIFY eventChanged)
    Q_PROPERTY(QString personName READ personName NOTIFY eventChanged)
    Q_PROPERTY(QString personSubtitle READ personSubtitle NOTIFY eventChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY eventChanged)
    Q_PROPERTY(QString weekdayLine READ weekdayLine NOTIFY eventChanged)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY eventChanged)
    Q_PROPERTY(QString durationLine READ durationLine NOTIFY eventChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY eventChanged)
    Q_PROPERTY(QString organization READ organization NOTIFY eventChanged)
    Q_PROPERTY(QString address READ address NOTIFY eventChanged)
    Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY eventChanged)
    Q_PROPERTY(QString clinicNote READ clinicNote NOTIFY eventChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY eventChanged)
    Q_PROPERTY(bool own READ own NOTIFY eventChanged)
    // The linked contact's phone; empty without one.
    Q_PROPERTY(QString phone READ phone NOTIFY contactChanged)
public:
    explicit AppointmentScreenState(QObject* parent = nullptr);
    AppointmentScreenState(AppointmentActions actions, QObject* parent = nullptr);
    ~AppointmentScreenState() override;

    QVariant event() const;
    void setEvent(const QVariant& event);
    void show(CalendarScheduledEvent event);
    const CalendarScheduledEvent& shown() const { return m_event; }

    bool busy() const { return m_busy; }
    bool analysis() const;
    bool editable() const { return !m_event.isReadOnly(); }
    bool mirror() const { return m_event.mirrorSource.has_value(); }
    bool fromClinic() const { return m_event.fromPlatform; }
    bool confirmed() const { return m_event.isConfirmed; }
    bool paid() const { return m_event.details.isPaid(); }
    QColor accent() const;
    QString title() const;
    QString eventTitle() const { return m_event.title; }
    QString personName() const;
    QString personSubtitle() const;
    QString dateLine() const;
    QString weekdayLine() const;
    QString timeLine() const;
    QString durationLine() const;
    QString notes() const;
    QString organization() const;
    QString address() const;
    QString priceLabel() const;
    QString clinicNote() const;
    QString profileName() const { return m_event.profileName.value_or(QString()); }
    bool own() const { return m_event.isOwn; }
    QString phone() const;

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void setPaid(bool paid);
    // After the user said yes to the delete question.
    Q_INVOKABLE void remove();
    Q_INVOKABLE void call();
    Q_INVOKABLE void openMaps();
    // The editor saved the event (a CalendarScheduledEvent).
    Q_INVOKABLE void edited(const QVariant& event);
    // The dialog closed, whatever closed it: answers still on their way
    // change nothing, and the other screens refresh.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    void eventChanged();
    void busyChanged();
    void contactChanged();
    // The opener reloads its lists.
    void changed();
    // The event is gone: the dialog closes.
    void deleted();

private:
    QCoro::Task<void> loadContact(quint64 generation, qint64 contactId);
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> action);
    void replace(CalendarScheduledEvent event);
    void setBusy(bool busy);

    AppointmentActions m_actions;
    QColor m_green = AppointmentTexts::kConfirmedGreen;
    QColor m_amber = AppointmentTexts::kPendingAmber;
    CalendarScheduledEvent m_event;
    std::optional<CareContact> m_contact;
    bool m_busy = false;
    // Counts the events shown; an answer for an older one is dropped.
    quint64 m_generation = 0;
};

} // namespace zivazivu
