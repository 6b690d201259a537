// The app server's "/nutrition": a person's targets for the day (from the
// latest weigh-in, birth date and sex when there are all three) and the
// reading of a meal photo the caller uploaded. The two demo plates are known
// by their content; another photo with more than a few words on it is no
// food; any other gets a simple estimate. Each account reads a few photos a
// day; past that the answer is 429.
#pragma once

#include "standin/media_library.h"
#include "standin/person_records.h"

namespace zivazivu::standin {

inline constexpr int kMealPhotoQuota = 5;

void addNutritionRoutes(Router& router, PersonRecords& records, const MediaLibrary& media);

} // namespace zivazivu::standin
