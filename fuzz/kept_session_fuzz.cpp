// The session the key store keeps, as any text: read or refused, and a
// session read is written back to the same account and tokens.
#include "core/auth/kept_session.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<IdentitySession> session = keptSessionFrom(stored);
    if (!session)
        return 0;
    const std::optional<IdentitySession> again = keptSessionFrom(keptSessionText(*session));
    if (!again || again->user != session->user || again->idToken != session->idToken ||
        again->refreshToken != session->refreshToken)
        std::abort();
    return 0;
}
