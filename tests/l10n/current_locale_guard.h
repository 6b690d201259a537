// Puts the current locale back to Romanian, Romania around each test.
#pragma once

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {

class CurrentLocaleTest : public ::testing::Test {
protected:
    CurrentLocaleTest() { CurrentLocale::set(u"ro"_qs, u"RO"_qs); }
    ~CurrentLocaleTest() override { CurrentLocale::set(u"ro"_qs, u"RO"_qs); }
};

} // namespace zivazivu::testing
