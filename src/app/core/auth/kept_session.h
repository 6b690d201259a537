// The identity provider's session as the key store keeps it between runs.
#pragma once

#include "core/auth/auth_user.h"

#include <QString>

#include <optional>

namespace zivazivu {

QString keptSessionText(const IdentitySession& session);
// None for a text that is no kept session, or one without an account id or
// a refresh token.
std::optional<IdentitySession> keptSessionFrom(const QString& stored);

} // namespace zivazivu
