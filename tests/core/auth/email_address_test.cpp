/*
 * Holds isEmailAddress to one table of accepted and refused addresses, which pins how strict the
 * check is: plain ASCII names at a dotted domain pass, while quoted names, address literals and
 * stray whitespace do not.
 */
#include "core/auth/email_address.h"

#include <gtest/gtest.h>

using zivazivu::isEmailAddress;

namespace {

TEST(EmailAddress, TakesTheAddressesPeopleWriteAndRefusesJunk) {
    // The long rows sit on the length limits. A name of 64 characters passes and one of 65 fails,
    // and a domain label of 64 fails. In the row with four long labels each has 63 characters,
    // which DNS allows, so it is the whole that is too long: 4 x 63 + 3 dots + 3 for ".ro" = 258.
    // Punycode passes even as the last label, but a raw "ă" in the name fails.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("walk4+rtl@zivazivu.test"), true},
        {QStringLiteral("a.b-c_d@x-y.co"), true},
        {QStringLiteral("ana@sub.domain.info"), true},
        {QStringLiteral("ana@zivazivu.design"), true},
        {QStringLiteral("ANA.POPESCU@ZIVAZIVU.RO"), true},
        {QStringLiteral("o'brien@example.ie"), true},
        {QStringLiteral("1@2.ro"), true},
        {QStringLiteral("ana@xn--80ak6aa92e.com"), true},
        {QStringLiteral("ana@spital.xn--p1ai"), true},
        {QString(64, u'a') + QStringLiteral("@zivazivu.ro"), true},
        {QString(), false},
        {QStringLiteral("ana"), false},
        {QStringLiteral("ana@"), false},
        {QStringLiteral("@zivazivu.ro"), false},
        {QStringLiteral("ana@ro"), false},
        {QStringLiteral("ana@zivazivu.r"), false},
        {QStringLiteral("ana@zivazivu.123"), false},
        {QStringLiteral(".ana@zivazivu.ro"), false},
        {QStringLiteral("ana.@zivazivu.ro"), false},
        {QStringLiteral("an..a@zivazivu.ro"), false},
        {QStringLiteral("ana@@zivazivu.ro"), false},
        {QStringLiteral("ana@zi@vazivu.ro"), false},
        {QStringLiteral("ana@-zivazivu.ro"), false},
        {QStringLiteral("ana@zivazivu-.ro"), false},
        {QStringLiteral("ana@zivazivu..ro"), false},
        {QStringLiteral("ana@.zivazivu.ro"), false},
        {QStringLiteral("ana@zivazivu.ro."), false},
        {QStringLiteral("ana@ziva_zivu.ro"), false},
        {QStringLiteral("an a@zivazivu.ro"), false},
        {QStringLiteral(" ana@zivazivu.ro"), false},
        {QStringLiteral("ana@zivazivu.ro\n"), false},
        {QStringLiteral("<ana@zivazivu.ro>"), false},
        {QStringLiteral("\"ana maria\"@zivazivu.ro"), false},
        {QStringLiteral("ana@[127.0.0.1]"), false},
        {QStringLiteral("ana,maria@zivazivu.ro"), false},
        {QStringLiteral("ană@zivazivu.ro"), false},
        {QString(65, u'a') + QStringLiteral("@zivazivu.ro"), false},
        {QStringLiteral("ana@") + QString(63, u'a') + u'.' + QString(63, u'b') + u'.' +
             QString(63, u'c') + u'.' + QString(63, u'd') + QStringLiteral(".ro"),
         false},
        {QStringLiteral("ana@") + QString(64, u'a') + QStringLiteral(".ro"), false},
    };
    // The address goes into the failure message because the compared values are bare booleans. A
    // wrong row does not stop the loop, so one run shows every row that fails.
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(isEmailAddress(address), valid) << address.toStdString();
}

} // namespace
