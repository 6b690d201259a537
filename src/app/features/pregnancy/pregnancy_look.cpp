/*
 * Hands the strip offset and trimester rules of pregnancy_format to QML, with no logic of its own.
 */
#include "features/pregnancy/pregnancy_look.h"

#include "features/pregnancy/pregnancy_format.h"

namespace zivazivu {

double PregnancyLook::stripOffset(int selectedWeek) {
    return weekStripOffset(selectedWeek);
}

int PregnancyLook::trimester(int week) {
    return trimesterOfWeek(week);
}

} // namespace zivazivu

#include "moc_pregnancy_look.cpp"
