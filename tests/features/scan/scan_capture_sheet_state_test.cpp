// The scan's capture sheet against a fake picker, uploader and AI server:
// the photo limit, the kinds the photos may be read as, and what a scan
// leaves behind when it fails.
#include "features/scan/scan_capture_sheet_state.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <deque>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Runs the capture sheet through scripted services and checks what it sends, says and keeps. The
// fixture holds both the script (`quota`, `picks`, `scanStatus`) and the record of what the sheet
// asked for, so a test sets the script first, then calls `open()` and acts. The fakes await
// nothing and a `QCoro::Task` starts at once, so adding and choosing are over when the call
// returns and the results can be read without an event loop.
PickedPayload photo(const char* name, const char* mime = "image/jpeg") {
    return {QByteArray("bytes of ") + name, QString::fromLatin1(name), QString::fromLatin1(mime)};
}

class ScanCaptureTest : public ::testing::Test {
protected:
    // The expected sentences are written out in English, so the locale must be set before a sheet
    // is made.
    ScanCaptureTest() { CurrentLocale::set(QLocale(u"en"_s)); }

    ScanCaptureSheetState::Services services() {
        return {[this]() -> QCoro::Task<ScanQuota> {
                    // A missing quota stands for a failed request, not for an answer without a
                    // limit; the latter is a `ScanQuota` whose second member is empty.
                    if (!quota)
                        throw std::runtime_error("no quota");
                    co_return *quota;
                },
                [this]() -> QCoro::Task<std::optional<PickedPayload>> {
                    if (picks.empty())
                        co_return std::nullopt;
                    PickedPayload next = picks.front();
                    picks.pop_front();
                    co_return next;
                },
                [this](QByteArray bytes, QString name, QString mime,
                       std::optional<QString> purpose) -> QCoro::Task<UploadedMedia> {
                    uploads.push_back({bytes, name, mime, purpose.value_or(QString())});
                    // Read while the upload is being asked for, since the text is empty again once
                    // the scan is over.
                    progressAtUpload.push_back(sheet->progress());
                    UploadedMedia media;
                    // The upload is recorded first, so the first photo gets 501 and the second
                    // 502.
                    media.id = 500 + qint64(uploads.size());
                    co_return media;
                },
                [this](std::vector<qint64> ids,
                       std::optional<qint64> profile) -> QCoro::Task<ScanExtraction> {
                    scanned.push_back(ids);
                    progressAtScan = sheet->progress();
                    EXPECT_EQ(profile, std::nullopt);
                    // 429 gives the exception that carries its own sentence, another code but 200
                    // gives a plain HTTP failure, and 200 gives extraction 77.
                    if (scanStatus == 429)
                        throw ScanQuotaException(T()->asaAiFolositToateScanarileDin());
                    if (scanStatus != 200)
                        throw HttpFailure(HttpFailure::Kind::BadResponse, u"down"_s);
                    ScanExtraction extraction;
                    extraction.id = 77;
                    co_return extraction;
                }};
    }

    // The member is set before `open()` runs because the upload and scan fakes read it. A second
    // call destroys the earlier sheet, so an older reference must not be used.
    ScanCaptureSheetState& open() {
        sheet = std::make_unique<ScanCaptureSheetState>(services());
        sheet->open();
        return *sheet;
    }

    void add(ScanCaptureSheetState& s, int n) {
        for (int i = 0; i < n; ++i) {
            picks.push_back(photo("box.jpg"));
            s.add();
        }
    }

    // A kind that is not shown gives an empty map, whose `enabled` reads as false.
    QVariantMap tile(const QString& kind) const {
        for (const QVariant& t : sheet->kinds())
            if (t.toMap().value(u"kind"_s) == kind)
                return t.toMap();
        return {};
    }

    struct Upload {
        QByteArray bytes;
        QString name;
        QString mime;
        QString purpose;
    };

    std::optional<ScanQuota> quota;
    std::deque<PickedPayload> picks;
    std::vector<Upload> uploads;
    std::vector<QString> progressAtUpload;
    QString progressAtScan;
    std::vector<std::vector<qint64>> scanned;
    int scanStatus = 200;
    std::unique_ptr<ScanCaptureSheetState> sheet;
};

} // namespace

TEST_F(ScanCaptureTest, ThePhotoLimitIsTheQuotasOrFive) {
    // The second quota has 2 of 30 scans used, hence 28 left, and allows 3 photos; with no upper
    // number of scans there is no line to show.
    const struct {
        const char* name;
        std::optional<ScanQuota> quota;
        int limit;
        QString line;
    } cases[] = {
        {"no quota", std::nullopt, 5, QString()},
        {"three a scan", ScanQuota{2, 30, 3}, 3, u"You have 28 of 30 scans left in this period."_s},
        {"no limit", ScanQuota{40, std::nullopt, 5}, 5, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quota = c.quota;
        ScanCaptureSheetState& s = open();
        EXPECT_EQ(s.quotaLine(), c.line);
        add(s, c.limit);
        EXPECT_EQ(s.photoCount(), c.limit);
        EXPECT_EQ(s.error(), QString());
        // This pick must still be queued afterwards, which shows the picker was never asked for
        // it.
        picks.push_back(photo("one-more.jpg"));
        s.add();
        EXPECT_EQ(s.photoCount(), c.limit);
        EXPECT_EQ(s.error(), T()->scsCelMultPoze(QString::number(c.limit)));
        EXPECT_EQ(picks.size(), 1u) << "the picker is not opened past the limit";
        // Otherwise the next case's first `add()` would take this leftover instead of its own
        // pick.
        picks.clear();
    }
}

TEST_F(ScanCaptureTest, AFileThatIsNoImageIsNotAdded) {
    ScanCaptureSheetState& s = open();
    picks.push_back(photo("raport.pdf", "application/pdf"));
    s.add();
    EXPECT_EQ(s.photoCount(), 0);
    EXPECT_EQ(s.error(), u"Choose an image (jpg/png)."_s);
    // An upper-case type counts as an image too, and the successful pick clears the earlier error.
    picks.push_back(photo("box.PNG", "IMAGE/PNG"));
    s.add();
    EXPECT_EQ(s.photoCount(), 1);
    EXPECT_EQ(s.error(), QString());
    s.add();
    EXPECT_EQ(s.photoCount(), 1) << "a cancelled pick changes nothing";
}

TEST_F(ScanCaptureTest, AScanUploadsEachPhotoInTurnThenReadsThemOnce) {
    ScanCaptureSheetState& s = open();
    picks = {photo("a.jpg"), photo("b.png", "image/png")};
    s.add();
    s.add();
    QSignalSpy scannedSpy(&s, &ScanCaptureSheetState::scanned);
    s.choose(u"unsure"_s);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].name, u"a.jpg"_s);
    EXPECT_EQ(uploads[1].mime, u"image/png"_s);
    EXPECT_EQ(uploads[1].purpose, u"scan"_s);
    EXPECT_EQ(progressAtUpload,
              (std::vector<QString>{u"Uploading photo 1 of 2…"_s, u"Uploading photo 2 of 2…"_s}));
    EXPECT_EQ(progressAtScan, u"Reading the products…"_s);
    // One inner list means one reading with both ids; a reading for each photo would give {{501},
    // {502}}.
    EXPECT_EQ(scanned, (std::vector<std::vector<qint64>>{{501, 502}}));
    ASSERT_EQ(scannedSpy.size(), 1);
    EXPECT_EQ(scannedSpy[0][0].value<ScanExtraction>().id, 77);
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(s.progress(), QString());
}

TEST_F(ScanCaptureTest, ARefusedOrFailedScanKeepsThePhotosForAnotherTry) {
    const struct {
        int status;
        QString error;
    } cases[] = {{429, u"You've used all the scans for this period."_s},
                 {500, u"Scanning failed. Try again."_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        scanStatus = c.status;
        ScanCaptureSheetState& s = open();
        add(s, 2);
        QSignalSpy scannedSpy(&s, &ScanCaptureSheetState::scanned);
        s.choose(u"medication"_s);
        EXPECT_EQ(scannedSpy.size(), 0);
        EXPECT_EQ(s.error(), c.error);
        EXPECT_EQ(s.photoCount(), 2);
        EXPECT_FALSE(s.busy());
        EXPECT_EQ(s.chosenKind(), QString());
        // The same sheet tries again, with another kind and without adding the two photos anew.
        scanStatus = 200;
        s.choose(u"document"_s);
        EXPECT_EQ(scannedSpy.size(), 1);
        EXPECT_EQ(s.error(), QString());
    }
}

TEST_F(ScanCaptureTest, AUsedUpQuotaLeavesOnlyTheSymptomAndTheMeal) {
    quota = ScanQuota{30, 30, 5};
    ScanCaptureSheetState& s = open();
    EXPECT_TRUE(s.exhausted());
    EXPECT_EQ(s.quotaLine(), u"You've used all 30 scans from the last 30 days."_s);
    EXPECT_FALSE(s.canAdd());
    QSignalSpy symptom(&s, &ScanCaptureSheetState::asSymptom);
    EXPECT_TRUE(tile(u"symptom"_s).value(u"enabled"_s).toBool());
    // No photo was added here, and the food tile is off as well; only the symptom tile is expected
    // to be enabled.
    for (const QString& kind : {u"medication"_s, u"document"_s, u"unsure"_s, u"food"_s})
        EXPECT_FALSE(tile(kind).value(u"enabled"_s).toBool()) << kind.toStdString();
    s.choose(u"medication"_s);
    EXPECT_TRUE(scanned.empty());
    s.choose(u"symptom"_s);
    ASSERT_EQ(symptom.size(), 1);
    // With no photos the signal still comes, carrying an empty list.
    EXPECT_TRUE(symptom[0][0].toList().isEmpty());
}

TEST_F(ScanCaptureTest, FoodTakesTheFirstPhotoAndSymptomTakesThemAll) {
    ScanCaptureSheetState& s = open();
    picks = {photo("supa.jpg"), photo("paine.jpg"), photo("mar.jpg")};
    for (int i = 0; i < 3; ++i)
        s.add();
    // Drops `supa.jpg`, leaving `paine.jpg` and `mar.jpg`. That is why `given[1]` is the latter
    // and the meal gets the former.
    s.remove(0);
    EXPECT_EQ(s.photos()[0].toMap().value(u"number"_s), 1) << "numbered from 1 again";
    QSignalSpy symptom(&s, &ScanCaptureSheetState::asSymptom);
    s.choose(u"symptom"_s);
    ASSERT_EQ(symptom.size(), 1);
    const QVariantList given = symptom[0][0].toList();
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[1].value<PickedPayload>().name, u"mar.jpg"_s);
    QSignalSpy meal(&s, &ScanCaptureSheetState::asMeal);
    // Handing the photos to a symptom did not use them up, as the same sheet can still give the
    // first to a meal.
    s.choose(u"food"_s);
    ASSERT_EQ(meal.size(), 1);
    EXPECT_EQ(meal[0][0].value<PickedPayload>().name, u"paine.jpg"_s);
    EXPECT_TRUE(s.busy()) << "the sheet is closing";
    EXPECT_TRUE(uploads.empty());
}
