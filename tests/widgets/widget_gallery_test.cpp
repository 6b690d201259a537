// Renders every shared element in both token sets and both reading
// directions and compares each sheet with its reference image, so that a
// change of look is seen.
#include "gallery_sheet.h"
#include "qml_plugins.h"

#include "features/symptoms/symptom_photo_images.h"
#include "support/manual_animation_driver.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

using zivazivu::testing::ManualAnimationDriver;

namespace {

struct Sheet {
    const char* page;
    bool dark;
    bool rtl;
};

std::string gallerySheetName(const Sheet& sheet) {
    return std::string(sheet.page) + (sheet.dark ? "_dark" : "_light") +
           (sheet.rtl ? "_rtl" : "_ltr");
}

void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << gallerySheetName(sheet);
}

// A small photo with a clear top and bottom, for the avatar's ring, held
// among the pending photos as a picked one is (an avatar shows no file): its
// key.
QString keepPhoto() {
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(QColor(0xF5, 0xC2, 0x7A));
    QPainter painter(&photo);
    painter.fillRect(0, 40, 64, 24, QColor(0x3B, 0x82, 0xF6));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    return zivazivu::PendingPhotoImages::put(png);
}

class WidgetGallery : public ::testing::TestWithParam<Sheet> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(WidgetGallery, LooksLikeItsReference) {
    const Sheet& sheet = GetParam();
    const QString photo = keepPhoto();
    const QString source = zivazivu::PendingPhotoImages::source(photo);
    zivazivu::testing::expectSheetLooksLikeReference(
        QLatin1String(sheet.page),
        {{QStringLiteral("dark"), sheet.dark},
         {QStringLiteral("rtl"), sheet.rtl},
         {QStringLiteral("photo"), source}},
        QString::fromStdString(gallerySheetName(sheet)));
    zivazivu::PendingPhotoImages::drop(photo);
}

INSTANTIATE_TEST_SUITE_P(Sheets, WidgetGallery, ::testing::ValuesIn([] {
                             std::vector<Sheet> sheets;
                             for (const char* page :
                                  {"KitSheet", "CardsSheet", "HealthSheet", "FolderSheet",
                                   "RecordKitSheet", "MedicationsSheet"})
                                 for (bool dark : {false, true})
                                     for (bool rtl : {false, true})
                                         sheets.push_back({page, dark, rtl});
                             return sheets;
                         }()),
                         [](const auto& info) { return gallerySheetName(info.param); });

} // namespace
