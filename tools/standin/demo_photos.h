// Photos of the demo's symptom notes. The stand-in keeps uploads in memory
// only, so at each start the account holder's notes lose the photos of an
// earlier run and her three newest notes get photos drawn anew (JPEG, PNG
// and WebP).
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"

namespace zivazivu::standin {

void addDemoPhotos(JsonStore& store, MediaLibrary& media);

} // namespace zivazivu::standin
