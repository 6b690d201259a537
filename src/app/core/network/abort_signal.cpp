#include "core/network/abort_signal.h"

#include "moc_abort_signal.cpp"
