#include "features/sleep/sleep_colors.h"

#include "moc_sleep_colors.cpp"
