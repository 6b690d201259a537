/*
 * Checks how uploaded media are described and sent. The first test reads server answers straight
 * from JSON; the others run MediaApi against the test server, which gets its answer set before the
 * call and keeps the request for inspection through last(). The form body is compared at the byte
 * level, because its boundary, line ends and quoting must agree with the headers. The last test
 * also checks when image dimensions are taken from the uploaded bytes.
 */
#include "services/app_server_fixture.h"

#include "models/read_failure.h"
#include "services/media_api.h"
#include "services/multipart_form.h"

#include <boost/json/parse.hpp>

#include <QBuffer>
#include <QImage>

namespace zivazivu::testing {
namespace {

using MediaApiTest = AppServerTest;

// Makes a real PNG, since the measuring needs a readable header. A new QImage has undefined pixels
// until it is filled, and the buffer must be open for writing before the image is saved into it.
QByteArray pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(UploadedMedia, IdsAndSizesAreIntegersOrDecimalTexts) {
    const auto read = [](const char* json) {
        return UploadedMedia::fromJson(boost::json::parse(json).as_object());
    };
    EXPECT_EQ(read(R"({"media_id":"12"})").id, 12);
    // A null id does not end the search: the value is then taken from media_id.
    EXPECT_EQ(read(R"({"id":null,"media_id":12})").id, 12);
    // An id must be an integer or a text of digits. 12.0 is refused although its value is whole,
    // and the failure is the same as for an answer with no id at all.
    for (const char* json : {R"({"id":12.0})", R"({"media_id":"x"})", R"({})"}) {
        SCOPED_TRACE(json);
        try {
            read(json);
            ADD_FAILURE() << "no failure";
        } catch (const FormatFailure& failure) {
            EXPECT_STREQ(failure.what(), "media fără id");
        }
    }
    const UploadedMedia media =
        read(R"({"id":3,"size":"2048","content_type":"image/png","width":"640","height":480.0})");
    EXPECT_EQ(media.size, 2048);
    EXPECT_EQ(media.mime, u"image/png");
    EXPECT_EQ(media.width, 640);
    // The other numbers follow the same rule as the id but do not fail: the height 480.0 is
    // dropped, and below an unreadable size becomes 0.
    EXPECT_FALSE(media.height);
    EXPECT_EQ(read(R"({"id":3,"size":"big"})").size, 0);
}

// The file name stands between quotes in a header line. Its quotes and backslashes are escaped,
// and the line break is removed, because it would end the header and turn the rest of the name
// into a new one.
TEST_F(MediaApiTest, UploadsAMultipartFormWithAQuotedFileName) {
    answer("POST", QStringLiteral("/media/upload"), R"({"id":31,"mime":"application/pdf"})");
    const UploadedMedia media = syncWait(
        MediaApi::uploadBytes("%PDF", QStringLiteral("scrisoare \"dr\"\r\nX-Evil: 1\\.pdf"),
                              QStringLiteral("application/pdf")));
    EXPECT_EQ(media.id, 31);
    EXPECT_FALSE(media.width);
    const QByteArray body = last().body;
    const QByteArray contentType = last().header("Content-Type").value_or(QByteArray());
    ASSERT_TRUE(contentType.startsWith("multipart/form-data; boundary="));
    // Takes the boundary from the header the client sent, so the check below also proves that
    // header and body use the same one.
    const QByteArray boundary = contentType.mid(contentType.indexOf('=') + 1);
    EXPECT_EQ(body, "--" + boundary +
                        "\r\nContent-Disposition: form-data; name=\"file\"; "
                        "filename=\"scrisoare \\\"dr\\\"X-Evil: 1\\\\.pdf\"\r\n"
                        "Content-Type: application/pdf\r\n\r\n%PDF\r\n--" +
                        boundary + "--\r\n");
}

TEST_F(MediaApiTest, SendsThePurposeAndAFallbackContentType) {
    answer("POST", QStringLiteral("/media/upload"), R"({"id":32})");
    syncWait(MediaApi::uploadBytes("x", QStringLiteral("a.bin"), QStringLiteral("not a type"),
                                   QStringLiteral("scan")));
    // "not a type" lacks the form type/subtype, so the part is labelled as plain bytes instead.
    EXPECT_NE(last().body.indexOf("Content-Type: application/octet-stream\r\n"), -1);
    EXPECT_NE(last().body.indexOf("name=\"purpose\"\r\n\r\nscan\r\n"), -1);

    // The upload succeeds by status, but without a body there is no id to return, and the call
    // fails.
    answer("POST", QStringLiteral("/media/upload"), nullptr);
    EXPECT_THROW(syncWait(MediaApi::uploadBytes("x", QStringLiteral("a"), QStringLiteral("a/b"))),
                 FormatFailure);
}

TEST_F(MediaApiTest, AnImageWithoutDimensionsIsMeasuredFromItsHeader) {
    answer("POST", QStringLiteral("/media/upload"), R"({"id":33,"mime":"image/png"})");
    const UploadedMedia png = syncWait(
        MediaApi::uploadBytes(pngOf(37, 21), QStringLiteral("a.png"), QStringLiteral("image/png")));
    EXPECT_EQ(png.width, 37);
    EXPECT_EQ(png.height, 21);

    // The server gave a width but no height. The bytes are not measured then, as the result could
    // mix the server's 5 with the file's own 21, and the height stays empty.
    answer("POST", QStringLiteral("/media/upload"), R"({"id":34,"mime":"image/png","width":5})");
    EXPECT_FALSE(syncWait(MediaApi::uploadBytes(pngOf(37, 21), QStringLiteral("a.png"),
                                                QStringLiteral("image/png")))
                     .height);

    answer("GET", QStringLiteral("/media/34"), R"({"id":"34","url":"http://127.0.0.1:1/m/34"})");
    EXPECT_EQ(syncWait(MediaApi::getMedia(34)).url, u"http://127.0.0.1:1/m/34");
}

} // namespace
} // namespace zivazivu::testing
