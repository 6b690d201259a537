// The record page's state: which load's record is shown, lab results typed
// in meanwhile, the add request, the side index's counts, the scroll-spy and
// the pause it takes while a jump scrolls.
#include "pages/medical_history/medical_history_page_state.h"
#include "pages/medical_history/record_section_id.h"

#include "features/medical_history/created_labs.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "support/manual_clock.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Loads that wait until the test answers each, in any order.
class HeldRecords {
public:
    // The loader is set for the whole class of pages, not for one, so a HeldRecords has to stand
    // before the first start() or load(). The loads are numbered from 0 in the order they begin.
    // The loader keeps a pointer to this object, which is why the tests declare it before the
    // page: the page is then destroyed first.
    HeldRecords() {
        MedicalHistoryPageState::setLoader([this]() -> QCoro::Task<HistorySnapshot> {
            auto gate = std::make_shared<QObject>();
            m_gates.push_back(gate);
            m_answers.emplace_back();
            m_resumed.push_back(false);
            // The number is taken before the wait, because further loads may have begun by the
            // time this one goes on. An index also stays valid when the vectors grow, which a
            // reference into them would not.
            const std::size_t index = m_answers.size() - 1;
            // The object's name serves as a signal that needs no class of its own: answer()
            // changes it, and the load goes on.
            co_await qCoro(gate.get(), &QObject::objectNameChanged);
            m_resumed[index] = true;
            co_return *m_answers[index];
        });
    }
    // Takes the loader away again, since it points into this object.
    ~HeldRecords() { MedicalHistoryPageState::setLoader(nullptr); }

    // Returns once the page has taken the answer, with what it works out of
    // it on a thread of the pool.
    void answer(std::size_t index, HistorySnapshot snapshot) {
        // The answer has to be in place before the gate opens, because the load reads it as soon
        // as it goes on.
        m_answers[index] = std::move(snapshot);
        // A name that does not change sends no signal, so each load can be answered only once.
        m_gates[index]->setObjectName(u"answered"_s);
        // A vector of bool hands out a proxy instead of a bool, hence the conversion in the
        // lambda.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(m_resumed[index]); }, 5000));
        // The page's own work follows in two steps: first the pool's thread has to finish, then
        // what it posted back to this thread has to be delivered. Only after both can a test read
        // the shown record.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }
    std::size_t started() const { return m_gates.size(); }

private:
    // The three vectors grow together, one element for each load, so that one index names a load
    // in all of them.
    std::vector<std::shared_ptr<QObject>> m_gates;
    std::vector<std::optional<HistorySnapshot>> m_answers;
    std::vector<bool> m_resumed;
};

// The code doubles as the marker, and the value and the time are the same for all, so two results
// differ only in their id and in what they measure.
LabResult lab(qint64 id, const QString& code) {
    LabResult result;
    result.id = id;
    result.code = code;
    result.marker = code;
    result.value = 5;
    result.measuredAt = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    return result;
}

HistorySnapshot record(std::vector<LabResult> labs, QStringList failed = {}) {
    HistorySnapshot snapshot;
    snapshot.labs = std::move(labs);
    snapshot.failed = std::move(failed);
    snapshot.loadedAt = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    return snapshot;
}

// Only to be called once a record is shown, as shown() is read without a check. The order is the
// record's own, so the tests also see where added results were put.
std::vector<qint64> labIds(const MedicalHistoryPageState& page) {
    std::vector<qint64> ids;
    for (const LabResult& result : page.shown()->labs)
        ids.push_back(result.id);
    return ids;
}

// The results of the lab reports the sections are handed with the record.
std::vector<qint64> reportedIds(const MedicalHistoryPageState& page) {
    // The ids are sorted because reports group results in an order of their own. Without insights
    // the list is empty, which a test sees as a mismatch.
    std::vector<qint64> ids;
    const auto insights = recordInsightsOf(page.snapshot());
    if (!insights)
        return ids;
    for (const LabReport& report : insights->labReports)
        for (const LabResult& result : report.results())
            ids.push_back(result.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A section's enum value is also its index in sections() and counts() and the number that a jump
// sends.
int sectionIndex(RecordSectionId section) {
    return int(section);
}

// Answers are ranked by when their load began, not by when they arrive. Load 1 is answered first
// and shown, so load 0, coming after it, is dropped. Load 2 is newer than 1 and may show although
// load 3 still runs, until 3 replaces it.
TEST(MedicalHistoryPage, OnlyALaterLoadReplacesTheRecordShown) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    page.start();
    page.load();
    ASSERT_EQ(loads.started(), 2u);
    EXPECT_TRUE(page.loading());
    loads.answer(1, record({lab(2, u"tsh"_s)}));
    // Load 0 is still waiting here, yet the page no longer counts as loading, because it has a
    // record to show.
    ASSERT_FALSE(page.loading());
    EXPECT_EQ(labIds(page), std::vector<qint64>{2});
    loads.answer(0, record({lab(1, u"tsh"_s)}));
    EXPECT_EQ(labIds(page), std::vector<qint64>{2}) << "the slow first load is older";

    page.load();
    page.load();
    loads.answer(2, record({lab(3, u"tsh"_s)}));
    EXPECT_EQ(labIds(page), std::vector<qint64>{3}) << "an older load shows until the newer comes";
    loads.answer(3, record({lab(4, u"tsh"_s)}));
    EXPECT_EQ(labIds(page), std::vector<qint64>{4});
}

// Refreshing means that a load newer than the shown record is running. The signal's count goes 0,
// 1, 2, 3, 4, one step for each turn on or off, so a signal without a change would show up as
// well.
TEST(MedicalHistoryPage, AReloadRefreshesTheShownRecordUntilTheNewestArrives) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    QSignalSpy refreshing(&page, &MedicalHistoryPageState::refreshingChanged);
    page.start();
    page.load();
    EXPECT_FALSE(page.refreshing()) << "the first load shows the skeleton instead";
    EXPECT_EQ(refreshing.count(), 0);
    loads.answer(0, record({lab(1, u"tsh"_s)}));
    EXPECT_TRUE(page.refreshing()) << "the second load runs over the record now shown";
    EXPECT_EQ(refreshing.count(), 1);
    loads.answer(1, record({lab(2, u"tsh"_s)}));
    EXPECT_FALSE(page.refreshing());
    EXPECT_EQ(refreshing.count(), 2);

    // Two loads but one signal: the first turns refreshing on, and the second finds it on already.
    page.load();
    page.load();
    EXPECT_TRUE(page.refreshing());
    EXPECT_EQ(refreshing.count(), 3);
    EXPECT_EQ(labIds(page), std::vector<qint64>{2}) << "the old record stays meanwhile";
    loads.answer(2, record({lab(3, u"tsh"_s)}));
    EXPECT_TRUE(page.refreshing()) << "a newer load still runs";
    loads.answer(3, record({lab(4, u"tsh"_s)}));
    EXPECT_FALSE(page.refreshing());
    EXPECT_EQ(refreshing.count(), 4);
    EXPECT_EQ(labIds(page), std::vector<qint64>{4});
}

// What matters is whether a load began before or after the results were added. Load 1 began
// before, so its answer lacks 7 and 8 and the page adds them to it. Load 2 began after and brings
// them itself, and each must then stand in the list once.
TEST(MedicalHistoryPage, ResultsTypedInDuringALoadSurviveItsAnswer) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    page.start();
    loads.answer(0, record({lab(1, u"tsh"_s)}));
    page.load();
    // Added while load 1 is on its way; the other way round the test would show nothing.
    page.appendLabs({lab(7, u"hb"_s), lab(8, u"hb"_s)});
    EXPECT_EQ(labIds(page), (std::vector<qint64>{1, 7, 8})) << "shown at once";
    EXPECT_EQ(reportedIds(page), (std::vector<qint64>{1, 7, 8})) << "and reported";
    loads.answer(1, record({lab(1, u"tsh"_s)}));
    EXPECT_EQ(labIds(page), (std::vector<qint64>{1, 7, 8}))
        << "the load asked for the labs before they were saved";
    EXPECT_EQ(reportedIds(page), (std::vector<qint64>{1, 7, 8}));

    page.load();
    loads.answer(2, record({lab(1, u"tsh"_s), lab(7, u"hb"_s), lab(8, u"hb"_s)}));
    EXPECT_EQ(labIds(page), (std::vector<qint64>{1, 7, 8})) << "a later load brings them itself";
}

// With no record to add to, the results wait for the first answer and go in behind its own.
TEST(MedicalHistoryPage, ResultsTypedInBeforeTheFirstRecordJoinIt) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    page.start();
    // The same call with the results wrapped as CreatedLabs in a QVariant.
    page.appendLabs(QVariant::fromValue(CreatedLabs{{lab(9, u"hb"_s)}}));
    // Results typed in are not a record by themselves, so the page goes on loading.
    EXPECT_TRUE(page.loading());
    loads.answer(0, record({lab(1, u"tsh"_s)}));
    EXPECT_EQ(labIds(page), (std::vector<qint64>{1, 9}));
    EXPECT_EQ(page.counts()[std::size_t(sectionIndex(RecordSectionId::labs))], 2)
        << "a new marker code raises the labs count by one";
}

// The index makes its rows again only when a section's count changed.
TEST(MedicalHistoryPage, TheIndexIsToldOfARecordOnlyWhenACountChanged) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    QSignalSpy told(&page, &MedicalHistoryPageState::sectionsChanged);
    page.start();
    loads.answer(0, record({lab(1, u"tsh"_s)}));
    EXPECT_EQ(told.count(), 1) << "the first record counts one marker";
    page.load();
    loads.answer(1, record({lab(1, u"tsh"_s)}));
    EXPECT_EQ(told.count(), 1) << "the same record again";
    page.load();
    loads.answer(2, record({lab(1, u"tsh"_s), lab(2, u"tsh"_s)}));
    EXPECT_EQ(told.count(), 1) << "another result of the same marker counts the same";
    // No load runs here: adding results counts the sections anew as well, and hb beside tsh takes
    // the labs from 1 to 2.
    page.appendLabs({lab(3, u"hb"_s)});
    EXPECT_EQ(told.count(), 2) << "a new marker";
    EXPECT_EQ(page.sections()[sectionIndex(RecordSectionId::labs)].toMap().value(u"count"_s), 2);
}

// A request made too early is kept and handed out once, with whichever load brings the first
// record. Here that is load 1. Neither the late load 0 nor the reload after it may ask again.
TEST(MedicalHistoryPage, TheAddRequestWaitsForTheFirstRecord) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    QSignalSpy add(&page, &MedicalHistoryPageState::addRequested);
    page.start();
    page.requestAdd();
    EXPECT_EQ(add.size(), 0) << "not over the skeleton";
    page.load();
    loads.answer(1, record({}));
    EXPECT_EQ(add.size(), 1);
    // This answer is older than the record shown, so it is dropped, and no request is left for it
    // to release.
    loads.answer(0, record({}));
    page.load();
    loads.answer(2, record({}));
    EXPECT_EQ(add.size(), 1) << "a reload does not ask again";

    page.requestAdd();
    EXPECT_EQ(add.size(), 2) << "a page built ahead opens the entry at once";
}

TEST(MedicalHistoryPage, CountsSectionsAsTheSideIndexShowsThem) {
    HeldRecords loads;
    MedicalHistoryPageState page;
    page.start();
    // Three results but only two codes, so the labs count is 2. The failed lists go by the names
    // that the page's message shows to the reader.
    HistorySnapshot snapshot = record({lab(1, u"tsh"_s), lab(2, u"tsh"_s), lab(3, u"hb"_s)},
                                      {u"Alergii"_s, u"Vaccinuri"_s});
    // Empty elements are enough, as these lists are only counted. Measurements adds up two of
    // them: 3 vitals and 1 weigh-in make 4.
    snapshot.diseases.resize(2);
    snapshot.vitals.resize(3);
    snapshot.weighIns.resize(1);
    snapshot.documents.resize(4);
    loads.answer(0, snapshot);
    const QVariantList sections = page.sections();
    ASSERT_EQ(sections.size(), kRecordSectionCount);
    const struct {
        RecordSectionId section;
        const char16_t* name;
        int count;
    } cases[] = {
        {RecordSectionId::summary, u"summary", 0},
        {RecordSectionId::conditions, u"conditions", 2},
        {RecordSectionId::familyHistory, u"familyHistory", 0},
        {RecordSectionId::allergies, u"allergies", 0},
        {RecordSectionId::labs, u"labs", 2},
        {RecordSectionId::measurements, u"measurements", 4},
        {RecordSectionId::doctors, u"doctors", 0},
        {RecordSectionId::documents, u"documents", 4},
    };
    for (const auto& c : cases) {
        // Looking a section up by its enum value and then checking its name shows that the list
        // keeps the enum's order.
        const QVariantMap section = sections[sectionIndex(c.section)].toMap();
        EXPECT_EQ(section.value(u"name"_s).toString(), QString::fromUtf16(c.name));
        EXPECT_EQ(section.value(u"count"_s).toInt(), c.count)
            << QString::fromUtf16(c.name).toStdString();
    }
    EXPECT_EQ(page.failedText(), u"Nu s-au putut încărca: Alergii și Vaccinuri."_s);
    EXPECT_NE(recordSnapshotOf(page.snapshot()), nullptr);
}

// The tops are measured from the top edge of the view, and the line lies at 96. The highest index
// whose top is at most 96 wins, except within 4 px of the end, where it is always the timeline,
// 12. Offset 1996 of 2000 leaves 4 and gives 12; offset 1995 leaves 5, and the tops decide again.
TEST(RecordScrollSpy, PicksTheLastSectionPastTheLineOrTheTimelineAtTheEnd) {
    using Tops = std::vector<std::optional<double>>;
    // A missing top stands for a section that is not laid out. A missing result is an answer of
    // its own and tells the page to leave the highlight alone.
    const struct {
        const char* name;
        Tops tops;
        double offset;
        double maxOffset;
        std::optional<int> expected;
    } cases[] = {
        {"at the top", {0, 300, 600}, 0, 2000, 0},
        {"a top on the line counts", {-400, 96, 400}, 400, 2000, 1},
        {"a top just below does not", {-400, 97, 400}, 400, 2000, 0},
        {"the last past the line wins", {-900, -500, 20, 300}, 900, 2000, 2},
        {"sections not laid out are passed over", {-900, std::nullopt, 300}, 900, 2000, 0},
        {"none past the line keeps the highlight", {200, 600}, 0, 2000, std::nullopt},
        {"within 4 px of the end", {-1800, -1500, 400}, 1996, 2000, 12},
        {"5 px from the end is not the end", {-1800, -1500, 400}, 1995, 2000, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spiedSection(c.tops, c.offset, c.maxOffset), c.expected) << c.name;
}

// Time comes from the manual clock, so the end of the pause can be tested to the millisecond
// without waiting.
TEST(MedicalHistoryPage, AJumpHighlightsAtOnceAndTheSpyRestsUntilItHasSettled) {
    zivazivu::testing::ManualClock clock;
    clock.install();
    HeldRecords loads;
    MedicalHistoryPageState page;
    page.start();
    loads.answer(0, record({}));
    QSignalSpy scroll(&page, &MedicalHistoryPageState::scrollRequested);
    const int documents = sectionIndex(RecordSectionId::documents);
    page.jumpTo(documents);
    EXPECT_EQ(page.active(), documents);
    ASSERT_EQ(scroll.size(), 1);
    EXPECT_EQ(scroll[0][0].toInt(), documents);

    // With these tops the spy would choose index 2, since 40 is the last one not below the line at
    // 96. As long as documents stays active, the pause is holding.
    const QVariantList passing{-300.0, -100.0, 40.0, 500.0};
    page.trackScroll(passing, 300, 3000);
    clock.advance(399ms);
    page.trackScroll(passing, 300, 3000);
    EXPECT_EQ(page.active(), documents) << "sections passed on the way are never highlighted";
    clock.advance(1ms);
    page.trackScroll(passing, 300, 3000);
    EXPECT_EQ(page.active(), 2) << "320 ms of scroll and 80 ms more, then the spy follows again";
}

// No load was started: a jump by name works before there is a record. "Labs" fails only by its
// capital letter, so the names are matched exactly, and the scroll is asked for once in three
// calls.
TEST(MedicalHistoryPage, ANoticeJumpsToItsSectionByName) {
    zivazivu::testing::ManualClock clock;
    clock.install();
    MedicalHistoryPageState page;
    QSignalSpy scroll(&page, &MedicalHistoryPageState::scrollRequested);
    page.jumpToName(u"labs"_s);
    EXPECT_EQ(page.active(), sectionIndex(RecordSectionId::labs));
    page.jumpToName(u"Labs"_s);
    page.jumpToName(u"nowhere"_s);
    EXPECT_EQ(scroll.size(), 1) << "a name of no section does nothing";
}

// There and back for every section also shows that no two share a name, because the way back could
// then find only one of them.
TEST(RecordSectionId, NamesAreTheNoticesSectionNames) {
    for (int i = 0; i < kRecordSectionCount; ++i)
        EXPECT_EQ(recordSectionNamed(recordSectionName(RecordSectionId(i))), RecordSectionId(i));
    EXPECT_EQ(recordSectionName(RecordSectionId::familyHistory), u"familyHistory"_s);
    EXPECT_FALSE(recordSectionNamed(u"familyhistory"_s));
}

} // namespace
