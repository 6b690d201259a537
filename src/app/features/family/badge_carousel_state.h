// The carousel's position in items: drags, flings and the spring that
// settles it, the centred person, and the pace of the gleam. The view poses
// its cards from `offset` and draws them in `order`.
#pragma once

#include "core/clock.h"

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

namespace zivazivu {

class CarouselSpring;

class BadgeCarouselState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int initialIndex READ initialIndex WRITE setInitialIndex NOTIFY countChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY offsetChanged)
    Q_PROPERTY(bool reduceMotion MEMBER m_reduceMotion NOTIFY countChanged)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(int index READ index NOTIFY offsetChanged)
    Q_PROPERTY(double lean READ lean NOTIFY offsetChanged)
    Q_PROPERTY(QList<int> order READ order NOTIFY offsetChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    explicit BadgeCarouselState(QObject* parent = nullptr);
    ~BadgeCarouselState() override;

    int count() const { return m_count; }
    void setCount(int count);
    int initialIndex() const { return m_index; }
    void setInitialIndex(int index);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    double offset() const { return m_offset; }
    int index() const { return m_index; }
    // What a frame leans every card by.
    double lean() const;
    QList<int> order() const;
    bool dragging() const { return m_dragging; }
    bool settling() const { return static_cast<bool>(m_spring); }

    // The pointer's path over the carousel in pixels. A move of more than
    // 6 px from the press drags; the release flings at the speed of the last
    // move. A release without a drag is a tap.
    Q_INVOKABLE void pointerPressed(double x);
    Q_INVOKABLE void pointerMoved(double x);
    Q_INVOKABLE void pointerReleased();
    Q_INVOKABLE void dragStart();
    // `dx`: pixels the pointer moved since the last update.
    Q_INVOKABLE void dragUpdate(double dx);
    // `velocityX`: the release speed in pixels per second.
    Q_INVOKABLE void dragEnd(double velocityX);
    Q_INVOKABLE void animateTo(int index);
    Q_INVOKABLE void jumpTo(int index);
    // The pose of a card `distance` items right of the centre.
    Q_INVOKABLE QVariantMap poseAt(double distance) const;
    // Where a card is painted: 0 first, the centred card last. `offset` is
    // passed so that bindings follow the position.
    Q_INVOKABLE int paintRank(int index, double offset) const;
    // The view ran the gleam it was asked for.
    Q_INVOKABLE void sweepFinished();
    // The carousel is on screen: the first gleam comes 1.4 s later.
    Q_INVOKABLE void start();

Q_SIGNALS:
    void countChanged();
    void offsetChanged();
    void draggingChanged();
    // The centred person changed on the way (drag or spring).
    void centredChanged(int index);
    void leaned(double lean);
    void sweepRequested();
    void tapped();

private:
    int maxIndex() const { return std::max(m_count - 1, 0); }
    void setOffset(double position);
    void settleTo(int target, double velocity);
    void tick();
    void scheduleSweep(bool first);

    int m_count = 0;
    double m_spacing = 1;
    double m_offset = 0;
    double m_dragOffset = 0;
    int m_index = 0;
    // The host's person, centred when the people arrive.
    int m_wanted = 0;
    bool m_dragging = false;
    bool m_reduceMotion = false;
    // The pointer since its press; no value while it is up.
    struct Pointer {
        double startX;
        double lastX;
        QDateTime lastTime;
        double velocity = 0;
        bool moved = false;
    };
    std::optional<Pointer> m_pointer;
    std::unique_ptr<CarouselSpring> m_spring;
    QDateTime m_springStart;
    std::unique_ptr<ScheduledCall> m_frame;
    std::unique_ptr<ScheduledCall> m_sweepTimer;
};

} // namespace zivazivu
