/*
 * Finds an answer's header by name in any case; where a name repeats, the first one counts.
 */
#include "core/network/http_response.h"

namespace zivazivu {

std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace zivazivu
