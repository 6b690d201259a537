// The body figure's artwork: the front and the back view, drawn side by side
// on one sheet; each record's offset moves its view to the origin.
#pragma once

#include <span>

namespace zivazivu {

struct SvgPathData {
    const char* data;
    double dx;
    double dy;
    // Closed records are pieces of the outline; open ones are inner lines.
    bool closed;
};

std::span<const SvgPathData> frontFigurePaths();
std::span<const SvgPathData> backFigurePaths();

} // namespace zivazivu
