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
    ~StandinRoundTrip() override;

    // The active person every later request carries.
    static void actAs(qint64 personId);
    // Later requests carry the identity of this account.
    static void signInAs(const char* email);
    standin::Standin& standin() { return m_standin; }

private:
    DeploymentSettings m_saved;
    standin::Standin m_standin;
};

} // namespace zivazivu::testing
