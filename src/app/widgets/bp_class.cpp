/*
 * Checks the gravest class first, and either number alone is enough: 150/105 is Stage2 through its
 * diastolic value.
 */
#include "widgets/bp_class.h"

namespace zivazivu {

BpClass bpClassOf(int systolic, int diastolic) {
    if (systolic >= 180 || diastolic >= 120)
        return BpClass::HypertensiveCrisis;
    if (systolic >= 160 || diastolic >= 100)
        return BpClass::Stage2;
    if (systolic >= 140 || diastolic >= 90)
        return BpClass::Stage1;
    if (systolic >= 130 || diastolic >= 85)
        return BpClass::HighNormal;
    // Tested after the high classes, so 135/55 is HighNormal and not Low.
    if (systolic < 90 || diastolic < 60)
        return BpClass::Low;
    return BpClass::Normal;
}

} // namespace zivazivu
