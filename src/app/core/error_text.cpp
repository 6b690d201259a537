/*
 * Rethrows the failure to learn its type; the pointer must hold one, as rethrowing null is
 * undefined.
 */
#include "core/error_text.h"

namespace zivazivu {

QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace zivazivu
