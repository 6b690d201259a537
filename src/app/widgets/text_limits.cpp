#include "widgets/text_limits.h"

#include "moc_text_limits.cpp"
