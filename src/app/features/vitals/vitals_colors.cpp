#include "features/vitals/vitals_colors.h"

#include "moc_vitals_colors.cpp"
