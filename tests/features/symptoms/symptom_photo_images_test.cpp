// Stored photos load with a plain request from an allowed address only,
// decoded at the size shown; what cannot be decoded fails the image.
#include "features/symptoms/symptom_photo_images.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QSignalSpy>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString idOf(const QString& url) {
    return storedPhotoSource(url).section(u'/', 3);
}

std::unique_ptr<QQuickImageResponse> fetch(const QString& url, QSize size = {64, 64}) {
    StoredPhotoImages images;
    std::unique_ptr<QQuickImageResponse> response(images.requestImageResponse(idOf(url), size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    EXPECT_TRUE(finished.wait(5000));
    return response;
}

TEST(StoredPhotoImages, APhotoIsFetchedWithoutTheAppsHeadersAndDecodedAtItsShownSize) {
    // The photos come from the app server, which the fake plays.
    zivazivu::testing::FakeDeployment deployment;
    zivazivu::testing::FakeHttpServer& server = deployment.server;
    server.setReply("GET", u"/media/7/content"_s,
                    {200, {{"Content-Type", "image/png"}}, png(1200, 800)});
    const auto response = fetch(server.url(u"/media/7/content"_s).toString(), {60, 60});
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& sent = server.requests().front();
    EXPECT_FALSE(sent.header("Authorization"));
    EXPECT_FALSE(sent.header("X-Profile-Id"));
    EXPECT_FALSE(sent.header("X-Client-Id"));
    EXPECT_TRUE(response->errorString().isEmpty());
    // The factory is the caller's.
    const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->image().size(), QSize(90, 60));
}

TEST(DecodePhoto, ScalesDownToCoverTheSizeAskedForOrItsOneSide) {
    const QByteArray wide = png(1200, 800);
    const struct {
        QSize requested;
        QSize decoded;
    } cases[] = {
        {{60, 60}, {90, 60}},     // both sides: covers them
        {{500, 0}, {500, 333}},   // a source size with its width alone
        {{0, 400}, {600, 400}},   // with its height alone
        {{2400, 0}, {1200, 800}}, // never scaled up
        {{0, 0}, {1200, 800}},    // none asked for
        {{-1, -1}, {1200, 800}},  // none set
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodePhoto(wide, c.requested).size(), c.decoded)
            << c.requested.width() << "x" << c.requested.height();
}

TEST(StoredPhotoImages, BytesThatAreNoImageFailTheImage) {
    // The photos come from the app server, which the fake plays.
    zivazivu::testing::FakeDeployment deployment;
    zivazivu::testing::FakeHttpServer& server = deployment.server;
    server.setReply("GET", u"/broken"_s, {200, {{"Content-Type", "image/jpeg"}}, "not a jpeg"});
    const auto response = fetch(server.url(u"/broken"_s).toString());
    EXPECT_FALSE(response->errorString().isEmpty());
}

TEST(StoredPhotoImages, AnAddressOutsideTheAllowedOnesIsNeverRequested) {
    const auto response = fetch(u"http://192.0.2.10/photo.jpg"_s);
    EXPECT_FALSE(response->errorString().isEmpty());
    // Another service of this machine, that no setting names.
    zivazivu::testing::FakeHttpServer local;
    local.setReply("GET", u"/photo.png"_s, {200, {{"Content-Type", "image/png"}}, png(4, 4)});
    EXPECT_FALSE(fetch(local.url(u"/photo.png"_s).toString())->errorString().isEmpty());
    EXPECT_TRUE(local.requests().empty());
    const auto file = fetch(u"file:///etc/passwd"_s);
    EXPECT_FALSE(file->errorString().isEmpty());
}

} // namespace
