// The export screen's actions with the server, the renderer and the save
// dialog played by the test.
#include "features/export/export_screen_state.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "shell/fake_file_prompt.h"
#include "state/app_notice.h"
#include "state/shared_completion.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// The expiry is fixed at 10:00 UTC on 10 January 2027, which the subtitle checks rely on. The
// address ends in the id, so link 99 gets .../s/99.
ShareLink linkOf(qint64 id, std::optional<QString> label, qint64 views, bool active = true) {
    ShareLink link;
    link.id = id;
    link.url = u"http://127.0.0.1:9/s/"_s + QString::number(id);
    link.label = std::move(label);
    link.expiresAt = QDateTime(QDate(2027, 1, 10), QTime(10, 0), Qt::UTC);
    link.views = views;
    link.active = active;
    return link;
}

// The summary, once the test lets it answer.
QCoro::Task<IpsDocument> heldIps(std::shared_ptr<SharedCompletion> answered) {
    // The shared pointer is taken by value, so the coroutine's frame keeps the completion alive
    // while it is suspended here, even after the caller has dropped its own copy.
    co_await answered->wait();
    const QByteArray text = R"({"resourceType":"Bundle"})";
    co_return IpsDocument{text, boost::json::parse(text.toStdString()).as_object()};
}

// One call to the save service, kept so that a test can compare the name, content and type it was
// given.
struct Saved {
    QString name;
    QByteArray bytes;
    QString type;
};

// What the screen asked of its services, and what they answer.
struct Script {
    // The services below capture this object by pointer and read its fields when they are called.
    // A test can therefore change a flag between two actions of the same screen, but the script
    // must outlive every state built from it.
    std::vector<ShareLink> listed;
    bool listFails = false;
    QByteArray ipsText = R"({"resourceType":"Bundle","n":1.50})";
    bool ipsFails = false;
    bool cancelSave = false;
    std::vector<Saved> saved;
    std::vector<std::pair<int, std::optional<QString>>> created;
    std::optional<QString> createdUrl;
    std::vector<qint64> revoked;
    bool revokeFails = false;

    ExportServices services() {
        return {
            [this]() -> QCoro::Task<IpsDocument> {
                if (ipsFails)
                    throw HttpFailure(HttpFailure::Kind::ConnectionError, u"down"_s);
                // The text and the parsed bundle come from the same string, so a test can tell
                // which of the two an action used: 1.50 keeps its last zero only in the text.
                co_return IpsDocument{ipsText,
                                      boost::json::parse(ipsText.toStdString()).as_object()};
            },
            [](boost::json::object bundle, QDateTime) -> QCoro::Task<QByteArray> {
                // Stands for the renderer: the count of the bundle's top-level members follows the
                // marker, so the default summary with its two members gives "%PDF 2".
                co_return QByteArray("%PDF ") + QByteArray::number(bundle.size());
            },
            [this](QString name, QByteArray bytes, QString type) -> QCoro::Task<FileSaveResult> {
                // A cancelled dialog gives no path and sets the second field; it returns before
                // the call is recorded, so saved stays empty.
                if (cancelSave)
                    co_return FileSaveResult{std::nullopt, true};
                saved.push_back({name, bytes, type});
                co_return FileSaveResult{u"/tmp/"_s + name, false};
            },
            [this]() -> QCoro::Task<std::vector<ShareLink>> {
                if (listFails)
                    throw HttpFailure(HttpFailure::Kind::BadResponse, u"500"_s);
                co_return listed;
            },
            [this](int days, std::optional<QString> label) -> QCoro::Task<ShareLink> {
                created.emplace_back(days, label);
                // Created links have id 99, apart from the small ids the tests list, so a row with
                // 99 can only come from this answer. createdUrl replaces the address when a test
                // sets it.
                ShareLink link = linkOf(99, label, 0);
                link.url = createdUrl.value_or(link.url);
                co_return link;
            },
            [this](qint64 id) -> QCoro::Task<void> {
                // Throws before recording, so revoked holds only the ids whose revocation
                // succeeded.
                if (revokeFails)
                    throw HttpFailure(HttpFailure::Kind::BadResponse, u"500"_s);
                revoked.push_back(id);
                co_return;
            },
            [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 30)); },
        };
    }
};

class ExportScreenTest : public ::testing::Test {
protected:
    // The locale is shared by the whole process. English is set because the tests compare literal
    // texts such as "Jan 10, 2027", and the destructor puts Romanian back for the tests that run
    // afterwards.
    ExportScreenTest() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~ExportScreenTest() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // Waits up to five seconds for the running action to end. It returns at once when nothing is
    // running, so it relies on an action setting its busy key before its call returns. A failed
    // ASSERT here leaves only this helper, and the test goes on.
    void idle(const ExportScreenState& state) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return state.busyKey().isEmpty(); }, 5000));
    }

    // The services with the real save, answered by the test's dialog.
    ExportServices throughTheDialog() {
        // Only the save is replaced; the summary, the renderer and the clock still come from the
        // script, so file names and contents stay predictable.
        ExportServices services = script.services();
        services.save = &saveBytes;
        return services;
    }

    QVariantMap linkAt(const ExportScreenState& state, int i) {
        return state.links().at(i).toMap();
    }

    // A fixture member is destroyed after the test body has returned, so the script outlives the
    // screen states the tests create as locals.
    Script script;
    // Listens to the application-wide notice object from the start of each test. In a recorded
    // notice, argument 0 is the text and argument 1 the tone.
    QSignalSpy notices{&AppNotice::instance(), &AppNotice::shown};
};

TEST_F(ExportScreenTest, OnlyActiveLinksAreListedInTheServersOrder) {
    // Link 2 is inactive, so three links give two rows: link 1 at index 0 and link 3 at index 1.
    script.listed = {linkOf(1, u"Dr. Dobre"_s, 1), linkOf(2, std::nullopt, 0, false),
                     linkOf(3, std::nullopt, 2)};
    ExportScreenState state(script.services());
    state.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.links().size() == 2; }, 5000));
    EXPECT_EQ(linkAt(state, 0).value(u"title"_s), u"Dr. Dobre"_s);
    EXPECT_EQ(linkAt(state, 0).value(u"subtitle"_s), u"valid until Jan 10, 2027 · 1 opening"_s);
    // A labelled link is named in the confirmation through the extra phrase; for one without a
    // label, below, that phrase is empty.
    EXPECT_EQ(linkAt(state, 0).value(u"confirmText"_s),
              T()->slcLinkulNuVaMaiFunctiona(T()->slcPentruP1(u"Dr. Dobre"_s)));
    EXPECT_EQ(linkAt(state, 1).value(u"title"_s), T()->esLinkPentruMedic());
    EXPECT_EQ(linkAt(state, 1).value(u"subtitle"_s), u"valid until Jan 10, 2027 · 2 openings"_s);
    EXPECT_EQ(linkAt(state, 1).value(u"confirmText"_s), T()->slcLinkulNuVaMaiFunctiona(QString()));
    EXPECT_FALSE(state.linksFailed());
}

TEST_F(ExportScreenTest, AFailedLoadSaysSoInsteadOfClaimingNoLinks) {
    script.listFails = true;
    ExportScreenState state(script.services());
    state.load();
    // The failure is shown through the state's own flag, which is why no notice is expected here,
    // unlike for a failed save or revoke.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.linksFailed(); }, 5000));
    EXPECT_TRUE(state.links().isEmpty());
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(ExportScreenTest, BothFilesCarryTheDateAndTheJsonKeepsTheServersNumbers) {
    ExportScreenState state(script.services());
    state.saveJson();
    // The first action must have ended before the next starts, since a busy screen ignores further
    // ones.
    idle(state);
    state.savePdf();
    idle(state);
    ASSERT_EQ(script.saved.size(), 2u);
    // The date comes from the script's clock, 15 December 2026, written as 20261215.
    EXPECT_EQ(script.saved[0].name, u"zivazivu-ips-20261215.json"_s);
    EXPECT_EQ(script.saved[0].type, u"application/fhir+json"_s);
    // Re-indented from the server's text: writing out the parsed bundle would not keep 1.50.
    EXPECT_EQ(script.saved[0].bytes,
              QByteArray("{\n  \"resourceType\": \"Bundle\",\n  \"n\": 1.50\n}"));
    EXPECT_EQ(script.saved[1].name, u"zivazivu-sumar-20261215.pdf"_s);
    EXPECT_EQ(script.saved[1].type, u"application/pdf"_s);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->savedPath(u"/tmp/zivazivu-ips-20261215.json"_s));
}

TEST_F(ExportScreenTest, ACancelledSaveSaysNothingAndAFailedRequestSavesNothing) {
    script.cancelSave = true;
    ExportScreenState state(script.services());
    state.savePdf();
    idle(state);
    EXPECT_TRUE(notices.isEmpty());
    // The cancelled save left no notice, so the single one expected below must come from this
    // failed request.
    script.ipsFails = true;
    state.saveJson();
    idle(state);
    EXPECT_TRUE(script.saved.empty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->esNuAmReusitIncearcaDin());
}

// Through the real save: the dialog proposes the file's name, a path typed
// there is written and named in the notice, and a place that cannot be
// written says why, as an error, with nothing claimed saved.
TEST_F(ExportScreenTest, TheNoticeNamesTheWrittenFileOrSaysWhyNothingWasWritten) {
    zivazivu::testing::FakeFilePrompt prompt;
    ExportScreenState state(throughTheDialog());

    const QString typed = prompt.folder.filePath(u"pentru-dr-dobre.json"_s);
    // The dialog's answer is read when the action runs, so it has to be set before each save.
    prompt.answer = {QUrl::fromLocalFile(typed)};
    state.saveJson();
    idle(state);
    ASSERT_EQ(prompt.requests.size(), 1);
    EXPECT_EQ(prompt.requests[0].saveAs.fileName(), u"zivazivu-ips-20261215.json"_s);
    QFile written(typed);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("{\n  \"resourceType\": \"Bundle\""));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->savedPath(typed));
    EXPECT_EQ(notices.at(0).at(1).toInt(), static_cast<int>(AppNotice::Tone::Neutral));

    // This folder is never created. The notice must name the folder rather than the file inside
    // it, and the save must not create it on the way.
    const QString missing = prompt.folder.filePath(u"nu-exista"_s);
    prompt.answer = {QUrl::fromLocalFile(missing + u"/sumar.pdf"_s)};
    state.savePdf();
    idle(state);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.at(1).at(0).toString(), T()->saveFolderMissing(missing));
    EXPECT_EQ(notices.at(1).at(1).toInt(), static_cast<int>(AppNotice::Tone::Error));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ExportScreenTest, AnExportedFileIsTheOwnersAloneAlsoWhereItReplacesAnother) {
    zivazivu::testing::FakeFilePrompt prompt;
    ExportScreenState state(throughTheDialog());
    const QString fresh = prompt.folder.filePath(u"sumar.pdf"_s);
    const QString shared = prompt.folder.filePath(u"comun.json"_s);
    {
        // Creates the file that will be replaced, readable by group and others and writable by
        // group. A save that merely kept the old file's permissions would leave those bits set.
        QFile existing(shared);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        ASSERT_TRUE(existing.setPermissions(existing.permissions() | QFile::ReadGroup |
                                            QFile::ReadOther | QFile::WriteGroup));
    }
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    // Two masks are checked because Qt can also report the current user's own bits, which belong
    // to neither group. The owner must have read and write; no bit of group or others may remain.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    prompt.answer = {QUrl::fromLocalFile(fresh)};
    state.savePdf();
    idle(state);
    prompt.answer = {QUrl::fromLocalFile(shared)};
    state.saveJson();
    idle(state);
    for (const QString& path : {fresh, shared}) {
        const QFile::Permissions permissions = QFile::permissions(path);
        EXPECT_EQ(permissions & owner, owner) << path.toStdString();
        EXPECT_EQ(permissions & others, QFile::Permissions()) << path.toStdString();
    }
}

TEST_F(ExportScreenTest, ANewLinkGoesFirstAndTheActionStaysBusyUntilItsDialogCloses) {
    script.listed = {linkOf(1, u"Dr. Dobre"_s, 1)};
    ExportScreenState state(script.services());
    state.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.links().size() == 1; }, 5000));
    QSignalSpy ready(&state, &ExportScreenState::linkReady);
    // Three spaces count as no label: the service must receive an empty optional, not the blanks.
    state.createLink(7, u"   "_s);
    // Waits for the signal instead of calling idle, because the action stays busy until
    // linkDialogClosed and idle would run into its timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.size() == 1; }, 5000));
    ASSERT_EQ(script.created.size(), 1u);
    EXPECT_EQ(script.created[0].first, 7);
    EXPECT_FALSE(script.created[0].second.has_value());
    EXPECT_EQ(state.busyKey(), u"share"_s);
    // The list is not loaded again: the script still lists only link 1, so row 99 comes from the
    // answer to the creation.
    EXPECT_EQ(linkAt(state, 0).value(u"id"_s).toLongLong(), 99);
    EXPECT_EQ(ready.at(0).at(0).toMap().value(u"url"_s), u"http://127.0.0.1:9/s/99"_s);
    // Nothing else runs meanwhile.
    state.savePdf();
    EXPECT_TRUE(script.saved.empty());
    state.linkDialogClosed();
    idle(state);
    EXPECT_EQ(state.links().size(), 2);
}

// The settings name the share links' hosts; the stand-ins' is 127.0.0.1.
TEST_F(ExportScreenTest, ALinkToAnUnknownHostIsNeitherShownNorCopied) {
    // A known text on the clipboard, so that a refused copy can be told from one that wrote
    // something.
    QGuiApplication::clipboard()->setText(u"before"_s);
    ExportScreenState state(script.services());
    QSignalSpy ready(&state, &ExportScreenState::linkReady);
    for (const QString& url :
         {u"https://elsewhere.example.org/s/99"_s, u"http://127.0.0.1.elsewhere.test/s/99"_s,
          u"https://trusted@elsewhere.example.org/s/99"_s}) {
        script.createdUrl = url;
        // The spy collects over the whole test, so it is emptied for each address to let the count
        // of one hold in every round.
        notices.clear();
        state.createLink(7, QString());
        // No dialog opens for a refused link, so the action ends by itself, without
        // linkDialogClosed.
        idle(state);
        EXPECT_TRUE(ready.isEmpty()) << url.toStdString();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.at(0).at(0).toString(), T()->esLinkSpreOAdresaNecunoscuta());
        EXPECT_EQ(notices.at(0).at(1).toInt(), static_cast<int>(AppNotice::Tone::Error));
        EXPECT_EQ(linkAt(state, 0).value(u"url"_s).toString(), QString()) << url.toStdString();
        state.copy(url);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    }
    // The list keeps the link, so that it can still be revoked.
    EXPECT_EQ(state.links().size(), 3);
}

TEST_F(ExportScreenTest, ARevokedLinkLeavesTheListAndAFailedRevokeKeepsIt) {
    script.listed = {linkOf(1, std::nullopt, 0), linkOf(3, std::nullopt, 0)};
    ExportScreenState state(script.services());
    state.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.links().size() == 2; }, 5000));
    script.revokeFails = true;
    state.revoke(3);
    idle(state);
    EXPECT_EQ(state.links().size(), 2);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->esNuAmReusitIncearcaDin());
    script.revokeFails = false;
    state.revoke(3);
    idle(state);
    ASSERT_EQ(state.links().size(), 1);
    EXPECT_EQ(linkAt(state, 0).value(u"id"_s).toLongLong(), 1);
    // Only the second attempt is recorded, since the first threw before reaching the list.
    EXPECT_EQ(script.revoked, std::vector<qint64>{3});
}

TEST_F(ExportScreenTest, AScreenClosedWhileTheSummaryTravelsSavesNothing) {
    using Save = void (ExportScreenState::*)();
    // Both saves wait for the summary first, so the same steps are run for each through a pointer
    // to the method.
    for (const Save save : {&ExportScreenState::savePdf, &ExportScreenState::saveJson}) {
        auto answered = std::make_shared<SharedCompletion>();
        ExportServices services = script.services();
        // Replaces the immediate answer with one that waits until the test completes it.
        services.ips = [answered] { return heldIps(answered); };
        auto state = std::make_unique<ExportScreenState>(std::move(services));
        (state.get()->*save)();
        // Shows that the action has started and is waiting; otherwise destroying the state would
        // prove nothing.
        ASSERT_FALSE(state->busyKey().isEmpty());
        // The order matters: the screen goes first, then the summary arrives, and the event loop
        // runs so that a continuation still queued would have its chance to save or give a notice
        // before the checks.
        state.reset();
        answered->complete();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(script.saved.empty());
    EXPECT_TRUE(notices.isEmpty());
}

} // namespace
