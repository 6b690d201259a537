// One platform connection per person of the account: where their record
// is, platform tokens for it, and a client, kept until sign-out.
#pragma once

#include "zivazivu_sdk/src/shared_result.h"
#include "zivazivu_sdk/src/zivazivu.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zivazivu {

struct PlatformHandle {
    QString patientId;
    std::shared_ptr<sdk::Zivazivu> client;
};

// Where a person's record lives, as the app server says.
struct PlatformAddress {
    std::optional<QString> patient;
    std::optional<QString> baseUrl;
};

// What the sessions ask of the layers above them: the account's people and
// the addresses of their records. Installed at start-up.
struct PlatformDirectory {
    std::function<std::optional<qint64>()> activeProfile;
    // Whether the person is linked (shared by another account).
    std::function<bool(qint64)> isLinked;
    std::function<QCoro::Task<PlatformAddress>(qint64)> address;
};

class PlatformSession {
public:
    static PlatformSession& instance();
    // Test seam: a fresh session, watching the sign-in service of now.
    static void reset();
    // Without a directory no person has a platform record.
    static void setDirectory(PlatformDirectory directory);

    // Never fails: none for a linked person, no record, no identity token,
    // within a minute of a failed attempt, or on any failure.
    QCoro::Task<std::optional<PlatformHandle>>
    forProfile(std::optional<qint64> profileId = std::nullopt);
    // Closes every client. Runs on every sign-out.
    void clear();

    // Test seam: the bound of each exchange of the clients made from now on.
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    using Resolve = sdk::SharedResult<std::optional<PlatformHandle>>;

    PlatformSession();
    QCoro::Task<std::optional<PlatformHandle>> resolve(qint64 profileId);
    QCoro::Task<std::optional<PlatformHandle>> connect(qint64 profileId);

    std::map<qint64, PlatformHandle> m_handles;
    std::map<qint64, Resolve> m_resolves;
    std::map<qint64, QDateTime> m_failureTimes;
    // Moves on at each clear, so that an attempt begun before it stores nothing.
    quint64 m_generation = 0;
    std::chrono::milliseconds m_timeout{std::chrono::seconds(20)};
};

} // namespace zivazivu
