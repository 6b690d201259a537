/*
 * Paints the timeline and turns mouse and keyboard input into taps on a series. Each paint hands
 * m_spots to paintTimeline and stores the row tops it returns; the input handlers read both, so
 * they answer for the picture last painted. A change in the state leads to relayout, which sets
 * the height and asks for a new paint.
 */
#include "features/calendar/timeline_canvas.h"

#include "features/calendar/symptom_timeline_state.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>

namespace zivazivu {

TimelineCanvas::TimelineCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setAntialiasing(true);
    // The height doesn't depend on the width, so a repaint is enough.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
}

void TimelineCanvas::setTimeline(SymptomTimelineState* state) {
    if (m_state == state)
        return;
    // Without this the old state would go on triggering relayouts here.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &SymptomTimelineState::changed, this, &TimelineCanvas::relayout);
    relayout();
    Q_EMIT timelineChanged();
}

void TimelineCanvas::setDark(bool dark) {
    if (m_dark == dark)
        return;
    m_dark = dark;
    update();
    Q_EMIT looksChanged();
}

// Row heights depend on this, so it needs a relayout where setDark needs only a repaint.
void TimelineCanvas::setCompact(bool compact) {
    if (m_compact == compact)
        return;
    m_compact = compact;
    relayout();
    Q_EMIT looksChanged();
}

void TimelineCanvas::relayout() {
    if (m_state) {
        const int count = int(m_state->rows().size());
        // With 5 rows left, index 4 stays and 5 is dropped to -1, meaning none.
        if (m_chosenRow >= count)
            m_chosenRow = -1;
        setImplicitHeight(timelineHeight(m_state->rows(), m_compact));
    }
    // The rows may have moved from under the pointer, so the old tip no longer fits.
    setTip({}, {});
    update();
}

void TimelineCanvas::paint(QPainter* painter) {
    if (!m_state)
        return;
    // The chosen row is kept while a menu has the focus, ringed only with it.
    const TimelineScene scene{*m_state, TimelinePalette::of(m_dark), m_compact, width(),
                              hasActiveFocus() ? m_chosenRow : -1};
    m_rowTops = paintTimeline(*painter, scene, m_spots);
}

// The pointer leads into m_spots, so use it at once and don't keep it past the next paint.
const TimelineSpot* TimelineCanvas::spotAt(QPointF point) const {
    // Later spots lie on top.
    for (auto it = m_spots.rbegin(); it != m_spots.rend(); ++it)
        if (it->area.contains(point))
            return &*it;
    return nullptr;
}

void TimelineCanvas::setTip(const QString& tip, QPointF at) {
    // An empty tip has no position worth comparing, so repeated clearing sends no signal.
    if (tip == m_tip && (tip.isEmpty() || at == m_tipPosition))
        return;
    m_tip = tip;
    m_tipPosition = at;
    Q_EMIT tipChanged();
}

void TimelineCanvas::hoverMoveEvent(QHoverEvent* event) {
    const TimelineSpot* spot = spotAt(event->position());
    setCursor(QCursor(spot && spot->seriesId ? Qt::PointingHandCursor : Qt::ArrowCursor));
    if (!spot)
        setTip({}, {});
    else if (spot->tip != m_tip)
        setTip(spot->tip, event->position());
}

void TimelineCanvas::hoverLeaveEvent(QHoverEvent*) {
    setTip({}, {});
}

void TimelineCanvas::mousePressEvent(QMouseEvent* event) {
    const TimelineSpot* spot = spotAt(event->position());
    // A spot with seriesId 0 has a tip but can't be tapped; ignoring the press lets an item below
    // take it.
    if (!spot || !spot->seriesId) {
        event->ignore();
        return;
    }
    Q_EMIT seriesTapped(spot->seriesId, event->position().x(), event->position().y());
}

// Steps over rows that aren't symptoms: with symptoms at 1 and 3, Down goes from 1 to 3. From -1,
// Down starts at row 0 and Up finds nothing; at either end the choice stays.
void TimelineCanvas::chooseRow(int step) {
    if (!m_state)
        return;
    const std::vector<TimelineRow>& rows = m_state->rows();
    const int count = int(rows.size());
    for (int i = m_chosenRow + step; i >= 0 && i < count; i += step) {
        if (rows[std::size_t(i)].kind == TimelineRowKind::symptom) {
            m_chosenRow = i;
            update();
            Q_EMIT looksChanged();
            return;
        }
    }
}

void TimelineCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        chooseRow(1);
        return;
    case Qt::Key_Up:
        chooseRow(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // m_rowTops dates from the last paint and may be shorter than the current rows, hence the
        // second bound.
        if (m_state && m_chosenRow >= 0 && std::size_t(m_chosenRow) < m_rowTops.size()) {
            const TimelineRow& row = m_state->rows()[std::size_t(m_chosenRow)];
            // Reports the point at the label column's edge and the row's bottom: top 40 and height
            // 30 give y 70.
            Q_EMIT seriesTapped(row.latest().id, timelineLabelWidth(width(), m_compact),
                                m_rowTops[std::size_t(m_chosenRow)] +
                                    timelineRowHeight(row.kind, m_compact));
            return;
        }
        break;
    default:
        break;
    }
    // Keys not used here pass on to the parent item.
    event->ignore();
}

void TimelineCanvas::focusInEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusInEvent(event);
    // The ring is drawn only with active focus, so gaining or losing it needs a repaint.
    update();
}

void TimelineCanvas::focusOutEvent(QFocusEvent* event) {
    QQuickPaintedItem::focusOutEvent(event);
    update();
}

} // namespace zivazivu

#include "moc_timeline_canvas.cpp"
