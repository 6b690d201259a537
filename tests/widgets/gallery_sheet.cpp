#include "gallery_sheet.h"

#include "core/theme/bundled_fonts.h"
#include "features/symptoms/symptom_photo_images.h"
#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/reference_image.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace zivazivu::testing {

void expectSheetLooksLikeReference(const QString& page, const QVariantMap& properties,
                                   const QString& name,
                                   const std::function<bool(const QString&)>& expected) {
    zivazivu::loadBundledFonts();
    QQuickView view;
    ManualAnimationDriver animations;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    // The photos a sheet shows are held in memory, as a picked one is.
    installSymptomPhotoImages(*view.engine());
    QmlWarningCatcher catcher(*view.engine());
    view.setInitialProperties(properties);
    view.setSource(QUrl(QStringLiteral("qrc:/gallery/%1.qml").arg(page)));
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
    QStringList warnings = catcher.warnings();
    if (expected)
        warnings.removeIf(expected);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

    saveScreenshot(image, QStringLiteral("gallery_") + name);
    expectLooksLikeReference(image, QStringLiteral("tests/widgets/reference/%1.png").arg(name));
}

} // namespace zivazivu::testing
