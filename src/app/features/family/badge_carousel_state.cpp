/*
 * Keeps a carousel's continuous offset and its centred index in step while a drag, a spring or a
 * jump moves them. Pointer events turn into a drag once they pass the slop, and the release hands
 * its velocity to a spring that tick() advances frame by frame. Drag and spring both move through
 * setOffset(), which reports a newly centred index; setCount() and jumpTo() write the two values
 * directly and do not emit centredChanged(). A separate timer asks for the decorative sweep.
 */
#include "features/family/badge_carousel_state.h"

#include "features/family/carousel_motion.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {
constexpr std::chrono::milliseconds kFrame{16};
constexpr std::chrono::milliseconds kFirstSweep{1400};
constexpr int kSweepWait = 6500;
constexpr int kSweepSpread = 3500;
// How far a press may wander before it is a drag rather than a tap.
constexpr double kDragSlop = 6;
} // namespace

BadgeCarouselState::BadgeCarouselState(QObject* parent)
    : QObject(parent) {}

BadgeCarouselState::~BadgeCarouselState() = default;

void BadgeCarouselState::setCount(int count) {
    if (count == m_count)
        return;
    const bool wasEmpty = m_count == 0;
    m_count = std::max(count, 0);
    // The spring aims at an index of the old list, so it goes together with its pending frame.
    m_spring.reset();
    m_frame.reset();
    // People arriving start on the host's person; a changed list keeps the
    // centred one where it can.
    m_index = std::clamp(wasEmpty ? m_wanted : m_index, 0, maxIndex());
    m_offset = m_index;
    Q_EMIT countChanged();
    Q_EMIT offsetChanged();
}

void BadgeCarouselState::setInitialIndex(int index) {
    // Remembered even while the list is empty, for setCount() to use when people arrive.
    m_wanted = index;
    // A drag or a settling spring already moves towards the host's person.
    if (!m_dragging && !m_spring && index != m_index)
        jumpTo(index);
}

void BadgeCarouselState::setSpacing(double spacing) {
    // Drags divide by the spacing, so zero must never be stored.
    if (spacing <= 0 || spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT offsetChanged();
}

double BadgeCarouselState::lean() const {
    // With index 2 centred and the offset at 2.25 the lean is -0.2.
    return std::clamp((m_index - m_offset) * 0.8, -1.0, 1.0);
}

QList<int> BadgeCarouselState::order() const {
    return paintingOrder(m_count, m_offset);
}

void BadgeCarouselState::setOffset(double position) {
    const double banded = rubberBand(position, maxIndex());
    if (banded == m_offset)
        return;
    m_offset = banded;
    // Measured from the index centred before this move: going from index 1 to offset 1.4 emits
    // 0.2.
    Q_EMIT leaned(std::clamp((m_offset - m_index) * 0.5, -1.0, 1.0));
    const int centred = std::clamp(roundHalfAway(m_offset), 0, maxIndex());
    const bool crossed = centred != m_index;
    m_index = centred;
    Q_EMIT offsetChanged();
    // Comes last, when index and offset already agree for any handler that reads them.
    if (crossed)
        Q_EMIT centredChanged(centred);
}

void BadgeCarouselState::pointerPressed(double x) {
    m_pointer = Pointer{x, x, Clock::instance().now()};
}

void BadgeCarouselState::pointerMoved(double x) {
    if (!m_pointer)
        return;
    Pointer& pointer = *m_pointer;
    // With a single person no drag begins, so the release counts as a tap however far the pointer
    // went. Once set, moved stays set even if the pointer returns to its start.
    if (!pointer.moved && std::abs(x - pointer.startX) > kDragSlop && m_count > 1) {
        pointer.moved = true;
        dragStart();
    }
    // lastX is untouched until the drag begins, so the first update covers the whole way from the
    // press, slop included.
    if (!pointer.moved)
        return;
    const QDateTime now = Clock::instance().now();
    // At least 1 ms, so two moves with the same timestamp do not divide by zero. A step of 12 in
    // 16 ms gives 750 per second.
    const qint64 elapsedMs = std::max<qint64>(pointer.lastTime.msecsTo(now), 1);
    pointer.velocity = (x - pointer.lastX) * 1000.0 / static_cast<double>(elapsedMs);
    dragUpdate(x - pointer.lastX);
    pointer.lastX = x;
    pointer.lastTime = now;
}

void BadgeCarouselState::pointerReleased() {
    if (!m_pointer)
        return;
    // Copied and cleared first, so handlers of the signals below find no press in progress.
    const Pointer pointer = *m_pointer;
    m_pointer.reset();
    if (pointer.moved)
        dragEnd(pointer.velocity);
    else
        Q_EMIT tapped();
}

void BadgeCarouselState::dragStart() {
    if (m_count < 2)
        return;
    m_spring.reset();
    m_frame.reset();
    m_dragging = true;
    m_dragOffset = m_offset;
    Q_EMIT draggingChanged();
}

void BadgeCarouselState::dragUpdate(double dx) {
    if (!m_dragging)
        return;
    // Moving right lowers the offset: 60 at a spacing of 120 is half a position. The sum is kept
    // apart from m_offset so that the banding is not applied to an already banded value.
    m_dragOffset -= dx / m_spacing;
    setOffset(m_dragOffset);
}

void BadgeCarouselState::dragEnd(double velocityX) {
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT draggingChanged();
    // The same sign change and scale as in dragUpdate(), giving positions per second.
    const double velocity = -velocityX / m_spacing;
    settleTo(settleTarget(m_count, m_offset, velocity), velocity);
}

void BadgeCarouselState::animateTo(int index) {
    settleTo(std::clamp(index, 0, maxIndex()), 0);
}

void BadgeCarouselState::jumpTo(int index) {
    m_spring.reset();
    m_frame.reset();
    m_index = std::clamp(index, 0, maxIndex());
    m_offset = m_index;
    Q_EMIT offsetChanged();
}

void BadgeCarouselState::settleTo(int target, double velocity) {
    m_spring = std::make_unique<CarouselSpring>(m_offset, target, velocity);
    m_springStart = Clock::instance().now();
    m_frame = Clock::instance().callAfter(kFrame, [this] { tick(); });
}

void BadgeCarouselState::tick() {
    if (!m_spring || m_dragging)
        return;
    // Taken from the spring's start and not summed over frames, so a late frame does not slow the
    // motion.
    const double elapsed = m_springStart.msecsTo(Clock::instance().now()) / 1000.0;
    if (m_spring->isDone(elapsed)) {
        const double target = m_spring->target();
        // Cleared before the last setOffset(), so its signal handlers already see the carousel at
        // rest.
        m_spring.reset();
        setOffset(target);
        return;
    }
    setOffset(m_spring->position(elapsed));
    m_frame = Clock::instance().callAfter(kFrame, [this] { tick(); });
}

QVariantMap BadgeCarouselState::poseAt(double distance) const {
    const BadgePose pose = BadgePose::at(distance, m_spacing);
    return {{QStringLiteral("dx"), pose.dx},
            {QStringLiteral("scale"), pose.scale},
            {QStringLiteral("opacity"), pose.opacity},
            {QStringLiteral("rotation"), pose.rotation},
            {QStringLiteral("focus"), pose.focus}};
}

int BadgeCarouselState::paintRank(int index, double offset) const {
    // Gives -1 for an index the painting order does not contain.
    return int(paintingOrder(m_count, offset).indexOf(index));
}

void BadgeCarouselState::start() {
    scheduleSweep(true);
}

void BadgeCarouselState::sweepFinished() {
    scheduleSweep(false);
}

void BadgeCarouselState::scheduleSweep(bool first) {
    m_sweepTimer.reset();
    if (m_reduceMotion)
        return;
    // bounded() excludes its limit, so later waits run from 6500 to 9999 ms.
    const std::chrono::milliseconds wait =
        first ? kFirstSweep
              : std::chrono::milliseconds(kSweepWait +
                                          QRandomGenerator::global()->bounded(kSweepSpread));
    // Fires once; the next sweep is scheduled only when sweepFinished() or start() is called.
    m_sweepTimer = Clock::instance().callAfter(wait, [this] { Q_EMIT sweepRequested(); });
}

} // namespace zivazivu

#include "moc_badge_carousel_state.cpp"
