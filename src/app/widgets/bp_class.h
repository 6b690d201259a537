// The blood-pressure class of a reading; the first matching rule wins.
#pragma once

namespace zivazivu {

enum class BpClass { HypertensiveCrisis, Stage2, Stage1, HighNormal, Low, Normal };

BpClass bpClassOf(int systolic, int diastolic);

} // namespace zivazivu
