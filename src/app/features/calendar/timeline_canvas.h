// The body of the symptom timeline: the day grid, its header, one row per
// timeline row (labels, condition and symptom lines, medication capsules,
// appointment pills) and the today marker, painted left to right in every
// language. Hovering names what lies under the pointer; a tap on a symptom
// line, or Enter on the row chosen with the arrow keys, asks for its menu.
#pragma once

#include "features/calendar/timeline_painter.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class SymptomTimelineState;

class TimelineCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zivazivu::SymptomTimelineState* timeline READ timeline WRITE setTimeline NOTIFY
                   timelineChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY looksChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY looksChanged)
    Q_PROPERTY(QString tip READ tip NOTIFY tipChanged)
    Q_PROPERTY(QPointF tipPosition READ tipPosition NOTIFY tipChanged)
    // The symptom row the arrow keys chose; -1 for none.
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY looksChanged)
public:
    explicit TimelineCanvas(QQuickItem* parent = nullptr);

    SymptomTimelineState* timeline() const { return m_state; }
    void setTimeline(SymptomTimelineState* state);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    QString tip() const { return m_tip; }
    QPointF tipPosition() const { return m_tipPosition; }
    int chosenRow() const { return m_chosenRow; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void timelineChanged();
    void looksChanged();
    void tipChanged();
    // The menu of the series, at the point in this item.
    void seriesTapped(qint64 seriesId, qreal x, qreal y);

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void relayout();
    void chooseRow(int step);
    const TimelineSpot* spotAt(QPointF point) const;
    void setTip(const QString& tip, QPointF at);

    QPointer<SymptomTimelineState> m_state;
    bool m_dark = false;
    bool m_compact = false;
    QString m_tip;
    QPointF m_tipPosition;
    int m_chosenRow = -1;
    std::vector<double> m_rowTops;
    std::vector<TimelineSpot> m_spots;
};

} // namespace zivazivu
