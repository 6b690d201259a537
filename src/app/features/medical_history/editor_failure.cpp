/*
 * Chooses the text for a failed editor request by the type of its exception, then logs the failure
 * and shows the text.
 */
#include "features/medical_history/editor_failure.h"

#include "core/error_text.h"
#include "core/log.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "state/app_notice.h"

namespace zivazivu {

std::optional<QString> editorFailureNotice(std::exception_ptr failure, const QString& otherText) {
    // Tested before the HTTP branch, which would otherwise give such a refusal the general text.
    if (lengthRefusalOf(failure))
        return failureMessage(failure);
    try {
        // Rethrowing is how the type inside an exception_ptr is reached; the pointer must not be
        // null.
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        if (http.status() == 401)
            return std::nullopt;
        return T()->recLoadError();
    } catch (...) {
        return otherText;
    }
}

void reportEditorFailure(std::exception_ptr failure, const QString& otherText) {
    // Logged before the choice, so a 401 leaves a trace although no notice appears.
    qCWarning(lcApp).noquote() << "record editor: " << errorText(failure);
    const std::optional<QString> notice = editorFailureNotice(failure, otherText);
    if (notice)
        AppNotice::instance().show(*notice, AppNotice::Tone::Error);
}

} // namespace zivazivu
