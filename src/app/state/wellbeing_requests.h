// Asks for the wellbeing overlay from places that cannot show it: the quick
// add, the home and the wellbeing card ask, the family gate above the shell
// opens it.
#pragma once

#include "models/mood_entry.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class WellbeingRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WellbeingRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static WellbeingRequests* create(QQmlEngine*, QJSEngine*);

    // The active person's notes of today from the server, newest first;
    // remembered for the callers that hold none (see known()).
    static QCoro::Task<std::vector<MoodEntry>> readToday();

    // The overlay grows from `origin` (window coordinates); an empty
    // rectangle makes it grow from the centre. It opens on `today`, the
    // caller's notes of today, newest first, until its own read answers;
    // without them, on the notes of today known (see known()). Gives the
    // request's number, which `request` holds until the next one: the
    // overlay covers the window, so what it saves is the latest request's.
    Q_INVOKABLE int open(const QRectF& origin = {});
    int open(const QRectF& origin, std::vector<MoodEntry> today);
    int request() const { return m_request; }
    // The notes the latest request gave.
    const std::vector<MoodEntry>& today() const { return m_today; }
    // The overlay stored a note.
    void reportSaved(const MoodEntry& entry);

    // The latest notes of today read, with the saves since, for callers
    // that hold none of their own: a person who logged a mood sees it on
    // opening and does not log it again. None once the day or the active
    // person has changed.
    std::vector<MoodEntry> known() const;

Q_SIGNALS:
    void openRequested(const QRectF& origin);
    void saved(const zivazivu::MoodEntry& entry);

private:
    WellbeingRequests() = default;

    struct Known {
        std::vector<MoodEntry> notes;
        QDate day;
        std::optional<qint64> person;

        bool sameDayAndPerson(const Known& other) const {
            return day.isValid() && day == other.day && person == other.person;
        }
    };
    // Empty notes for the day and the active person of now.
    static Known keyedNow();
    bool knownHolds() const { return m_known.sameDayAndPerson(keyedNow()); }

    std::vector<MoodEntry> m_today;
    Known m_known;
    int m_request = 0;
};

} // namespace zivazivu
