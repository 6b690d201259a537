// The one way to ask the user for a file or photos. Failures never reach
// the caller: the picker shows its own message and answers nothing. A
// caller's size limit is checked before a file is read, so a file over it
// is never read into memory.
#pragma once

#include "integrations/picked_payload.h"

#include <QCoroTask>
#include <QList>

#include <optional>
#include <variant>

namespace zivazivu {

struct PickRefused {
    // The file as far as its name tells, without its bytes.
    QString name;
    QString mimeType;
    qint64 size = 0;
};

// A file, a file refused for its size (the caller shows its own message),
// or nothing (cancelled, or failed with the picker's message shown).
using PickOutcome = std::variant<std::monostate, PickedPayload, PickRefused>;

namespace MediaPicker {

// One file of type jpg, jpeg, png, pdf, doc or docx.
QCoro::Task<PickOutcome> pickDocument(std::optional<qint64> maxBytes = std::nullopt);
// One image from the pictures.
QCoro::Task<PickOutcome> pickFromGallery(std::optional<qint64> maxBytes = std::nullopt);
// One stored-photo image: jpg, jpeg, png, gif or webp, typed by its
// extension alone.
QCoro::Task<PickOutcome> pickImageFile(std::optional<qint64> maxBytes = std::nullopt);
// Any number of images; a failure on any of them gives none at all.
QCoro::Task<QList<PickedPayload>> pickImagesFromGallery();
// No camera here: the message, and nothing.
QCoro::Task<std::optional<PickedPayload>> pickFromCamera();

} // namespace MediaPicker
} // namespace zivazivu
