// The photo of a symptom note and of the account: one picked image of the
// kinds the server keeps (JPEG, PNG, GIF or WebP).
#pragma once

#include "integrations/picked_payload.h"

#include <QCoroTask>

#include <optional>

namespace zivazivu {

// None when nothing was picked or the file is not one of those images.
QCoro::Task<std::optional<PickedPayload>> pickSymptomPhoto();

} // namespace zivazivu
