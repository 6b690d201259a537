// The people of an account ("/profiles/"): listing, adding, activating and
// changing them, and sharing one with another account by a code. A
// person's photo is one the caller uploaded to `media`.
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"
#include "standin/router.h"

#include <boost/json/value.hpp>

namespace zivazivu::standin {

void addPeopleRoutes(Router& router, JsonStore& store, const MediaLibrary& media);

// The age in whole years that the server derives from the birth date; none
// without one.
boost::json::value ageFrom(const boost::json::value& birthDate);

} // namespace zivazivu::standin
