/*
 * Turns a caught exception into one sentence for the user by rethrowing it and sorting it by type,
 * then by status.
 */
#include "pages/failure_reason.h"

#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "services/failure_message.h"

namespace zivazivu {

QString failureReason(std::exception_ptr failure) {
    // Asked first: an HttpFailure carrying such a refusal would otherwise end as a bare status
    // code below.
    if (lengthRefusalOf(failure))
        return failureMessage(failure);
    try {
        // Needs a non-null pointer.
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        if (http.status() == 413)
            return T()->pipPozaEPreaMareMaximum();
        if (!http.response())
            return T()->pipNuExistaConexiuneLaServer();
        // An answer that came without an error status failed to be read.
        if (http.status() < 400)
            return T()->pipRaspunsulNuAPututFiCitit();
        return T()->pipServerulARaspunsCuCodul(QString::number(http.status()));
    } catch (...) {
        return failureMessage(std::current_exception());
    }
}

} // namespace zivazivu
