// The photo of a symptom note and of the account: one image file of the
// kinds the server keeps (JPEG, PNG, GIF or WebP), held in memory.
#pragma once

#include "integrations/picked_payload.h"

#include <QCoroTask>

#include <optional>

namespace zivazivu {

// The server's own limit on an upload.
inline constexpr qint64 kSymptomPhotoMaxBytes = 10 * 1024 * 1024;

// None when nothing was picked, or after the failure was shown; a file over
// `maxBytes` is refused unread with the same message.
QCoro::Task<std::optional<PickedPayload>> pickSymptomPhoto(qint64 maxBytes = kSymptomPhotoMaxBytes);

} // namespace zivazivu
