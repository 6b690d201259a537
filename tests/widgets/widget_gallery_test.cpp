// Renders every shared element in both token sets and both reading
// directions and compares each sheet with its reference image, so that a
// change of look is seen.
#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"

#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/reference_image.h"
#include "support/window_screenshot.h"

#include <QDir>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::testing::captureWindow;
using zivazivu::testing::expectLooksLikeReference;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::saveScreenshot;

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
    zivazivu::loadBundledFonts();
    const Sheet& sheet = GetParam();
    const QTemporaryDir dir;
    QQuickView view;
    ManualAnimationDriver animations;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(*view.engine());
    view.setInitialProperties({{QStringLiteral("dark"), sheet.dark},
                               {QStringLiteral("rtl"), sheet.rtl},
                               {QStringLiteral("photo"), writePhoto(dir)}});
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/%1.qml").arg(QLatin1String(sheet.page))));
    for (const QQmlError& error : view.errors())
        ADD_FAILURE() << error.toString().toStdString();
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The draw-ins and the progress bars end; endless ones stop at a fixed
    // phase, the same in every run.
    animations.advanceBy(1500ms);
    const QImage image = captureWindow(view);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();

    const std::string name = sheetName(sheet);
    saveScreenshot(image, QString::fromStdString("gallery_" + name));
    expectLooksLikeReference(
        image, QStringLiteral("tests/widgets/reference/%1.png").arg(QString::fromStdString(name)));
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
