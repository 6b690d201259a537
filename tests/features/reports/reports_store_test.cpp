// The per-account report history on disk.
#include "features/reports/reports_local_store.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// Checks the report history that is kept on disk as one JSON file per account: its order, the
// separation of accounts, damaged content, overlapping changes and the filter by person. The
// fixture points the static ReportsLocalStore at a temporary folder and lets it ask for `account`
// whenever it needs one. Tests add, delete and list through the store, while store() and stored()
// write and read the raw bytes beside it, to plant a damaged file or see exactly what was written.
class ReportsStore : public ::testing::Test {
protected:
    ReportsStore() {
        clock.install();
        ReportsLocalStore::setPlace(folder.path(), [this] { return account; });
    }
    // The store would otherwise keep a callback into a fixture that no longer exists.
    ~ReportsStore() override { ReportsLocalStore::setPlace({}, {}); }

    static ReportRecord record(QString id, QDateTime at, std::optional<qint64> profile = {}) {
        ReportRecord made;
        made.id = std::move(id);
        made.generatedAt = std::move(at);
        made.periodLabel = u"30 zile"_s;
        made.includedLabels = {u"Simptome"_s};
        made.content = u"RAPORT ZIVAZIVU\n"_s;
        made.format = u"pdf"_s;
        made.profileId = profile;
        return made;
    }

    static QStringList ids(const std::vector<ReportRecord>& records) {
        QStringList list;
        for (const ReportRecord& r : records)
            list.append(r.id);
        return list;
    }

    // The result is unwrapped without a check, so call this while an account is set.
    QString file() const { return *ReportsLocalStore::fileFor(account); }

    // Creates the folder first, since one test removes it between rounds. A failed ASSERT leaves
    // just this helper, and the test itself runs on.
    void store(const QByteArray& text) {
        QDir().mkpath(folder.path());
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    // A missing file and an empty one both come back as no bytes.
    QByteArray stored() const {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    std::optional<QString> account = u"uid-ana"_s;
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(21, 30), Qt::UTC)};
    const QDateTime day{QDate(2026, 12, 1), QTime(10, 0)};
};

TEST_F(ReportsStore, StartsEmptyAndADeletionWritesAnEmptyArray) {
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
    EXPECT_TRUE(syncWait(ReportsLocalStore::listFor(true, 3)).empty());
    // Deleting an unknown id when nothing has been stored is no error; it leaves a valid file with
    // an empty array.
    syncWait(ReportsLocalStore::delete_(u"1"_s));
    EXPECT_EQ(stored(), R"({"reports_history_v1":[]})");
}

TEST_F(ReportsStore, ReadsEmptyTextAndAnEmptyArrayAsNothing) {
    // A file without a single byte counts as an empty history and not as a damaged one.
    for (const QByteArray& text : {QByteArray(), QByteArray(R"({"reports_history_v1":[]})")}) {
        store(text);
        EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty()) << text.toStdString();
    }
}

TEST_F(ReportsStore, ListsNewestFirstAndKeepsTheFileToItsOwner) {
    // Added in the order a, c, b with dates 0, 2 and 1 days after the first, so the list has to
    // sort by date and not by insertion.
    syncWait(ReportsLocalStore::add(record(u"a"_s, day)));
    syncWait(ReportsLocalStore::add(record(u"c"_s, day.addDays(2))));
    syncWait(ReportsLocalStore::add(record(u"b"_s, day.addDays(1))));
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    // Masks out the owner's own bits. What remains must be empty: neither the group nor others may
    // read or write the file.
    EXPECT_EQ(QFile(file()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    const ReportRecord back = syncWait(ReportsLocalStore::list()).front();
    EXPECT_EQ(back.periodLabel, u"30 zile");
    EXPECT_EQ(back.includedLabels, QStringList{u"Simptome"_s});
    EXPECT_EQ(back.format, u"pdf");
}

TEST_F(ReportsStore, NeverShowsOneAccountTheHistoryOfAnother) {
    syncWait(ReportsLocalStore::add(record(u"ana-1"_s, day)));
    account = u"uid-mihai"_s;
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
    syncWait(ReportsLocalStore::add(record(u"mihai-1"_s, day)));
    account = u"uid-ana"_s;
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), QStringList{u"ana-1"_s});

    // With nobody signed in, reading gives an empty list but adding throws, so a report cannot
    // vanish unnoticed.
    account.reset();
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
    EXPECT_THROW(syncWait(ReportsLocalStore::add(record(u"x"_s, day))), std::runtime_error);

    // The account is passed by name, so this works while nobody is signed in. Ana's history goes
    // and Mihai's stays.
    ReportsLocalStore::forgetAccount(u"uid-ana"_s);
    account = u"uid-ana"_s;
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
    account = u"uid-mihai"_s;
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), QStringList{u"mihai-1"_s});
}

TEST_F(ReportsStore, KeepsAnUnreadableElementAsItWas) {
    // Three elements: a bare number, an older record that lacks some fields, and an object whose
    // profile_id is text. Just the middle one can be listed, so missing fields are accepted while
    // a value of the wrong type is not.
    store(R"({"reports_history_v1":[42,{"id":"old","generated_at":"2026-11-02T08:00:00.000",)"
          R"("period_label":"90 zile","content":"RAPORT"},{"id":"bad","profile_id":"x"}]})");
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), QStringList{u"old"_s});
    syncWait(ReportsLocalStore::add(record(u"new"_s, day)));
    const QByteArray after = stored();
    // The add rewrites the file with the new record in front. The two elements that could not be
    // read must still be in it, unchanged, so that adding a report loses nothing.
    EXPECT_TRUE(after.contains(R"([{"id":"new")")) << after.toStdString();
    EXPECT_TRUE(after.contains(R"(,42,)")) << after.toStdString();
    EXPECT_TRUE(after.contains(R"({"id":"bad","profile_id":"x"})")) << after.toStdString();
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), (QStringList{u"new"_s, u"old"_s}));
}

TEST_F(ReportsStore, SetsAsideAStoredValueThatIsNoArray) {
    for (const QByteArray& text :
         {QByteArray(R"({"reports_history_v1":{"id":"lost"}})"), QByteArray("not json at all")}) {
        // Clears what the previous round set aside, so that exactly one such file is expected
        // below.
        QDir(folder.path()).removeRecursively();
        store(text);
        EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
        syncWait(ReportsLocalStore::add(record(u"new"_s, day)));
        // Once the add is done, the old content lies beside the history under a name ending in
        // ".unreadable-" and a suffix, byte for byte, and the history starts afresh with the new
        // record.
        const QStringList aside =
            QDir(folder.path()).entryList({QFileInfo(file()).fileName() + u".unreadable-*"_s});
        ASSERT_EQ(aside.size(), 1) << text.toStdString();
        QFile kept(QDir(folder.path()).filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), text);
        EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), QStringList{u"new"_s});
    }
}

TEST_F(ReportsStore, OverlappingAddAndDeleteBothTakeEffect) {
    syncWait(ReportsLocalStore::add(record(u"old"_s, day)));
    // Both started before either is awaited.
    QCoro::Task<void> adding = ReportsLocalStore::add(record(u"new"_s, day.addDays(1)));
    // If both changes worked from the same first reading of the file, the later write would undo
    // the other: the new record would be lost or the old one would return. They are awaited in
    // reverse, so the result must not hang on that order either.
    QCoro::Task<void> deleting = ReportsLocalStore::delete_(u"old"_s);
    syncWait(std::move(deleting));
    syncWait(std::move(adding));
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::list())), QStringList{u"new"_s});
}

// Arguments for listFor and the ids it should return. withoutProfile also lets in records that
// belong to no profile; an empty profile means no restriction to one person.
struct Filter {
    const char* name;
    bool withoutProfile;
    std::optional<qint64> profile;
    QStringList expected;
};

class ReportsStoreFilter : public ReportsStore, public ::testing::WithParamInterface<Filter> {};

TEST_P(ReportsStoreFilter, KeepsOnePersonsReports) {
    // The dates fall from primary to nobody to child, so the expected ids are in that order,
    // newest first.
    syncWait(ReportsLocalStore::add(record(u"primary"_s, day.addDays(3), 1)));
    syncWait(ReportsLocalStore::add(record(u"nobody"_s, day.addDays(2))));
    syncWait(ReportsLocalStore::add(record(u"child"_s, day.addDays(1), 2)));
    const Filter& f = GetParam();
    EXPECT_EQ(ids(syncWait(ReportsLocalStore::listFor(f.withoutProfile, f.profile))), f.expected);
}

// For profile 1 the flag decides about "nobody": true gives primary and nobody, false gives
// primary alone. Without a profile all three records come back, the child's included.
INSTANTIATE_TEST_SUITE_P(
    People, ReportsStoreFilter,
    ::testing::Values(Filter{"Primary", true, 1, {u"primary"_s, u"nobody"_s}},
                      Filter{"NonPrimary", false, 2, {u"child"_s}},
                      Filter{"OwnOnly", false, 1, {u"primary"_s}},
                      Filter{
                          "NoPerson", true, std::nullopt, {u"primary"_s, u"nobody"_s, u"child"_s}}),
    [](const ::testing::TestParamInfo<Filter>& info) { return std::string(info.param.name); });

} // namespace
