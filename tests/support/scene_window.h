// A QML document of the application's modules in a real window, for the
// window tests: its engine, the warnings it prints, and animations that move
// only when the test advances them. Call
// ManualAnimationDriver::useBasicRenderLoop() in the suite's set-up.
#pragma once

#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>

class QQuickItem;

namespace zivazivu {
class MTokens;
}

namespace zivazivu::testing {

// A document showing `content` on the theme's background, importing QtQuick,
// the theme and `modules`. While its root's `rtl` is set it mirrors the
// window from its content down, popups included, as the application does
// for right-to-left text.
QByteArray mirroredScene(std::initializer_list<const char*> modules, const char* content);

class SceneWindow {
public:
    // Loads the bundled fonts and finds the modules in the resources.
    SceneWindow();
    // Puts the light theme back for the next test.
    ~SceneWindow();

    // Shows `qml` in a new window of the size, with the initial properties,
    // and waits until it is exposed; fails the test when it cannot.
    void open(const QByteArray& qml, QSize size, const QVariantMap& properties = {});

    // Destroys the window and what it shows.
    void close() { m_view.reset(); }

    QQuickView& view() { return *m_view; }
    QQuickItem* root() const;
    MTokens* tokens();
    // Switches the theme and lets its colour animations end.
    void setDark(bool dark);

    // Advances the animations by `by`, then waits until the window has laid
    // out what they and the test changed.
    void settle(std::chrono::milliseconds by = std::chrono::seconds(1));
    // Advances the animations 100 ms at a time until `done`; false after
    // `within` of real time.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done,
                                   std::chrono::milliseconds within = std::chrono::seconds(10));

    // Captures the window and compares it with the kept reference
    // <referenceDir>/<name>.png, as shootAndCompare does.
    void shootAndCompare(const QString& name, const QString& referenceDir);
    // The warnings the engine printed, one per line; empty when none.
    std::string warnings() const;

    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;

private:
    std::unique_ptr<QQuickView> m_view;
};

} // namespace zivazivu::testing
