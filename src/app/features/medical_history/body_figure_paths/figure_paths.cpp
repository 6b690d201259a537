#include "features/medical_history/body_figure_paths/figure_paths.h"

namespace zivazivu {
namespace {

// Head, neck, trunk, arms and legs overlap where they join: the outline is
// filled with the winding rule and every piece runs clockwise, so the
// overlaps add up and stay solid (two pieces of opposite turn would cancel).
constexpr SvgPathData kFront[] = {
    {"M64 39.526a15 19 0 1 1 30 0a15 19 0 1 1-30 0z", -5, -20.526, true},
    {"M71 54.526l16 0 1 20-18 0z", -5, -20.526, true},
    {"M45 78.526c8-5 20-6 34-6 14 0 26 1 34 6 3 20-2 45-6 72 2 10 4 20 3 30-3 10-10 16-31 18"
     "-21-2-28-8-31-18-1-10 1-20 3-30-4-27-9-52-6-72z",
     -5, -20.526, true},
    {"M47 80.526l-4 32-10 44-8 46c-1 7-5 12-10 10-4-2-5-8-2-16l8-44 8-50c2-12 8-20 18-22z", -5,
     -20.526, true},
    {"M111 80.526c10 2 16 10 18 22l8 50 8 44c3 8 2 14-2 16-5 2-9-3-10-10l-8-46-10-44z", -5, -20.526,
     true},
    {"M49 178.526l30 14-4 70-2 60c1 6 2 12-4 16.455h-18c-4-4 0-10 4-14l-6-62c-6-28-8-56 0-84.455z",
     -5, -20.526, true},
    {"M109 178.526c8 28.455 6 56.455 0 84.455l-6 62c4 4 8 10 4 14h-18c-6-4.455-5-10.455-4-16.455"
     "l-2-60-4-70z",
     -5, -20.526, true},
    // Collarbones, navel and knees.
    {"M61 84.526q8 5 17 4m10 0q9 1 17-4", -5, -20.526, false},
    {"M79 146.526v3", -5, -20.526, false},
    {"M61 258.526q4 3 8 0m20 0q4 3 8 0", -5, -20.526, false},
};

constexpr SvgPathData kBack[] = {
    {"M216 39.526a15 19 0 1 1 30 0a15 19 0 1 1-30 0z", -157, -20.526, true},
    {"M223 54.526l16 0 1 20-18 0z", -157, -20.526, true},
    {"M197 78.526c8-5 20-6 34-6 14 0 26 1 34 6 3 20-2 45-6 72 2 10 4 20 3 30-3 10-10 16-31 18"
     "-21-2-28-8-31-18-1-10 1-20 3-30-4-27-9-52-6-72z",
     -157, -20.526, true},
    {"M199 80.526l-4 32-10 44-8 46c-1 7-5 12-10 10-4-2-5-8-2-16l8-44 8-50c2-12 8-20 18-22z", -157,
     -20.526, true},
    {"M263 80.526c10 2 16 10 18 22l8 50 8 44c3 8 2 14-2 16-5 2-9-3-10-10l-8-46-10-44z", -157,
     -20.526, true},
    {"M201 178.526l30 14-4 70-2 58c1 6 2 10-4 14.861h-18c-4-4 0-9 4-13l-6-60c-6-28-8-56 0-83.861z",
     -157, -20.526, true},
    {"M261 178.526c8 27.861 6 55.861 0 83.861l-6 60c4 4 8 9 4 13h-18c-6-4.861-5-8.861-4-14.861"
     "l-2-58-4-70z",
     -157, -20.526, true},
    // Spine, shoulder blades and the fold of the seat.
    {"M231 82.526v70", -157, -20.526, false},
    {"M213 96.526q8 12 14 4m10 0q6 8 14-4", -157, -20.526, false},
    {"M231 180.526v14", -157, -20.526, false},
};

} // namespace

std::span<const SvgPathData> frontFigurePaths() {
    return kFront;
}

std::span<const SvgPathData> backFigurePaths() {
    return kBack;
}

} // namespace zivazivu
