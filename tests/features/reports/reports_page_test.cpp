// The reports page's choices, generation, history and report menu.
#include "features/reports/report_test_data.h"
#include "features/reports/reports_local_store.h"
#include "features/reports/reports_page_state.h"
#include "l10n/current_locale.h"
#include "shell/fake_file_prompt.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "support/scoped_time_zone.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Drives the reports page from its choices through generation and saving to the history and the
// report menu. Each test builds a ReportsPageState over made-up sources, while the history goes to
// a temporary folder under the account that `account` names at that moment. Generating stores the
// record first and then asks where to save the file, so a failed or cancelled save leaves the
// record in place. FakeFilePrompt answers the save question, and a signal spy collects the notices
// shown to the user.
class ReportsPage : public ::testing::Test {
protected:
    ReportsPage() {
        clock.install();
        CurrentLocale::set(u"ro"_s, u"RO"_s);
        ReportsLocalStore::setPlace(folder.path(), [this] { return account; });
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
        record.symptoms = {
            symptom(u"durere de cap"_s, 6, u"după-amiaza"_s, localAt(2026, 12, 10, 16))};
    }
    // The callback handed to the store captures this fixture, so it has to be removed before the
    // fixture is gone.
    ~ReportsPage() override { ReportsLocalStore::setPlace({}, {}); }

    QStringList notices() const {
        QStringList texts;
        for (const QList<QVariant>& shown : notes)
            texts.append(shown.at(0).toString());
        return texts;
    }

    // Waits for the whole run, including the file question and the writing, so a test can check
    // notices and history right after it.
    void generate(ReportsPageState& page) {
        syncWait(page.generateNow(), std::chrono::seconds(60));
    }

    // Comes before the clock, whose start is computed in this zone: 21:30 in Bucharest in December
    // is 19:30 UTC.
    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{localAt(2026, 12, 13, 21, 30).toUTC()};
    QTemporaryDir folder;
    // Read through the callback at the time of use, so a test switches accounts by assigning it.
    // Empty means that nobody is signed in.
    std::optional<QString> account = u"uid-ana"_s;
    ReportRecordData record;
    FakeFilePrompt prompt;
    QSignalSpy notes{&AppNotice::instance(), &AppNotice::shown};
};

TEST_F(ReportsPage, StartsWithThirtyDaysAllSectionsAndPdf) {
    ReportsPageState page(record.sources());
    EXPECT_EQ(page.included(), ReportIncludeKeys::keys());
    EXPECT_TRUE(page.canGenerate());
    EXPECT_EQ(page.periodSummary(), u"30 zile");
    EXPECT_EQ(page.formatLabel(), u"PDF");
    EXPECT_EQ(page.stats().value(u"selectionValue"_s).toString(), u"7/7");
    // Building the page does not load the history; loadHistory() or a generation does.
    EXPECT_FALSE(page.historyLoaded());
}

TEST_F(ReportsPage, AllowsGeneratingOnlyWithSectionsAndAFullRange) {
    ReportsPageState page(record.sources());
    QSignalSpy picker(&page, &ReportsPageState::rangePickerRequested);
    // Without a range, the custom period asks for the picker and generation stays blocked until
    // both ends are set.
    page.choosePeriod(int(ReportPeriod::custom));
    EXPECT_EQ(picker.count(), 1);
    EXPECT_FALSE(page.canGenerate());
    EXPECT_EQ(page.periodSummary(), u"interval neales");
    // The ends are given in reverse, 10 December before 1 December. The page has to swap them, as
    // the summary below shows.
    page.setRange(QDate(2026, 12, 10).startOfDay(), QDate(2026, 12, 1).startOfDay());
    EXPECT_TRUE(page.canGenerate());
    EXPECT_EQ(page.periodSummary(), u"1 dec. 2026 – 10 dec. 2026");

    page.choosePeriod(int(ReportPeriod::today));
    page.choosePeriod(int(ReportPeriod::custom));
    EXPECT_EQ(picker.count(), 1) << "a full range is reused";
    EXPECT_EQ(page.rangeText(), u"1 dec. 2026 – 10 dec. 2026");

    page.toggleAll();
    EXPECT_TRUE(page.nothingIncluded());
    EXPECT_FALSE(page.canGenerate());
    EXPECT_EQ(page.contentSummary(), u"nimic selectat");
    // Calls the generation although canGenerate() is false: it must store nothing even when the
    // button's state is bypassed.
    generate(page);
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
    page.toggleAll();
    EXPECT_EQ(page.included(), ReportIncludeKeys::keys());
}

TEST_F(ReportsPage, MovesASectionSwitchedOnAgainToTheEnd) {
    ReportsPageState page(record.sources());
    page.toggleKey(u"documente"_s);
    page.toggleKey(u"documente"_s);
    EXPECT_EQ(page.included().last(), u"documente");
    // The summary lists the sections in their fixed order, so Documente comes first here although
    // included() now holds it last.
    EXPECT_TRUE(page.contentSummary().startsWith(u"7 secțiuni: Documente, Simptome"_s))
        << page.contentSummary().toStdString();
}

TEST_F(ReportsPage, KeepsTheReportWhenTheSaveIsCancelled) {
    ReportsPageState page(record.sources());
    page.chooseFormat(int(ReportFormat::text));
    page.toggleKey(u"documente"_s);
    page.toggleKey(u"documente"_s);
    // The prompt has no answer prepared, which counts as the user cancelling the save.
    generate(page);

    const std::vector<ReportRecord> kept = syncWait(ReportsLocalStore::list());
    ASSERT_EQ(kept.size(), 1u);
    const ReportRecord& made = kept.front();
    // The id is the generation time in milliseconds since 1970, which has 13 digits for a date in
    // 2026.
    EXPECT_EQ(made.id, QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_EQ(made.id.size(), 13);
    EXPECT_EQ(made.format, u"text");
    EXPECT_EQ(made.periodLabel, u"30 zile");
    // The stored labels follow the order of selection, so the section that was switched off and on
    // again is last.
    EXPECT_EQ(made.includedLabels.last(), u"Documente");
    EXPECT_TRUE(made.content.contains(u"durere de cap · intensitate 6/10"_s));
    ASSERT_TRUE(made.data);
    // The fixture selected no profile, so the record belongs to no one in particular.
    EXPECT_FALSE(made.profileId);

    ASSERT_EQ(prompt.requests.size(), 1);
    EXPECT_EQ(prompt.requests[0].patterns, QStringList{u"*.txt"_s});
    EXPECT_EQ(notices(), (QStringList{u"Se pregătește fișierul…"_s,
                                      u"Salvare anulată. Raportul rămâne în istoric."_s}));
    EXPECT_FALSE(page.generating());
    ASSERT_EQ(page.history().size(), 1);
    EXPECT_EQ(page.stats().value(u"count"_s).toString(), u"1");
    EXPECT_EQ(page.stats().value(u"latestValue"_s).toString(), u"13 dec.");
}

TEST_F(ReportsPage, SavesTheChosenFormatWhereTheUserChose) {
    ReportsPageState page(record.sources());
    page.chooseFormat(int(ReportFormat::archive));
    const QString path = prompt.folder.filePath(u"raport.zip"_s);
    prompt.answer = {QUrl::fromLocalFile(path)};
    generate(page);
    EXPECT_EQ(notices().last(), u"Salvat: "_s + path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A zip archive starts with the letters PK, which shows that the file has the chosen format
    // and not just its name.
    EXPECT_TRUE(saved.readAll().startsWith("PK"));
}

TEST_F(ReportsPage, AnUnwritablePlaceKeepsTheRecord) {
    ReportsPageState page(record.sources());
    page.chooseFormat(int(ReportFormat::text));
    // Saving does not create missing folders, so the write fails and the notice names the folder.
    const QString missing = prompt.folder.filePath(u"missing/folder"_s);
    prompt.answer = {QUrl::fromLocalFile(missing + u"/r.txt"_s)};
    generate(page);
    EXPECT_EQ(notices().last(), u"Folderul "_s + missing + u" nu există. Alege alt folder."_s)
        << "says why, so that the user saves elsewhere";
    EXPECT_EQ(syncWait(ReportsLocalStore::list()).size(), 1u);
}

TEST_F(ReportsPage, AFailedGenerationStoresNothing) {
    // With no account the store refuses the record, so the run ends before the file question is
    // asked.
    account.reset();
    ReportsPageState page(record.sources());
    generate(page);
    EXPECT_EQ(notices(), QStringList{u"Nu s-a putut genera raportul. Încearcă din nou."_s});
    EXPECT_TRUE(prompt.requests.isEmpty());
    EXPECT_FALSE(page.generating());
    // The account has to be back before the check: without one the list reads as empty whatever
    // was stored.
    account = u"uid-ana"_s;
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
}

TEST_F(ReportsPage, AHistoryThatCannotBeReadAfterStoringSaysSo) {
    ReportsPageState page(record.sources());
    // The record goes to Ana's file; the history read after it meets a
    // folder where the file should be.
    int asked = 0;
    const QString broken = *ReportsLocalStore::fileFor(u"uid-broken"_s);
    ASSERT_TRUE(QDir().mkpath(broken));
    // The first answer is used for the add and the later ones for the reading. This works as long
    // as the add asks for the account exactly once.
    ReportsLocalStore::setPlace(folder.path(),
                                [&asked] { return ++asked == 1 ? u"uid-ana"_s : u"uid-broken"_s; });
    generate(page);
    EXPECT_EQ(notices(), QStringList{u"Nu s-a putut genera raportul. Încearcă din nou."_s});
    EXPECT_TRUE(prompt.requests.isEmpty());
    EXPECT_FALSE(page.generating());
    // Also replaces the callback that refers to the local counter, before that counter goes out of
    // scope.
    ReportsLocalStore::setPlace(folder.path(), [] { return std::optional<QString>(u"uid-ana"_s); });
    EXPECT_EQ(syncWait(ReportsLocalStore::list()).size(), 1u) << "the record stays stored";
}

TEST_F(ReportsPage, MenuSavesCopiesAndDeletes) {
    ReportsPageState page(record.sources());
    page.chooseFormat(int(ReportFormat::text));
    generate(page);
    ASSERT_EQ(page.history().size(), 1);

    QSignalSpy menus(&page, &ReportsPageState::menuRequested);
    page.openReport(0);
    ASSERT_EQ(menus.count(), 1);
    const QVariantMap menu = page.menu();
    EXPECT_EQ(menu.value(u"name"_s).toString(), u"Raport · 30 zile");
    // The record was made as text, so the text action is the primary one, while PDF is still
    // offered as another format.
    const QVariantList actions = menu.value(u"actions"_s).toList();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[1].toMap().value(u"label"_s).toString(), u"Salvează Text");
    EXPECT_TRUE(actions[1].toMap().value(u"primary"_s).toBool());
    EXPECT_EQ(actions[0].toMap().value(u"label"_s).toString(), u"Salvează ca PDF");

    const QString content = syncWait(ReportsLocalStore::list()).front().content;
    page.copyOpen();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), content);
    EXPECT_EQ(notices().last(), u"Copiat în clipboard."_s);
    // Copying closes the menu, so the report has to be opened again before the next action.
    EXPECT_TRUE(page.menu().isEmpty());

    prompt.answer = {QUrl::fromLocalFile(prompt.folder.filePath(u"again.txt"_s))};
    page.openReport(0);
    page.saveOpen(int(ReportFormat::text));
    const QString again = u"Salvat: "_s + prompt.folder.filePath(u"again.txt"_s);
    // saveOpen() returns before the file is written, so the test keeps the event loop running
    // until the notice arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices().last() == again; }, 10000));

    QSignalSpy questions(&page, &ReportsPageState::deleteRequested);
    page.openReport(0);
    // This step just asks the question. The report is removed after confirmDelete(), which also
    // finishes later and is waited for.
    page.deleteOpen();
    ASSERT_EQ(questions.count(), 1);
    EXPECT_EQ(questions[0][0].toMap().value(u"title"_s).toString(), u"Ștergi raportul?");
    page.confirmDelete();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.history().isEmpty(); }, 5000));
    EXPECT_TRUE(syncWait(ReportsLocalStore::list()).empty());
}

TEST_F(ReportsPage, ShowsASecondAccountAnEmptyHistory) {
    {
        ReportsPageState page(record.sources());
        page.chooseFormat(int(ReportFormat::text));
        generate(page);
        EXPECT_EQ(page.history().size(), 1);
    }
    // The folder stays the same and the account changes, so an empty history shows that the
    // reports are kept apart by account.
    account = u"uid-mihai"_s;
    ReportsPageState page(record.sources());
    syncWait(page.loadHistory());
    // Loaded and empty is a state of its own, distinct from a history that has not been read yet.
    EXPECT_TRUE(page.historyLoaded());
    EXPECT_TRUE(page.history().isEmpty());
    EXPECT_EQ(page.stats().value(u"latestCaption"_s).toString(), u"niciunul încă");
}

} // namespace
