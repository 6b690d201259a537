#include "ai/widgets/ai_glyphs.h"

#include "moc_ai_glyphs.cpp"
