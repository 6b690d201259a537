// The demo family in the people's state, as the stand-in seeds it: Ana, the
// account holder, shown; her daughter Ioana and her mother Elena.
#pragma once

#include "state/active_profile_state.h"

namespace zivazivu::testing {

inline void showDemoFamily() {
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    ActiveProfileState::instance().setProfilesForTesting(
        {ana,
         PatientProfile::fromJson(
             {{"id", 102}, {"display_name", "Ioana Popescu"}, {"relation", "child"}}),
         PatientProfile::fromJson(
             {{"id", 103}, {"display_name", "Elena Marin"}, {"relation", "parent"}})},
        ana);
}

} // namespace zivazivu::testing
