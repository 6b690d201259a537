// The event editor: a new event of the account or a change of one, with the
// appointment details, linked conditions, the confirmed mark and a reminder;
// it proposes doctors and places from the care team and past appointments
// and may save a new one to the care team before the event.
#pragma once

#include "features/careteam/care_suggestions.h"
#include "models/calendar_event.h"

#include <QDate>
#include <QObject>
#include <QTime>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <optional>
#include <set>

namespace zivazivu {

class EventEditorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // Whether the form holds anything it did not begin with; leaving it then
    // asks first.
    Q_PROPERTY(bool modified READ modified NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY changed)
    Q_PROPERTY(QString practitioner READ practitioner WRITE setPractitioner NOTIFY changed)
    Q_PROPERTY(QString specialty MEMBER m_specialty NOTIFY changed)
    Q_PROPERTY(QString organization MEMBER m_organization NOTIFY changed)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY changed)
    Q_PROPERTY(QString price MEMBER m_price NOTIFY changed)
    Q_PROPERTY(QString currency MEMBER m_currency NOTIFY changed)
    // {value, label} of the currencies offered, the event's own fourth.
    Q_PROPERTY(QVariantList currencies READ currencies NOTIFY changed)
    Q_PROPERTY(bool paid READ paid WRITE setPaid NOTIFY changed)
    Q_PROPERTY(bool confirmed MEMBER m_confirmed NOTIFY changed)
    Q_PROPERTY(bool saveCare MEMBER m_saveCare NOTIFY changed)
    Q_PROPERTY(bool showSaveCare READ showSaveCare NOTIFY changed)
    Q_PROPERTY(int category READ category NOTIFY changed)
    // {value, label, glyph, color, iconColor, selected} per creatable category.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(bool isAnalysis READ isAnalysis NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString yearText READ yearText NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(bool hasEnd READ hasEnd NOTIFY changed)
    // What keeps the save back, said at the field; empty while nothing does.
    Q_PROPERTY(QString endError READ endError NOTIFY changed)
    Q_PROPERTY(QString priceError READ priceError NOTIFY changed)
    // Where the time picker starts: the row's time, or now without one.
    Q_PROPERTY(int startHour READ startHour NOTIFY changed)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY changed)
    Q_PROPERTY(int endHour READ endHour NOTIFY changed)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY changed)
    // The date picker's bounds and start, "yyyy-MM-dd".
    Q_PROPERTY(QString firstDay READ firstDay NOTIFY changed)
    Q_PROPERTY(QString lastDay READ lastDay NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY changed)
    Q_PROPERTY(QString reminderText READ reminderText NOTIFY changed)
    // {index, label, selected} of the six choices.
    Q_PROPERTY(QVariantList reminderChoices READ reminderChoices NOTIFY changed)
    Q_PROPERTY(QVariantList conditionIds READ conditionIds NOTIFY changed)
    // {index, name, line, saved, starred}.
    Q_PROPERTY(QVariantList doctorSuggestions READ doctorSuggestions NOTIFY changed)
    Q_PROPERTY(QVariantList placeSuggestions READ placeSuggestions NOTIFY changed)
public:
    explicit EventEditorState(QObject* parent = nullptr);

    bool editing() const { return m_event.has_value(); }
    bool canDelete() const;
    bool saving() const { return m_saving; }
    bool modified() const { return draft() != m_begun; }
    QString practitioner() const { return m_practitioner; }
    void setPractitioner(const QString& text);
    QVariantList currencies() const;
    bool paid() const { return m_paymentStatus == QStringLiteral("paid"); }
    void setPaid(bool paid);
    bool showSaveCare() const;
    int category() const { return static_cast<int>(m_category); }
    QVariantList categories() const;
    bool hasDetails() const;
    bool isAnalysis() const { return m_category == EventCategory::analysis; }
    QString dateText() const;
    QString yearText() const;
    QString startText() const { return m_startTime.toString(QStringLiteral("HH:mm")); }
    QString endText() const;
    bool hasEnd() const { return m_endTime.has_value(); }
    QString endError() const;
    QString priceError() const;
    int startHour() const { return m_startTime.hour(); }
    int startMinute() const { return m_startTime.minute(); }
    int endHour() const { return endTime().hour(); }
    int endMinute() const { return endTime().minute(); }
    QTime endTime() const;
    QString firstDay() const;
    QString lastDay() const;
    QString selectedDay() const { return m_selectedDate.toString(Qt::ISODate); }
    QString reminderText() const;
    QVariantList reminderChoices() const;
    QVariantList conditionIds() const;
    QVariantList doctorSuggestions() const;
    QVariantList placeSuggestions() const;

    // A new event, on the given start or now; `deletable` offers deletion.
    Q_INVOKABLE void beginNew(const QDateTime& initial = {});
    // A change of the event (a CalendarScheduledEvent).
    Q_INVOKABLE void beginEdit(const QVariant& event, bool deletable = false);
    // A new event without a preset day, linked to the conditions from the start.
    Q_INVOKABLE void beginNewLinked(const QVariantList& conditionIds);
    Q_INVOKABLE void chooseCategory(int category);
    Q_INVOKABLE void setDate(int year, int month, int day);
    Q_INVOKABLE void setStart(int hour, int minute);
    Q_INVOKABLE void setEnd(int hour, int minute);
    Q_INVOKABLE void clearEnd();
    Q_INVOKABLE void chooseReminder(int index);
    Q_INVOKABLE void chooseDoctor(int index);
    Q_INVOKABLE void choosePlace(int index);
    Q_INVOKABLE void setConditions(const QVariantList& ids);
    Q_INVOKABLE void save();
    Q_INVOKABLE void confirmDelete();

    void pickSuggestion(const CareSuggestion& suggestion);
    // For tests: the suggestions as if loaded.
    void setSuggestions(std::vector<CareSuggestion> suggestions);

Q_SIGNALS:
    void changed();
    // The event as the server returned it, and its category's index.
    void saved(const QVariant& event, int category);
    void deleted();
    // Fields that took a suggestion's values drop their focus.
    void suggestionPicked();

private:
    // What the user can change, to tell a changed form from the one begun.
    struct Draft {
        QString title, notes, practitioner, specialty, organization, address, price, currency;
        std::optional<QString> paymentStatus;
        std::optional<qint64> careContactId;
        EventCategory category{};
        QDate date;
        QTime start;
        std::optional<QTime> end;
        bool confirmed = false;
        std::optional<qint64> reminderMinutes;
        std::vector<qint64> conditionIds;
        bool saveCare = true;
        bool operator==(const Draft&) const = default;
    };
    Draft draft() const;
    void begun();
    void reset();
    QCoro::Task<void> loadSuggestions(quint64 session);
    QCoro::Task<void> runSave(quint64 session);
    QCoro::Task<void> runDelete(quint64 session);
    QCoro::Task<void> linkOrSaveCare();
    QVariantList suggestionRows(bool place) const;
    QDateTime startAt() const;

    quint64 m_session = 0;
    std::optional<CalendarScheduledEvent> m_event;
    bool m_deletable = false;
    QString m_title, m_notes, m_practitioner, m_specialty, m_organization, m_address, m_price;
    QString m_currency = QStringLiteral("RON");
    std::optional<QString> m_paymentStatus;
    std::optional<qint64> m_careContactId;
    EventCategory m_category = EventCategory::appointment;
    QDate m_selectedDate;
    QTime m_startTime;
    std::optional<QTime> m_endTime;
    bool m_confirmed = false;
    std::optional<qint64> m_reminderMinutes;
    bool m_saving = false;
    std::vector<qint64> m_conditionIds; // in the order they were linked
    std::vector<CareSuggestion> m_suggestions;
    bool m_suggestionsLoaded = false;
    bool m_saveCare = true;
    Draft m_begun;
};

} // namespace zivazivu
