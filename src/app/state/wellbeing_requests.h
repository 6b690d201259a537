// Asks for the wellbeing overlay from places that cannot show it: the quick
// add and the wellbeing card ask, the family gate above the shell opens it.
#pragma once

#include "models/mood_entry.h"

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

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

    // The overlay grows from `origin` (window coordinates); an empty
    // rectangle makes it grow from the centre. It opens on `today`, the
    // caller's notes of today, newest first, until its own read answers.
    // Gives the request's number, which `request` holds until the next
    // one: the overlay covers the window, so what it saves is the latest
    // request's.
    Q_INVOKABLE int open(const QRectF& origin = {});
    int open(const QRectF& origin, std::vector<MoodEntry> today);
    int request() const { return m_request; }
    // The notes the latest request gave.
    const std::vector<MoodEntry>& today() const { return m_today; }
    // The overlay stored a note.
    void reportSaved(const MoodEntry& entry);

Q_SIGNALS:
    void openRequested(const QRectF& origin);
    void saved(const zivazivu::MoodEntry& entry);

private:
    WellbeingRequests() = default;

    std::vector<MoodEntry> m_today;
    int m_request = 0;
};

} // namespace zivazivu
