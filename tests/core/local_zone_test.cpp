// The zone file named in TZ: the same local times as without it, a zone the
// user set kept, and a zone file changed while running told apart, with TZ
// left as it was written before any thread started.
#include "core/local_zone.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace zivazivu;

namespace {

// Puts TZ back as it was, whatever the test made of it.
class LocalZoneTest : public ::testing::Test {
protected:
    LocalZoneTest()
        : m_saved(qgetenv("TZ")) {}
    ~LocalZoneTest() override {
        qputenv("TZ", m_saved);
        tzset();
    }

    static void unsetZone() {
        unsetenv("TZ");
        tzset();
    }

    // The local offset in seconds on a summer day, asked anew.
    static int summerOffset() {
        return QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc();
    }

    static QString zoneInfo(const char* zone) {
        return QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone);
    }

private:
    QByteArray m_saved;
};

TEST_F(LocalZoneTest, NamingTheSystemFileKeepsTheLocalTimes) {
    unsetZone();
    const int before = summerOffset();
    const qint64 winter =
        QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc();
    LocalZone::pin();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(summerOffset(), before);
    EXPECT_EQ(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc(),
              winter);
}

TEST_F(LocalZoneTest, AZoneTheUserSetStays) {
    qputenv("TZ", "Asia/Kathmandu");
    tzset();
    LocalZone::pin();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Asia/Kathmandu"));
    EXPECT_EQ(summerOffset(), 5 * 3600 + 45 * 60);
}

TEST_F(LocalZoneTest, AZoneFileChangedWhileRunningIsToldAndTheEnvironmentStays) {
    ASSERT_TRUE(QFile::exists(zoneInfo("Europe/Bucharest")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("localtime"));
    ASSERT_TRUE(QFile::link(zoneInfo("Europe/Bucharest"), link));
    unsetZone();
    LocalZone::pin(link);
    EXPECT_EQ(summerOffset(), 3 * 3600);
    EXPECT_FALSE(LocalZone::moved());

    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(zoneInfo("Asia/Kathmandu"), link));
    EXPECT_TRUE(LocalZone::moved());
    const QByteArray written = (':' + link).toLocal8Bit();
    EXPECT_EQ(qgetenv("TZ"), written);
    // The rules read at the start hold until the next one.
    EXPECT_EQ(summerOffset(), 3 * 3600);
}

TEST_F(LocalZoneTest, AZoneTheUserSetNeverMoves) {
    qputenv("TZ", "Asia/Kathmandu");
    tzset();
    LocalZone::pin(QStringLiteral("/nonexistent/localtime"));
    EXPECT_FALSE(LocalZone::moved());
}

} // namespace
