#include "support/reference_image.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zivazivu::testing {
namespace {

// A channel differing by more than this counts the pixel as changed; the
// pulsing and shimmering placeholders stay below it.
constexpr int kChannelTolerance = 24;
// The share of changed pixels an image may have.
constexpr double kChangedShare = 0.005;

} // namespace

double changedShare(const QImage& actual, const QImage& reference) {
    if (actual.size() != reference.size())
        return 1;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            changed += std::abs(qRed(p) - qRed(q)) > kChannelTolerance ||
                       std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                       std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}

void expectLooksLikeReference(const QImage& image, const QString& path) {
    ASSERT_FALSE(image.isNull());
    const QString reference = QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR")).filePath(path);
    if (qEnvironmentVariable("ZIVAZIVU_UPDATE_REFERENCES") == u"1") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(reference).path()));
        ASSERT_TRUE(image.save(reference, "PNG"));
        return;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull())
        << "no reference " << reference.toStdString() << ": run with ZIVAZIVU_UPDATE_REFERENCES=1";
    EXPECT_LE(changedShare(image, expected), kChangedShare) << path.toStdString();
}

} // namespace zivazivu::testing
