// The people of an account ("/profiles/"): listing, adding, activating and
// changing them, and sharing one with another account by a code.
#pragma once

#include "standin/json_store.h"
#include "standin/router.h"

namespace zivazivu::standin {

void addPeopleRoutes(Router& router, JsonStore& store);

} // namespace zivazivu::standin
