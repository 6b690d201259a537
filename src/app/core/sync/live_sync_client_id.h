// This run's client id: the servers write it into the change marker, so a
// run can tell its own changes from those of other clients.
#pragma once

#include <QString>

namespace zivazivu::LiveSyncClientId {

// "macOS-" and 12 base-36 characters from the secure random source; made
// once per run.
const QString& get();
QString make();

} // namespace zivazivu::LiveSyncClientId
