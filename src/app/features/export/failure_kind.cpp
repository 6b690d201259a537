/*
 * Sorts a stored exception into a short word for the log by rethrowing it, so `failure` must hold
 * one.
 */
#include "features/export/failure_kind.h"

#include "core/network/http_failure.h"
#include "models/read_failure.h"

namespace zivazivu {

QString failureKind(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        const QString kind = HttpFailure::kindName(http.kind());
        // A status of zero adds nothing, giving "ConnectionError" and not "ConnectionError 0".
        return http.status() ? kind + u' ' + QString::number(http.status()) : kind;
    } catch (const TypeFailure&) {
        return QStringLiteral("TypeFailure");
    } catch (const FormatFailure&) {
        return QStringLiteral("FormatFailure");
    } catch (...) {
        return QStringLiteral("Failure");
    }
}

} // namespace zivazivu
