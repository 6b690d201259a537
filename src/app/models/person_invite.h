// Sharing one person with another account: the code made for it, and what a
// typed code would give before joining.
#pragma once

#include "models/json_fields.h"

#include <QString>

#include <optional>

namespace zivazivu {

struct PersonInvite {
    QString code;
    QString qr; // the text the QR image encodes
    qint64 ttlSeconds = 600;

    static PersonInvite fromJson(const json::Object& object);
};

struct InvitePreview {
    QString displayName;
    QString homeName; // the sharing account's name
    std::optional<QString> avatarUrl;

    static InvitePreview fromJson(const json::Object& object);
};

} // namespace zivazivu
