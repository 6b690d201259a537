// The symptom page's state: the save with its uploads kept across a failed
// try, and the history against saves, deletes and reloads that overlap.
#include "pages/symptoms_page_state.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "models/uploaded_media.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Every note bears the same time, so the tests tell notes apart by id and judge their order by
// position alone.
SymptomEntry note(qint64 id, const QString& name) {
    SymptomEntry entry;
    entry.id = id;
    entry.name = name;
    entry.createdAt = QDateTime(QDate(2026, 3, 28), QTime(10, 0), Qt::UTC);
    return entry;
}

// The bytes contain the name, so two photos differ in content too. The type is fixed to PNG; a
// test that needs another changes it afterwards.
PickedPayload photo(const char* name) {
    return {QByteArray("bytes of ") + name, QString::fromLatin1(name), u"image/png"_s};
}

// Answers after `delay` on the test's clock.
template <class T> QCoro::Task<T> after(std::chrono::milliseconds delay, T value) {
    // Without a delay the coroutine does not suspend, so a load is finished when the call returns
    // and the test can read the result at once.
    if (delay > 0s)
        co_await Clock::instance().sleep(delay);
    co_return value;
}

class SymptomsPageStateTest : public ::testing::Test {
protected:
    SymptomsPageStateTest() {
        // The tests compare the error messages as English text, so the language must not depend on
        // the machine.
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
        // The services are given by position: list, create, upload, remove, pick a photo, announce
        // a saved note.
        state.setServices({
            [this] { return after(listDelay, listAnswer); },
            [this](SymptomInput input) -> QCoro::Task<SymptomEntry> {
                sent.push_back(input);
                // Created notes count up from 1, well apart from the 50s and 60s that the tests
                // use for listed notes.
                co_return note(++lastId, input.name);
            },
            [this](PickedPayload payload) -> QCoro::Task<UploadedMedia> {
                // Noted before the failure below, so `uploaded` lists attempts and not successes.
                uploaded.append(payload.name);
                if (failUpload == payload.name) {
                    // Cleared before throwing, so the named photo fails once and the retry gets
                    // through.
                    failUpload.clear();
                    throw HttpFailure(HttpFailure::Kind::ReceiveTimeout, u"slow"_s);
                }
                UploadedMedia media;
                // The id comes from the number of attempts, so a failed one leaves a gap: a.png
                // gets 101, b.png fails as the second attempt and gets 103 on the retry.
                media.id = 100 + uploaded.size();
                co_return media;
            },
            [this](qint64 id) -> QCoro::Task<void> {
                co_await Clock::instance().sleep(removeDelay);
                removed.append(id);
            },
            []() -> QCoro::Task<std::optional<PickedPayload>> { co_return std::nullopt; },
            [this](const SymptomEntry& saved) { announced.append(saved.id); },
        });
    }

    // Reads the ids from the cards the model hands out, in their order, and so checks what the
    // page is given and not an inner list.
    QList<qint64> historyIds() {
        QList<qint64> ids;
        for (const QVariant& card : state.history()->views())
            ids.append(card.toMap().value(u"id"_s).toLongLong());
        return ids;
    }

    // Declared before the state, so that the clock is still there while the state is destroyed.
    zivazivu::testing::ManualClock clock;
    SymptomsPageState state;
    // Answer and delay are copied when a load is called. A test may change both for the next load
    // without touching one already under way.
    std::vector<SymptomEntry> listAnswer;
    std::chrono::milliseconds listDelay{0};
    std::chrono::milliseconds removeDelay{0};
    std::vector<SymptomInput> sent;
    QStringList uploaded;
    QString failUpload;
    QList<qint64> removed;
    QList<qint64> announced;
    qint64 lastId = 0;
};

TEST_F(SymptomsPageStateTest, AFailedUploadKeepsTheFormAndTheRetrySendsOnlyWhatIsMissing) {
    state.setName(u"  Durere de cap "_s);
    state.setIntensity(7);
    // Four are offered and three kept; the limit cuts the end of the list, so d.png is never
    // uploaded.
    state.addPhotos({photo("a.png"), photo("b.png"), photo("c.png"), photo("d.png")});
    EXPECT_EQ(state.photos().size(), 3);
    failUpload = u"b.png"_s;
    state.save();
    // Uploads run one after the other and stop at the first failure: c.png is not tried, and no
    // note is sent without its photos.
    EXPECT_EQ(uploaded, (QStringList{u"a.png"_s, u"b.png"_s}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(state.saveError(), u"no connection to the server"_s);
    EXPECT_FALSE(state.saving());
    EXPECT_EQ(state.name(), u"  Durere de cap "_s);
    EXPECT_EQ(state.intensity(), QVariant(7));
    EXPECT_EQ(state.photos().size(), 3);

    // Attached only after the failed try, so the single signal counted below belongs to the second
    // save.
    QSignalSpy saved(&state, &SymptomsPageState::saved);
    state.save();
    // The retry starts at b.png, because a.png keeps the id from its first upload; the ids sent
    // are therefore 101, 103 and 104.
    EXPECT_EQ(uploaded, (QStringList{u"a.png"_s, u"b.png"_s, u"b.png"_s, u"c.png"_s}));
    ASSERT_EQ(sent.size(), 1u);
    // The name is trimmed only in what is sent; after the failure the form still showed the blanks
    // as typed.
    EXPECT_EQ(sent[0].name, u"Durere de cap"_s);
    EXPECT_EQ(sent[0].severity, 7);
    EXPECT_EQ(sent[0].photoIds, (std::vector<qint64>{101, 103, 104}));
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(announced, (QList<qint64>{1}));
    EXPECT_TRUE(state.name().isEmpty());
    EXPECT_TRUE(state.photos().isEmpty());
    // An invalid QVariant means that no intensity is chosen, which is different from an intensity
    // of 0.
    EXPECT_FALSE(state.intensity().isValid());
    EXPECT_TRUE(state.saveError().isEmpty());
}

TEST_F(SymptomsPageStateTest, TheRoutesPickedImagesBecomeThePhotos) {
    const auto files = [](std::initializer_list<PickedPayload> payloads) {
        QVariantList list;
        for (const PickedPayload& payload : payloads)
            list.append(QVariant::fromValue(payload));
        return QVariant(list);
    };
    PickedPayload pdf = photo("trimitere.pdf");
    pdf.mimeType = u"application/pdf"_s;
    const struct {
        const char* name;
        QVariant arguments;
        int photos;
    } cases[] = {
        {"four images: the first three",
         files({photo("a.png"), photo("b.png"), photo("c.png"), photo("d.png")}), 3},
        {"a PDF and two images: the images", files({pdf, photo("a.png"), photo("b.png")}), 2},
        {"a number: nothing", QVariant(7), 0},
        {"a list that is not of files: nothing", QVariant(QVariantList{photo("a.png").name}), 0},
        {"none: nothing", QVariant(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, as photos taken from one case would otherwise count towards
        // the limit of three in the next. It needs no services, since nothing is loaded or saved.
        SymptomsPageState fresh;
        fresh.takeArguments(c.arguments);
        EXPECT_EQ(fresh.photos().size(), c.photos);
    }
}

TEST_F(SymptomsPageStateTest, ARemovedPhotoIsNotSentAfterAFailedSave) {
    state.setName(u"Eczemă"_s);
    state.addPhotos({photo("a.png"), photo("b.png")});
    failUpload = u"b.png"_s;
    state.save();
    // a.png was already uploaded as 101 when b.png failed. Removing it must drop that kept id too,
    // so the second save sends 103 alone.
    state.removePhoto(0);
    state.save();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].photoIds, (std::vector<qint64>{103}));
}

TEST_F(SymptomsPageStateTest, ABlankNameCannotBeSaved) {
    state.setName(u"   "_s);
    EXPECT_FALSE(state.canSave());
    state.save();
    EXPECT_TRUE(sent.empty());
    state.setName(u"T"_s);
    EXPECT_TRUE(state.canSave());
}

TEST_F(SymptomsPageStateTest, AHistoryLoadEndingAfterASaveKeepsTheSavedNoteFirst) {
    listAnswer = {note(50, u"Tuse"_s), note(51, u"Febră"_s)};
    // The load is still waiting when the save ends, so the history first holds the saved note 1
    // alone. The answer a second later does not know that note, and must be merged behind it
    // instead of replacing it.
    listDelay = 1s;
    state.load();
    state.setName(u"Greață"_s);
    state.save();
    EXPECT_EQ(historyIds(), (QList<qint64>{1}));
    clock.advance(1s);
    EXPECT_EQ(state.historyState(), SymptomsPageState::History::Ready);
    EXPECT_EQ(historyIds(), (QList<qint64>{1, 50, 51}));
}

TEST_F(SymptomsPageStateTest, OfOverlappingLoadsTheLatestRequestWins) {
    listAnswer = {note(50, u"Tuse"_s)};
    // The first request is due after 2 s and the second after 1 s, so the newer answer arrives
    // first. When the older one comes at 2 s, its note 50 must be dropped.
    listDelay = 2s;
    state.load();
    listAnswer = {note(60, u"Febră"_s)};
    listDelay = 1s;
    state.load();
    clock.advance(1s);
    EXPECT_EQ(historyIds(), (QList<qint64>{60}));
    clock.advance(1s);
    EXPECT_EQ(historyIds(), (QList<qint64>{60}));
}

TEST_F(SymptomsPageStateTest, ADeleteDuringAReloadRemovesTheNoteByIdNotByPosition) {
    listAnswer = {note(50, u"Tuse"_s), note(51, u"Febră"_s), note(52, u"Cefalee"_s)};
    state.load();
    ASSERT_EQ(historyIds(), (QList<qint64>{50, 51, 52}));
    // The delete ends after 1 s and the reload after 2 s. The late answer still contains 51, so
    // the state must remember the deleted id beyond the end of the delete; what is left is 52 and
    // 50 in the new order.
    removeDelay = 1s;
    state.remove(51);
    // The server answers the reload in another order, the deleted note
    // still among them.
    listAnswer = {note(52, u"Cefalee"_s), note(51, u"Febră"_s), note(50, u"Tuse"_s)};
    listDelay = 2s;
    state.load();
    clock.advance(1s);
    EXPECT_EQ(removed, (QList<qint64>{51}));
    clock.advance(1s);
    EXPECT_EQ(historyIds(), (QList<qint64>{52, 50}));
}

// A history that did not load is no history without notes: no counts.
TEST_F(SymptomsPageStateTest, AFailedLoadShowsTheErrorStateAndNoFigures) {
    state.setServices({
        []() -> QCoro::Task<std::vector<SymptomEntry>> {
            throw HttpFailure(HttpFailure::Kind::ConnectionError, u"refused"_s);
            // Never reached, but a co_return is what makes the lambda a coroutine. Without it the
            // exception would leave the call itself instead of being thrown where the task is
            // awaited.
            co_return std::vector<SymptomEntry>{};
        },
        {},
        {},
        {},
        {},
        {},
    });
    state.load();
    EXPECT_EQ(state.historyState(), SymptomsPageState::History::Failed);
    EXPECT_EQ(state.loadError(), u"no connection to the server"_s);
    EXPECT_TRUE(state.history()->views().isEmpty());
    // The map holds the failed mark and nothing else, so the page cannot show zeros as if the
    // history were empty.
    EXPECT_EQ(state.stats(), (QVariantMap{{u"failed"_s, true}}));
}

// Rows are known by their note (and photos by their payload): an open, a
// correction, a delete or another photo touches only its own row, so that
// the other cards keep their delegates.
TEST_F(SymptomsPageStateTest, AChangeOfOneNoteOrPhotoTouchesOnlyItsRow) {
    listAnswer = {note(3, u"Cefalee"_s), note(2, u"Febră"_s), note(1, u"Tuse"_s)};
    state.load();
    KeyedListModel& rows = *state.history();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.data(rows.index(1), KeyedListModel::KeyRole), u"symptom-2"_s);

    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedRows(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    // Takes the row from each signal's first argument, the top left index, and empties the spy, so
    // each call reports only the changes since the one before.
    const auto changedRows = [&] {
        QList<int> out;
        for (const QList<QVariant>& signal : changed)
            out.append(signal.at(0).toModelIndex().row());
        changed.clear();
        return out;
    };
    // The argument is the note's id, not its row: note 2 stands in row 1 of the order 3, 2, 1.
    state.toggle(2);
    EXPECT_EQ(changedRows(), (QList<int>{1}));
    EXPECT_TRUE(rows.at(1).value(u"expanded"_s).toBool());

    // The same id with another name: the row is found by the id and updated in place, with no
    // removal and insertion.
    SymptomEntry corrected = note(3, u"Amețeală"_s);
    state.replaceNote(QVariant::fromValue(corrected));
    EXPECT_EQ(changedRows(), (QList<int>{0}));

    removeDelay = 1s;
    state.remove(2);
    clock.advance(1s);
    ASSERT_EQ(removedRows.size(), 1);
    // The arguments of rowsRemoved are parent, first and last, so argument 1 is the first row
    // removed.
    EXPECT_EQ(removedRows.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(changedRows().isEmpty());
    EXPECT_EQ(historyIds(), (QList<qint64>{3, 1}));

    KeyedListModel& photos = *state.photoRows();
    state.addPhotos({photo("a.png")});
    const QVariant firstKey = photos.data(photos.index(0), KeyedListModel::KeyRole);
    // Both spies start after a.png is in, so the one insertion they count is b.png, at row 1.
    QSignalSpy photosInserted(&photos, &QAbstractItemModel::rowsInserted);
    QSignalSpy photosChanged(&photos, &QAbstractItemModel::dataChanged);
    state.addPhotos({photo("b.png")});
    ASSERT_EQ(photosInserted.size(), 1);
    EXPECT_EQ(photosInserted.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(photosChanged.isEmpty());
    EXPECT_EQ(photos.data(photos.index(0), KeyedListModel::KeyRole), firstKey);

    // These two have watched the history since it was loaded, so they cover the toggle, the
    // correction and the delete together; the photos are in a model of their own.
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_TRUE(inserted.isEmpty());
}

} // namespace
