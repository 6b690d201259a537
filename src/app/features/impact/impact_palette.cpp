#include "features/impact/impact_palette.h"

#include "moc_impact_palette.cpp"
