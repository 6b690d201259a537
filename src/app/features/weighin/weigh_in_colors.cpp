#include "features/weighin/weigh_in_colors.h"

#include "moc_weigh_in_colors.cpp"
