// The secure key store: secrets such as the signed-in session, kept by the
// system's keychain and never in plain preferences.
#pragma once

#include "core/platform_layer.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zivazivu {

class PluginRegistrar;

class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SecureStore : public PlatformLayer<SecureStore> {
public:
    static constexpr const char* kLayerName = "SecureStore";

    // Each throws SecureStoreError with a description the user can read.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
    // Moves later reads and writes into the named access group.
    virtual void useAccessGroup(const QString& group) = 0;
};

// The desktop keychain (Secret Service) through QtKeychain; the access group
// is the service under which entries are filed.
class KeychainSecureStore final : public SecureStore {
public:
    explicit KeychainSecureStore(QString accessGroup);

    static void registerWith(const PluginRegistrar& registrar);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;
    void useAccessGroup(const QString& group) override;

private:
    QString m_service;
};

} // namespace zivazivu
