// Paints the symptom timeline's grid, header and rows, and notes the areas
// that carry a tooltip or open a series.
#pragma once

#include "features/calendar/timeline_model.h"
#include "features/calendar/timeline_palette.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace zivazivu {

class SymptomTimelineState;

struct TimelineSpot {
    QRectF area;
    QString tip;
    qint64 seriesId = 0; // the series a tap opens; 0 for none
};

double timelineRowHeight(TimelineRowKind kind, bool compact);
// The header, every row and the space below them.
double timelineHeight(const std::vector<TimelineRow>& rows, bool compact);

struct TimelineScene {
    const SymptomTimelineState& state;
    TimelinePalette palette;
    bool compact = false;
    double width = 0;
    int chosenRow = -1;
};

// Returns the top of each row.
std::vector<double> paintTimeline(QPainter& painter, const TimelineScene& scene,
                                  std::vector<TimelineSpot>& spots);

} // namespace zivazivu
