// The account id read from an identity token: any text, or any payload in a
// token's three parts. Nothing but an id or none comes out.
#include "core/auth/mac_os_rest_auth.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The first byte chooses: the bytes as the whole token, or as its payload.
    const QString token =
        data[0] % 2 ? QString::fromUtf8(bytes)
                    : QStringLiteral("e30.") +
                          QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                                             QByteArray::OmitTrailingEquals)) +
                          QStringLiteral(".sig");
    const std::optional<QString> uid = zivazivu::MacOsRestAuth::uidFromIdToken(token);
    if (uid && uid->isEmpty())
        std::abort();
    return 0;
}
