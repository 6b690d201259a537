// The medical calendar page: the shown week and month, the chosen day, the
// category filter and the two entry lists, loaded from the app server with
// the mirrors of the person's notes. Every open and delete goes to the
// screen that owns the entry. Only the latest load changes what is shown.
#pragma once

#include "features/calendar/calendar_entries.h"
#include "features/calendar/calendar_readings.h"
#include "models/symptom_entry.h"
#include "widgets/keyed_list_model.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <optional>

namespace zivazivu {

class CalendarPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool initialLoading READ initialLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(int refreshCounter READ refreshCounter NOTIFY changed)
    Q_PROPERTY(QDate weekStart READ weekStart NOTIFY changed)
    Q_PROPERTY(QString weekRangeText READ weekRangeText NOTIFY changed)
    Q_PROPERTY(QDate currentMonth READ currentMonth NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QString monthSummary READ monthSummary NOTIFY changed)
    // {day, date ("yyyy-MM-dd"), today, selected, weekend, dots} per cell;
    // {day: 0} for an empty one.
    Q_PROPERTY(QVariantList monthCells READ monthCells NOTIFY changed)
    // The day of the day list, "yyyy-MM-dd", and its titles ("MMMEd", "MMMMEEEEd").
    Q_PROPERTY(QString dayShown READ dayShownText NOTIFY changed)
    Q_PROPERTY(QString dayTitleShort READ dayTitleShort NOTIFY changed)
    Q_PROPERTY(QString dayTitleLong READ dayTitleLong NOTIFY changed)
    Q_PROPERTY(bool dayIsToday READ dayIsToday NOTIFY changed)
    Q_PROPERTY(QVariantList dayEntries READ dayEntries NOTIFY changed)
    // What else the day holds, without a filter (dayReadingViews), by kind:
    // its buttons keep the keyboard focus while the page loads.
    Q_PROPERTY(zivazivu::KeyedListModel* dayReadings READ dayReadingRows CONSTANT)
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY changed)
    // {title, today, entries} for the seven days of the week.
    Q_PROPERTY(QVariantList weekDays READ weekDays NOTIFY changed)
    // -1 for no filter, else the category's index.
    Q_PROPERTY(int filter READ filter NOTIFY changed)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY changed)
public:
    explicit CalendarPageState(QObject* parent = nullptr);
    ~CalendarPageState() override;

    bool initialLoading() const { return m_pending > 0 && !m_loadedOnce; }
    bool loading() const { return m_pending > 0; }
    QString errorText() const { return m_errorText; }
    int refreshCounter() const { return m_refreshCounter; }
    QDate weekStart() const { return m_weekStart; }
    QString weekRangeText() const;
    QDate currentMonth() const { return m_currentMonth; }
    QString monthTitle() const;
    QString monthSummary() const;
    QVariantList monthCells() const;
    QDate dayShown() const;
    QString dayShownText() const { return dayShown().toString(Qt::ISODate); }
    QString dayTitleShort() const;
    QString dayTitleLong() const;
    bool dayIsToday() const;
    QVariantList dayEntries() const;
    QVariantList dayReadings() const;
    KeyedListModel* dayReadingRows() { return &m_dayReadingRows; }
    QVariantList upcoming() const;
    QVariantList weekDays() const;
    int filter() const { return m_filter ? static_cast<int>(*m_filter) : -1; }
    QVariantList filterOptions() const;

    const Entries& weekEvents() const { return m_weekEvents; }
    const Entries& monthEvents() const { return m_monthEvents; }
    Entries filteredEvents() const { return ofCategory(m_weekEvents, m_filter); }

    // Both windows; the symptom notes anew with refreshSymptoms.
    Q_INVOKABLE void load(bool refreshSymptoms = false);
    // The reload button and a saved event: counts a change, then loads.
    Q_INVOKABLE void afterChange(bool refreshSymptoms = false);
    Q_INVOKABLE void nextWeek();
    Q_INVOKABLE void previousWeek();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void previousMonth();
    void selectDate(QDate day);
    // A day as "yyyy-MM-dd".
    Q_INVOKABLE void selectDay(const QString& day);
    Q_INVOKABLE void setFilter(int category);
    // The day list's add button: 09:00, or the next full hour today.
    Q_INVOKABLE QDateTime proposedStart(const QString& day) const;
    // After the editor saved an event of the category.
    Q_INVOKABLE void saved(int category);
    // Opens the entry of the key in the screen that owns it.
    Q_INVOKABLE void open(const QString& key);
    // Asks to delete the entry, or says why it cannot be.
    Q_INVOKABLE void remove(const QString& key);
    Q_INVOKABLE void confirmRemove(const QString& key);

Q_SIGNALS:
    void changed();
    void loadingChanged();
    // A message with an action that navigates to `route`; empty: none.
    void notice(const QString& text, const QString& actionLabel, const QString& route);
    void confirmationRequested(const QString& key, const QString& title, const QString& text);
    // The editor on the entry (a CalendarScheduledEvent).
    void editRequested(const QVariant& event);
    // The appointment screen on the entry (a CalendarScheduledEvent).
    void appointmentRequested(const QVariant& event);
    // The viewer on a symptom note (a SymptomEntry) among the notes held
    // (SymptomEntry values).
    void symptomRequested(const QVariant& note, const QVariantList& notes);

private:
    QCoro::Task<void> run(quint64 generation, bool refreshSymptoms);
    QCoro::Task<void> readReadings();
    QCoro::Task<void> deleteEntry(CalendarScheduledEvent entry);
    const CalendarScheduledEvent* find(const QString& key) const;
    QVariantList heldNotes() const;
    QDate today() const;

    QDate m_weekStart;
    QDate m_currentMonth;
    std::optional<QDate> m_selectedDate;
    std::optional<EventCategory> m_filter;
    Entries m_weekEvents;
    Entries m_monthEvents;
    bool m_loadedOnce = false;
    std::optional<Entries> m_symptomMirrorCache;
    QHash<qint64, SymptomEntry> m_symptomsById;
    // Read with the first unfiltered load and again with the notes.
    std::optional<ReadingsByDay> m_readings;
    quint64 m_readingsGeneration = 0;
    KeyedListModel m_dayReadingRows{this};
    QString m_errorText;
    int m_refreshCounter = 0;
    quint64 m_generation = 0;
    int m_pending = 0;
    QMetaObject::Connection m_syncChanges;
};

} // namespace zivazivu
