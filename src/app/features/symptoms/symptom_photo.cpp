/*
 * Awaits the media picker and reduces its outcome to a payload or none, with a notice only when
 * the pick was refused; an outcome that is neither gives none silently.
 */
#include "features/symptoms/symptom_photo.h"

#include "integrations/media_picker.h"
#include "l10n/t.h"
#include "state/app_notice.h"

namespace zivazivu {

QCoro::Task<std::optional<PickedPayload>> pickSymptomPhoto(qint64 maxBytes) {
    PickOutcome outcome = co_await MediaPicker::pickImageFile(maxBytes);
    if (std::holds_alternative<PickRefused>(outcome))
        AppNotice::instance().show(T()->spNuSAPututAlege());
    auto* picked = std::get_if<PickedPayload>(&outcome);
    if (!picked)
        co_return std::nullopt;
    co_return std::move(*picked);
}

} // namespace zivazivu
