// The mindfulness screen: the period, the notes and sessions of the latest
// load, and the sessions added here. A reload keeps the held data on screen;
// a failed one keeps it too (or the empty data before any). Only the latest
// load stores its data. A mood note saved meanwhile goes first at once and
// stays until a load that began after it brings it from the server.
#pragma once

#include "features/mindfulness/mindfulness_data.h"
#include "features/wellbeing/today_moods.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class MindfulnessScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    // A TodayMoods of today's notes, for the wellbeing card.
    Q_PROPERTY(QObject* today READ today CONSTANT)
    // See mindfulness_views.h.
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QVariantMap sessions READ sessions NOTIFY changed)

public:
    using Loader = std::function<QCoro::Task<MindfulnessData>(PeriodRange)>;
    using Post = std::function<QCoro::Task<void>(qint64 minutes)>;

    explicit MindfulnessScreenState(QObject* parent = nullptr);
    MindfulnessScreenState(Loader loader, Post post, QObject* parent = nullptr);

    int period() const { return m_period; }
    bool loading() const { return m_loading; }
    bool connected() const { return m_data && m_data->connected; }
    TodayMoods* today() { return &m_today; }
    QVariantList dots() const;
    QVariantList days() const;
    QVariantMap sessions() const;
    const std::optional<MindfulnessData>& data() const { return m_data; }

    Q_INVOKABLE void load();
    // The screen's pending add request: the session sheet opens now, or after
    // the first load when none has ended yet.
    Q_INVOKABLE void requestAdd();
    // A period already chosen starts nothing.
    Q_INVOKABLE void setPeriod(int period);
    // Posts a session of that many minutes ending now, then reloads; a
    // failure of either goes to the snack bar.
    Q_INVOKABLE void addSession(int minutes);
    // A note the check-in saved.
    void addSavedNote(const MoodEntry& note);

Q_SIGNALS:
    void changed();
    void addRequested();

private:
    // Whether the loader gave data.
    QCoro::Task<bool> run(quint64 request, HealthPeriod::Value period);
    QCoro::Task<void> runAdd(qint64 minutes);
    std::vector<MoodEntry> notes() const;

    Loader m_loader;
    Post m_post;
    HealthPeriod::Value m_period = HealthPeriod::Week;
    std::optional<MindfulnessData> m_data;
    TodayMoods m_today;
    bool m_loading = true;
    quint64 m_latest = 0;
    bool m_addAfterLoad = false;
    // The notes saved here, each with the latest load begun before it.
    std::vector<std::pair<quint64, MoodEntry>> m_savedHere;
};

} // namespace zivazivu
