/*
 * Provides credentials made of one fixed token. They inherit the recover() that returns false, so
 * a 401 reaches the caller of Zivazivu::request() without a second try.
 */
#include "zivazivu_sdk/src/zivazivu_auth.h"

namespace zivazivu::sdk {
namespace {

class BearerAuth final : public ZivazivuAuth {
public:
    explicit BearerAuth(QString token)
        : m_token(std::move(token)) {}

    QCoro::Task<QString> token() override { co_return QString(m_token); }

private:
    QString m_token;
};

} // namespace

QCoro::Task<bool> ZivazivuAuth::recover() {
    co_return false;
}

std::shared_ptr<ZivazivuAuth> ZivazivuAuth::bearer(QString token) {
    return std::make_shared<BearerAuth>(std::move(token));
}

} // namespace zivazivu::sdk
