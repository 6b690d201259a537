#include "widgets/kit_enums.h"

#include "moc_kit_enums.cpp"
