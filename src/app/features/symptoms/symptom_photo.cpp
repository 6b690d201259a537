#include "features/symptoms/symptom_photo.h"

#include "integrations/media_picker.h"

namespace zivazivu {

QCoro::Task<std::optional<PickedPayload>> pickSymptomPhoto() {
    static const QStringList kKinds{u"image/jpeg"_qs, u"image/png"_qs, u"image/gif"_qs,
                                    u"image/webp"_qs};
    PickOutcome outcome = co_await MediaPicker::pickFromGallery();
    auto* picked = std::get_if<PickedPayload>(&outcome);
    if (!picked || !kKinds.contains(picked->mimeType.toLower()))
        co_return std::nullopt;
    co_return std::move(*picked);
}

} // namespace zivazivu
