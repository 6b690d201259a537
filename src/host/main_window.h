// The one window of the host program: the application's view over an
// optional translucent backdrop with a tinted veil.
#pragma once

#include "appearance.h"

#include <QQuickWindow>
#include <QSettings>

#include <memory>
#include <optional>

namespace zivazivu::host {

class AppViewController;
class BlurBackdropView;
class WindowButtonStrip;

class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    // `defaults` are the host's user defaults; they must outlive the window.
    explicit MainWindow(const QSettings& defaults);
    ~MainWindow() override;

    // Puts the application's view in, lays the backdrop unless "disableBlur",
    // replaces the window manager's title bar by the window's own strip
    // unless "systemTitleBar", registers the platform layers and installs the
    // native channel. Once.
    void setUp();

    AppViewController& viewController() const { return *m_controller; }
    BlurBackdropView* backdrop() const { return m_backdrop; }
    // The window's own buttons, where it has no title bar of the window
    // manager's ("systemTitleBar" unset).
    WindowButtonStrip* buttonStrip() const { return m_buttonStrip; }

    // The first keychain access group granted to this installation, or none.
    static std::optional<QString> entitlementKeychainGroup(const QSettings& defaults);
    std::optional<QString> entitlementKeychainGroup() const;

    // Forced appearance; none follows the system.
    void setAppearance(std::optional<Appearance> appearance);
    std::optional<Appearance> appearance() const { return m_appearance; }
    Appearance effectiveAppearance() const;

Q_SIGNALS:
    void effectiveAppearanceChanged();

protected:
    bool event(QEvent* event) override;

private:
    void notifyIfAppearanceChanged();
    void addOwnTitleBar();

    const QSettings& m_defaults;
    std::unique_ptr<AppViewController> m_controller;
    BlurBackdropView* m_backdrop = nullptr;
    WindowButtonStrip* m_buttonStrip = nullptr;
    // Translucent over a compositor, which is asked to blur behind it once
    // the native window exists.
    bool m_blurBehind = false;
    std::optional<Appearance> m_appearance;
    Appearance m_lastEffective;
};

} // namespace zivazivu::host
