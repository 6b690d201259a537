/*
 * Reads, writes and removes secrets through QtKeychain jobs. Each of these operations makes a job
 * for the current service and key and waits for it in finish, which turns errors into
 * SecureStoreError; a read then takes its text from the finished job.
 */
#include "core/secure_store.h"

#include "core/later_delete.h"
#include "core/plugin_registry.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <chrono>

namespace zivazivu {
namespace {

constexpr std::chrono::seconds kKeychainTimeout{10};
const QString kDefaultAccessGroup = QStringLiteral("com.zivazivu.tamsel");

template <class Job> using JobPtr = std::unique_ptr<Job, LaterDelete>;

template <class Job> JobPtr<Job> makeJob(const QString& service, const QString& key) {
    JobPtr<Job> job(new Job(service));
    // QtKeychain would otherwise delete the job itself once it finished, while read still needs
    // its error and text and JobPtr still owns it.
    job->setAutoDelete(false);
    job->setKey(key);
    return job;
}

// Runs a keychain job to its end; a job that does not finish in time fails.
QCoro::Task<void> finish(QKeychain::Job& job) {
    job.start();
    const auto done = co_await qCoro(&job, &QKeychain::Job::finished, kKeychainTimeout);
    if (!done)
        throw SecureStoreError("The keychain did not answer in time.");
    // A missing entry is not a failure here: read turns it into an empty optional, and removing an
    // absent key succeeds.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw SecureStoreError(job.errorString().toStdString());
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString accessGroup)
    : m_service(std::move(accessGroup)) {}

void KeychainSecureStore::registerWith(const PluginRegistrar&) {
    install(std::make_unique<KeychainSecureStore>(kDefaultAccessGroup));
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await finish(*job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await finish(*job);
}

QCoro::Task<void> KeychainSecureStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await finish(*job);
}

// Entries already filed stay under the old service; a blank group throws before m_service changes.
void KeychainSecureStore::useAccessGroup(const QString& group) {
    if (group.trimmed().isEmpty())
        throw SecureStoreError("The keychain access group is empty.");
    m_service = group;
}

} // namespace zivazivu
