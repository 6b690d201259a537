/*
 * Builds a QML scene from a string, shows it in a real window and moves its animations by hand. A
 * test calls open() first, changes properties or the theme, settles, and then inspects or captures
 * the window. The view is declared after the engine in the class, so it is destroyed while the
 * engine still lives.
 */
#include "support/scene_window.h"

#include "core/theme/bundled_fonts.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace zivazivu::testing {

// The module names and content are pasted in as QML source. The content becomes a child of the
// root Rectangle, so its top items reach `rtl` and other root properties through `parent`, and it
// shares one id scope with sceneMirror, an id it must not use itself. The bindings wait for
// Window.contentItem, which is null until the scene is in a window.
QByteArray mirroredScene(std::initializer_list<const char*> modules, const char* content) {
    QByteArray document = "import QtQuick\nimport Zivazivu.Theme\n";
    for (const char* module : modules)
        document += QByteArray("import ") + module + '\n';
    return document + R"(
Rectangle {
    property bool rtl: false
    color: MTokens.background
)" + content +
           R"(
    Item {
        id: sceneMirror
        Binding {
            target: sceneMirror.Window.contentItem
            when: sceneMirror.Window.contentItem !== null
            property: "LayoutMirroring.enabled"
            value: sceneMirror.parent.rtl
        }
        Binding {
            target: sceneMirror.Window.contentItem
            when: sceneMirror.Window.contentItem !== null
            property: "LayoutMirroring.childrenInherit"
            value: true
        }
    }
}
)";
}

SceneWindow::SceneWindow() {
    loadBundledFonts();
    engine.addImportPath(QStringLiteral("qrc:/"));
}

SceneWindow::~SceneWindow() {
    if (MTokens* theme = tokens())
        theme->setDark(false);
}

// The old window goes before the new one is made. The component is a child of the view and dies
// with it. A failed ASSERT returns from this method only, so callers need ASSERT_NO_FATAL_FAILURE
// to stop as well.
void SceneWindow::open(const QByteArray& qml, QSize size, const QVariantMap& properties) {
    m_view.reset();
    m_view = std::make_unique<QQuickView>(&engine, nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(size);
    auto* component = new QQmlComponent(&engine, m_view.get());
    component->setData(qml, QUrl(QStringLiteral("qrc:/scene_window_test.qml")));
    ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
    // Initial properties are set before creation completes, so bindings that read them start from
    // the test's values.
    QObject* scene = component->createWithInitialProperties(properties);
    ASSERT_TRUE(scene) << component->errorString().toStdString();
    m_view->setContent(QUrl(), component, scene);
    m_view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
}

QQuickItem* SceneWindow::root() const {
    return m_view ? m_view->rootObject() : nullptr;
}

MTokens* SceneWindow::tokens() {
    // The singleton is null when its type is not registered, which is why the destructor checks
    // it.
    return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
}

void SceneWindow::setDark(bool dark) {
    tokens()->setDark(dark);
    settle();
}

void SceneWindow::settle(std::chrono::milliseconds by) {
    animations.advanceBy(by);
    // Positioners and texts lay out in the window's polish, before a frame
    // that the platform times with a real timer, which a quick advance can
    // outrun: a click would then land on rows not yet placed.
    if (m_view && !QQuickTest::qWaitForPolish(m_view.get()))
        ADD_FAILURE() << "the window kept laying out";
}

bool SceneWindow::settleUntil(const std::function<bool()>& done, std::chrono::milliseconds within) {
    // Each poll advances the animations before it asks `done`, so even a condition already true
    // moves them 100 ms. Three polls move them 300 ms, however little real time has passed, while
    // `within` limits real time alone.
    return QTest::qWaitFor(
        [&] {
            animations.advanceBy(std::chrono::milliseconds(100));
            return done();
        },
        int(within.count()));
}

void SceneWindow::shootAndCompare(const QString& name, const QString& referenceDir) {
    // The qualified name is needed: the member hides the free function of the same name. A window
    // must be open.
    zivazivu::testing::shootAndCompare(*m_view, name, referenceDir);
}

std::string SceneWindow::warnings() const {
    return catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace zivazivu::testing
