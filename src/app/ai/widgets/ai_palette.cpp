#include "ai/widgets/ai_palette.h"

#include "moc_ai_palette.cpp"
