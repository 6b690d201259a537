// The active person's logging streak. The server counts the days; this holds
// the last answer for the person it belongs to, refreshes it after each note
// and greets the day's first note once per person and day in this run.
#pragma once

#include "models/journal_streak.h"
#include "state/streak_note.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class ActiveProfileState;

class StreakState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Fetch = std::function<QCoro::Task<JournalStreak>()>;
    // Shows the corner card; completes when it is gone.
    using Present = std::function<QCoro::Task<void>(JournalStreak, std::optional<StreakNoteInfo>)>;
    // Whether a window is there to show the card in.
    using HostPresent = std::function<bool()>;

    static StreakState& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static StreakState* create(QQmlEngine*, QJSEngine*);
    StreakState(ActiveProfileState& people, Fetch fetch, Present present, HostPresent host,
                QObject* parent = nullptr);
    ~StreakState() override;

    // The last streak, only while it belongs to the active person.
    std::optional<JournalStreak> value() const;
    // None on any failure, and for a person no longer active.
    QCoro::Task<std::optional<JournalStreak>> refresh();
    QCoro::Task<std::optional<JournalStreak>> ensureLoaded();
    // Called after a successful save, never awaited by the saver.
    QCoro::Task<void> afterNote(StreakNote kind, QString label);
    QCoro::Task<void> show();

    // The settings row's "Day streak".
    Q_INVOKABLE void showCard();

Q_SIGNALS:
    void changed();

private:
    struct PendingLoad;
    std::optional<qint64> activeId() const;
    void onProfile();
    QCoro::Task<void> runLoad(std::shared_ptr<PendingLoad> load);

    ActiveProfileState& m_people;
    Fetch m_fetch;
    Present m_present;
    HostPresent m_host;
    std::optional<JournalStreak> m_streak;
    std::optional<qint64> m_streakPerson;
    int m_generation = 0;
    std::shared_ptr<PendingLoad> m_pending;
    QSet<QString> m_celebrated;
};

} // namespace zivazivu
