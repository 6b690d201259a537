// A symptom note with a photo and a condition against the stand-in: the
// photo kept and served without the app's headers, the condition linked,
// the coded reading made from the words, and an upload over the limit.
#include "features/symptoms/symptom_failure.h"
#include "features/symptoms/symptom_photo_images.h"

#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "services/media_api.h"
#include "services/symptoms_api.h"

#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QSignalSpy>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

QByteArray encoded(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xC8, 0x4A, 0x4A));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class SymptomStandin : public zivazivu::testing::StandinRoundTrip {};

TEST_F(SymptomStandin, ANoteKeepsItsPhotoLinksItsConditionAndIsReadFromItsWords) {
    // The upload comes first because the note refers to the photo by its id.
    const UploadedMedia photo =
        syncWait(MediaApi::uploadBytes(encoded("WEBP", 640, 480), u"gat.webp"_s, u"image/webp"_s));
    SymptomInput input;
    input.name = u"Tuse seacă de 3 zile"_s;
    input.note = u"mai ales dimineața"_s;
    input.severity = 4;
    input.photoIds = {photo.id};
    input.conditionIds = {1021};
    const SymptomEntry note = syncWait(SymptomsApi::create(input));
    ASSERT_EQ(note.photos.size(), 1u);
    EXPECT_EQ(note.photos[0].id, photo.id);
    EXPECT_EQ(note.photos[0].width, 640);
    ASSERT_TRUE(note.normalization);
    const NormalizationCode* primary = note.normalization->primary();
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->code, u"R05"_s);
    // Both texts were read: "3 zile" in the name gives the duration, "dimineața" in the note the
    // pattern. The comparison is on serialized text, so the order of the keys matters too.
    EXPECT_EQ(boost::json::serialize(primary->attributes),
              R"({"duration_value":3,"duration_unit":"days","temporal_pattern":"morning"})");

    StoredPhotoImages images;
    std::unique_ptr<QQuickImageResponse> response(images.requestImageResponse(
        storedPhotoSource(note.photos[0].url).section(u'/', 3), QSize(104, 104)));
    // The spy is attached before the event loop runs, so the signal can't be missed.
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(response->errorString().isEmpty()) << response->errorString().toStdString();
    // To cover 104 by 104, 640 by 480 is scaled to a height of 104; the width, 138.67, is cut to
    // 138.
    EXPECT_EQ(response->textureFactory()->image().size(), QSize(138, 104));
}

TEST_F(SymptomStandin, AnUploadOverTenMegabytesIsRefusedAsTooLarge) {
    try {
        // One byte over the limit: 10,485,761.
        syncWait(MediaApi::uploadBytes(QByteArray(10 * 1024 * 1024 + 1, 'x'), u"big.jpg"_s,
                                       u"image/jpeg"_s));
        FAIL() << "the upload was taken";
    } catch (const HttpFailure&) {
        // std::current_exception has to be called inside the handler; outside it would be null.
        EXPECT_EQ(describeSymptomFailure(*T(), std::current_exception()),
                  T()->pipPozaEPreaMareMaximum());
    }
}

} // namespace
