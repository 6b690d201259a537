/*
 * Reads a sharing code and the preview of a typed code from JSON; a missing lifetime becomes 600
 * seconds.
 */
#include "models/person_invite.h"

namespace zivazivu {

PersonInvite PersonInvite::fromJson(const json::Object& o) {
    return PersonInvite{.code = json::text(o, "code", QString()),
                        .qr = json::text(o, "qr", QString()),
                        .ttlSeconds = json::optionalInteger(o, "ttl_seconds").value_or(600)};
}

InvitePreview InvitePreview::fromJson(const json::Object& o) {
    // Neither result is kept in the preview, but a failure of either reader still stops it from
    // being built.
    json::integer(o, "profile_id");
    json::optionalInteger(o, "age");
    return InvitePreview{.displayName = json::text(o, "display_name", QString()),
                         .homeName = json::text(o, "home_name", QString()),
                         .avatarUrl = json::optionalString(o, "avatar_url")};
}

} // namespace zivazivu
