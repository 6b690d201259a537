// Photos of the demo's symptom notes. At each start the account holder's
// notes lose the photos whose uploads were not kept, and the three newest of
// the seed's notes without one get photos drawn anew (JPEG, PNG and WebP).
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"

namespace zivazivu::standin {

void addDemoPhotos(JsonStore& store, MediaLibrary& media);

} // namespace zivazivu::standin
