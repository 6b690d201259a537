#include "app_view_controller.h"
#include "blur_backdrop_view.h"
#include "host_defaults_fixture.h"
#include "main_window.h"

#include "core/location_permission.h"
#include "core/preferences_store.h"
#include "core/reduce_motion.h"
#include "core/secure_store.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;

namespace {

struct SetUpWindow {
    explicit SetUpWindow(const QVariantMap& values = {})
        : defaults(values)
        , window(defaults.settings()) {
        window.setGeometry(40, 60, 1100, 700);
        window.setUp();
    }
    HostDefaultsFile defaults;
    MainWindow window;
};

// Puts a light or dark palette in place for one test, as the system would.
class SystemPalette {
public:
    explicit SystemPalette(Appearance appearance)
        : m_saved(QGuiApplication::palette()) {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Window, appearance == Appearance::Dark ? QColor(30, 30, 30)
                                                                          : QColor(239, 239, 239));
        QGuiApplication::setPalette(palette);
    }
    ~SystemPalette() { QGuiApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

} // namespace

TEST(MainWindow, DisableBlurKeepsTheWindowOpaqueWithoutBackdrop) {
    SetUpWindow w({{QStringLiteral("disableBlur"), true}});
    EXPECT_EQ(w.window.backdrop(), nullptr);
    EXPECT_FALSE(w.window.viewController().backgroundColor().has_value());
    EXPECT_EQ(w.window.color().alpha(), 255);
    EXPECT_TRUE(w.window.flags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.window.flags() & Qt::WindowMinMaxButtonsHint);
}

TEST(MainWindow, LaysTheBackdropBelowTheContentWithTheConfiguredMaterialAndVeil) {
    SetUpWindow w({{QStringLiteral("blurMaterial"), QStringLiteral("sidebar")}});
    BlurBackdropView* backdrop = w.window.backdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->material(), Material::Sidebar);
    EXPECT_EQ(backdrop->parentItem(), w.window.contentItem());
    EXPECT_LT(backdrop->z(), 0);
    EXPECT_EQ(backdrop->size(), w.window.contentItem()->size());
    EXPECT_EQ(backdrop->veil()->parentItem(), backdrop);
    EXPECT_DOUBLE_EQ(backdrop->veil()->opacity(), 0.17);
    EXPECT_TRUE(backdrop->veil()->isVisible());
    EXPECT_EQ(w.window.viewController().backgroundColor(), QColor(Qt::transparent));
}

TEST(MainWindow, KeepsItsFrameAndRegistersTheLayersInOrder) {
    SetUpWindow w;
    EXPECT_EQ(w.window.geometry(), QRect(40, 60, 1100, 700));
    EXPECT_EQ(w.window.viewController().registeredPlugins(),
              (QStringList{QStringLiteral("SecureStore"), QStringLiteral("LocationPermission"),
                           QStringLiteral("PreferencesStore"), QStringLiteral("ReduceMotion")}));
    EXPECT_TRUE(SecureStore::isInstalled());
    EXPECT_TRUE(LocationPermission::isInstalled());
    EXPECT_TRUE(PreferencesStore::isInstalled());
    EXPECT_TRUE(ReduceMotion::isInstalled());
}

TEST(MainWindow, NeitherBackdropNorVeilTakesInput) {
    SetUpWindow w;
    for (QQuickItem* item : {static_cast<QQuickItem*>(w.window.backdrop()),
                             static_cast<QQuickItem*>(w.window.backdrop()->veil())}) {
        EXPECT_EQ(item->acceptedMouseButtons(), Qt::NoButton);
        EXPECT_FALSE(item->acceptHoverEvents());
        EXPECT_FALSE(item->acceptTouchEvents());
    }
}

TEST(MainWindow, TheVeilIsAddedOnceAndItsOpacityReadOnce) {
    SetUpWindow w({{QStringLiteral("blurVeil"), 0.4}});
    BlurBackdropView* backdrop = w.window.backdrop();
    w.defaults.settings().setValue(QStringLiteral("blurVeil"), 0.9);

    HostDefaultsFile otherDefaults;
    MainWindow other(otherDefaults.settings());
    backdrop->setParentItem(other.contentItem());
    backdrop->setParentItem(w.window.contentItem());

    EXPECT_EQ(backdrop->childItems().size(), 1);
    EXPECT_DOUBLE_EQ(backdrop->veil()->opacity(), 0.4);
}

TEST(MainWindow, TheVeilTakesTheWindowBackgroundOfTheEffectiveAppearance) {
    SystemPalette light(Appearance::Light);
    SetUpWindow w;
    VeilView* veil = w.window.backdrop()->veil();
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Light));

    w.window.setAppearance(Appearance::Dark);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Dark));

    w.window.setAppearance(std::nullopt);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Light));

    SystemPalette dark(Appearance::Dark);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.window.effectiveAppearance(), Appearance::Dark);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Dark));
}

TEST(MainWindow, RunsTheApplicationAboveTheBackdropFillingTheWindow) {
    SetUpWindow w;
    QQuickItem* root = w.window.viewController().run(w.window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parentItem(), w.window.contentItem());
    EXPECT_GT(root->z(), w.window.backdrop()->z());
    w.window.show();
    w.window.resize(1300, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(root->size(), QSizeF(1300, 900));
    EXPECT_EQ(w.window.backdrop()->size(), QSizeF(1300, 900));
    EXPECT_EQ(w.window.backdrop()->veil()->size(), QSizeF(1300, 900));
    EXPECT_EQ(w.window.viewController().run(w.window), root);
}
