// The one streak corner card of the window. Whoever celebrates asks here; the
// host above the shell builds the card for each request and reports when it
// is gone. A newer card replaces the older at once, whose waiter resumes.
#pragma once

#include "models/journal_streak.h"
#include "state/streak_note.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class SharedCompletion;

class StreakCorner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Of the card shown now; 0 when none.
    Q_PROPERTY(int cardId READ cardId NOTIFY cardChanged)
public:
    static StreakCorner& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static StreakCorner* create(QQmlEngine*, QJSEngine*);
    // Tests make their own; QML and the application use the shared one.
    explicit StreakCorner(QObject* parent);
    ~StreakCorner() override;

    // Completes when the card is gone; at once when no host is there.
    QCoro::Task<void> show(JournalStreak streak, std::optional<StreakNoteInfo> note);
    bool hasHost() const { return m_hosts > 0; }

    int cardId() const { return m_card ? m_card->id : 0; }
    // The card shown now; none when none is.
    std::optional<JournalStreak> streak() const;
    std::optional<StreakNoteInfo> note() const;

    Q_INVOKABLE void attachHost();
    Q_INVOKABLE void detachHost();
    // The card's close (its button or its timer) has ended; a stale id is
    // ignored, so two closes close once.
    Q_INVOKABLE void closed(int cardId);

Q_SIGNALS:
    void cardChanged();

private:
    struct Card {
        int id;
        JournalStreak streak;
        std::optional<StreakNoteInfo> note;
        std::shared_ptr<SharedCompletion> gone;
    };
    void finish();

    std::optional<Card> m_card;
    int m_lastId = 0;
    int m_hosts = 0;
};

} // namespace zivazivu
