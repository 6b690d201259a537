// The clients against the stand-in servers with the demo family, signed
// in as Ana Popescu (demo@zivazivu.test) through an unsigned token of the
// kind the identity emulator issues.
#pragma once

#include "core/deployment_settings.h"
#include "standin/standin.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {

class StandinRoundTrip : public ::testing::Test {
protected:
    StandinRoundTrip();
    // The stand-in's seed and clock set at `now`, for pictures that stay the
    // same from day to day; the app's clock is the test's to set.
    explicit StandinRoundTrip(const QDateTime& now);
    ~StandinRoundTrip() override;

    // The active person every later request carries.
    static void actAs(qint64 personId);
    // Later requests carry the identity of this account.
    static void signInAs(const char* email);
    standin::Standin& standin() { return m_standin; }

private:
    StandinRoundTrip(const standin::StandinSettings& settings,
                     standin::LiveSyncDocuments::Clock clock);

    DeploymentSettings m_saved;
    standin::Standin m_standin;
};

} // namespace zivazivu::testing
