// Renders every shared element in both token sets and both reading
// directions and compares each sheet with its reference image, so that a
// change of look is seen.
#include "gallery_sheet.h"
#include "qml_plugins.h"

#include "support/manual_animation_driver.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zivazivu::testing::ManualAnimationDriver;

namespace {

struct Sheet {
    const char* page;
    bool dark;
    bool rtl;
};

std::string sheetName(const Sheet& sheet) {
    return std::string(sheet.page) + (sheet.dark ? "_dark" : "_light") +
           (sheet.rtl ? "_rtl" : "_ltr");
}

void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheetName(sheet);
}

// A small photo with a clear top and bottom, for the avatar's ring.
QString writePhoto(const QTemporaryDir& dir) {
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(QColor(0xF5, 0xC2, 0x7A));
    QPainter painter(&photo);
    painter.fillRect(0, 40, 64, 24, QColor(0x3B, 0x82, 0xF6));
    painter.end();
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    photo.save(path, "PNG");
    return QUrl::fromLocalFile(path).toString();
}

class WidgetGallery : public ::testing::TestWithParam<Sheet> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(WidgetGallery, LooksLikeItsReference) {
    const Sheet& sheet = GetParam();
    const QTemporaryDir dir;
    zivazivu::testing::expectSheetLooksLikeReference(QLatin1String(sheet.page),
                                                     {{QStringLiteral("dark"), sheet.dark},
                                                      {QStringLiteral("rtl"), sheet.rtl},
                                                      {QStringLiteral("photo"), writePhoto(dir)}},
                                                     QString::fromStdString(sheetName(sheet)));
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
                         [](const auto& info) { return sheetName(info.param); });

} // namespace
