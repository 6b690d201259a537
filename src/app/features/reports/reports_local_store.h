// The reports generated on this device, kept per signed-in account: the
// "reports_history_v1" array of a file of its own in the user's data folder,
// readable by the user alone. An account never reads another's history; the
// file outlives sign-out and goes with the account's deletion.
//
// Every operation reads, changes and writes the whole file without giving
// the event loop a turn, so two operations never interleave and neither
// loses the other's change. An element that cannot be read is kept and
// written back as it was; a stored value that is not an array is set aside
// beside the file before a new array replaces it.
#pragma once

#include "models/report.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class ReportsLocalStore {
public:
    ReportsLocalStore() = delete;

    static constexpr const char* kKey = "reports_history_v1";

    // Newest first; empty without a signed-in account.
    static QCoro::Task<std::vector<ReportRecord>> list();
    // One person's reports, newest first: with a profile id, its own and,
    // when includeWithoutProfile, those made without a person; without an
    // id, all of the account's.
    static QCoro::Task<std::vector<ReportRecord>> listFor(bool includeWithoutProfile,
                                                          std::optional<qint64> profileId);
    // Fails without a signed-in account or when the file cannot be written.
    static QCoro::Task<void> add(ReportRecord record);
    // Removes every report with the id; an unknown id is no error.
    static QCoro::Task<void> delete_(QString id);

    // The signed-in account's file, none when nobody is signed in.
    static std::optional<QString> fileFor(const std::optional<QString>& accountId);
    // The account is gone: so is its history.
    static void forgetAccount(const QString& accountId);

    // Test seam: the folder of the files and who is signed in; empty
    // arguments put the user's data folder and the identity service back.
    static void setPlace(QString folder, std::function<std::optional<QString>()> account);
};

} // namespace zivazivu
