// How a client proves who it is: the bearer token to send, and whether it
// could renew its credentials after a 401.
#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

namespace zivazivu::sdk {

class ZivazivuAuth {
public:
    virtual ~ZivazivuAuth() = default;

    virtual QCoro::Task<QString> token() = 0;
    // True when the request may be sent once more with a fresh token.
    virtual QCoro::Task<bool> recover();

    // A fixed token that cannot be renewed.
    static std::shared_ptr<ZivazivuAuth> bearer(QString token);
};

} // namespace zivazivu::sdk
