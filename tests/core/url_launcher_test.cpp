// The rules for addresses: what a server's answer may name, where a
// configured server may be, and the hosts a setting allows.
#include "core/url_launcher.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Checks three address rules and the opener that applies one of them. Each table test turns its
// rows into QUrl and compares the verdict with the row's flag; a row that disagrees prints its
// address and the loop goes on, so one run shows every wrong row. The last test swaps the opener
// for a recorder and has to take it out again before it ends.
struct Case {
    const char* url;
    bool allowed;
};

// The stand-in defaults of the test build: the app server is
// http://127.0.0.1:8470, the web site http://127.0.0.1:8476.
TEST(UrlLauncher, AnAnswersAddressIsPublicHttpsOrOneOfTheOwnServers) {
    const Case cases[] = {
        {"https://zivazivu.test/x", true},
        {"https://cdn.example.org/a.png", true},
        {"https://93.184.216.34/x", true},
        {"http://127.0.0.1:8470/media/1", true},
        {"http://127.0.0.1:8476/transparenta", true},
        {"https://maps.apple.com:443/?q=x", true},
        {"http://zivazivu.test/", false},
        {"http://127.0.0.1:9/", false},
        {"http://localhost:8470/", false},
        {"https://localhost/a", false},
        {"https://app.localhost/a", false},
        {"https://127.0.0.1/", false},
        {"https://2130706433/", false},
        {"https://10.0.0.7/", false},
        {"https://172.20.1.1/", false},
        {"https://192.168.1.1/", false},
        {"https://100.64.0.1/", false},
        {"https://169.254.169.254/latest/meta-data", false},
        {"https://0.0.0.0/", false},
        {"https://[::1]/", false},
        {"https://[fd00::1]/", false},
        {"https://[fe80::1]/", false},
        {"https://[::ffff:10.0.0.1]/", false},
        {"https://trusted@elsewhere.example.org/", false},
        {"https://u:p@zivazivu.test/", false},
        {"http://u@127.0.0.1:8470/media/1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlLauncher::isAllowed(QUrl(QString::fromUtf8(c.url))), c.allowed) << c.url;
}

TEST(UrlLauncher, AConfiguredServerIsHttpsOrThisMachine) {
    const Case cases[] = {
        {"https://platform.example.org", true},
        {"http://127.0.0.1:8472", true},
        {"http://localhost:1", true},
        {"http://[::1]:8", true},
        {"http://10.0.0.1", false},
        {"http://platform.example.org", false},
        {"ftp://127.0.0.1", false},
        {"https://u:p@h.org", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlLauncher::isAllowedBase(QUrl(QString::fromUtf8(c.url))), c.allowed) << c.url;
}

TEST(UrlLauncher, AnAddressOnTheListedHostsOnly) {
    const QStringList hosts{QStringLiteral("pay.example.org"), QStringLiteral("127.0.0.1")};
    const Case cases[] = {
        {"https://pay.example.org/checkout/1", true},
        {"https://PAY.Example.org/checkout/1", true},
        {"http://127.0.0.1:8470/checkout/1", true},
        {"https://evil.example.org/checkout/1", false},
        {"https://pay.example.org.evil.test/", false},
        {"http://pay.example.org/checkout/1", false},
        {"https://user@pay.example.org/checkout/1", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlLauncher::isAllowedOn(QUrl(QString::fromUtf8(c.url)), hosts), c.allowed)
            << c.url;
}

TEST(UrlLauncher, OpensOnlyWhatTheRuleAllows) {
    QList<QUrl> opened;
    // The recorder holds a reference to the local list, so it must be removed before the list goes
    // out of scope.
    UrlLauncher::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    EXPECT_TRUE(UrlLauncher::open(QUrl(QStringLiteral("https://zivazivu.test/a"))));
    EXPECT_FALSE(UrlLauncher::open(QUrl(QStringLiteral("http://localhost:631/admin"))));
    EXPECT_FALSE(UrlLauncher::open(QUrl(QStringLiteral("https://trusted@elsewhere.test/"))));
    UrlLauncher::setOpener(nullptr);
    // A false result alone would not show that the opener was left uncalled; the single recorded
    // address does.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://zivazivu.test/a"))});
}

} // namespace
