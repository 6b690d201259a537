#include "features/activity/activity_colors.h"

#include "moc_activity_colors.cpp"
