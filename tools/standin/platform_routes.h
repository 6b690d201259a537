// The platform server's side of the stand-in: the token endpoint, the FHIR
// searches of the readers, the patients' documents and the account's
// patients, grants and access log; and the app server's answer of where a
// person's platform record is.
#pragma once

#include "standin/frame.h"
#include "standin/json_store.h"
#include "standin/media_library.h"

namespace zivazivu::standin {

// GET "/profiles/{id}/platform" on the app server: the platform frame's
// address and the person's patient id.
void addPlatformAddressRoute(Router& app, JsonStore& store, const Frame& platform);
// A document's file that is a stored upload is served as its bytes, with its
// type and size; any other file is a blank one-page PDF.
void addPlatformRoutes(Frame& platform, JsonStore& store, const MediaLibrary* media = nullptr);

} // namespace zivazivu::standin
