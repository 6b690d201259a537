// The active person's logging streak, fetched from the server and shown on
// demand in the streak corner card, which the shell hosts.
#pragma once

#include "models/journal_streak.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace zivazivu {

class StreakState : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<JournalStreak>()>;

    static StreakState& instance();

    // The last fetched streak while it belongs to the active person.
    std::optional<JournalStreak> value() const;
    // Loads the streak when none is held, then asks for the corner card
    // when there is one. Never fails: a failed load shows nothing and the
    // next call tries again.
    QCoro::Task<void> show();

    // For tests: where the streak comes from.
    void setFetch(Fetch fetch);

Q_SIGNALS:
    void changed();
    // The corner card for the held streak, without a note.
    void cardRequested();

private:
    StreakState();

    Fetch m_fetch;
    std::optional<JournalStreak> m_value;
    std::optional<qint64> m_personId;
};

} // namespace zivazivu
