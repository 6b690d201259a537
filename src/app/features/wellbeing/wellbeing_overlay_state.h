// The wellbeing overlay: it shows the picker over today's notes, refreshes
// them from the server, closes by itself shortly after a save, and reports
// the saved note to the logging streak once it has closed.
#pragma once

#include "features/wellbeing/today_moods.h"
#include "features/wellbeing/wellbeing_picker_state.h"

#include "core/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

// Where the overlay grows from, each coordinate in -1..1 (-1 the left or top
// edge): the centre without an origin or a screen size.
QPointF growthPoint(const QRectF& origin, const QSizeF& screen);

class WellbeingOverlayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zivazivu::TodayMoods* today READ today CONSTANT)
    Q_PROPERTY(zivazivu::WellbeingPickerState* picker READ picker CONSTANT)
    Q_PROPERTY(QPointF growth READ growth NOTIFY growthChanged)
public:
    static constexpr std::chrono::milliseconds kCloseAfterSave{260};

    struct Services {
        std::function<QCoro::Task<std::vector<MoodEntry>>()> load;
        WellbeingPickerState::Saver save;
        // Hears each saved note as it is saved.
        std::function<void(const MoodEntry&)> saved;
        // Hears the note the overlay closed with.
        std::function<void(const MoodEntry&)> closedWith;
    };

    explicit WellbeingOverlayState(QObject* parent = nullptr);
    WellbeingOverlayState(Services services, QObject* parent = nullptr);
    ~WellbeingOverlayState() override;

    TodayMoods* today() { return &m_today; }
    WellbeingPickerState* picker() { return &m_picker; }
    QPointF growth() const { return m_growth; }
    const std::optional<MoodEntry>& lastSaved() const { return m_lastSaved; }
    bool isOpen() const { return m_open; }

    // The overlay is shown, growing from `origin` on a screen of `screen`.
    Q_INVOKABLE void start(const QRectF& origin, const QSizeF& screen);
    // The close button or a tap outside the card; a second close does nothing.
    Q_INVOKABLE void close();

    QCoro::Task<void> refresh();

Q_SIGNALS:
    void growthChanged();
    // The view closes now.
    void closeRequested();

private:
    void onSaved(const MoodEntry& entry);

    Services m_services;
    TodayMoods m_today;
    WellbeingPickerState m_picker;
    QPointF m_growth;
    std::optional<MoodEntry> m_lastSaved;
    bool m_open = false;
    std::unique_ptr<ScheduledCall> m_closing;
    std::shared_ptr<int> m_run = std::make_shared<int>(0);
};

} // namespace zivazivu
