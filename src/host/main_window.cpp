#include "main_window.h"

#include "app_view_controller.h"
#include "blur_backdrop_view.h"
#include "compositor_probe.h"
#include "firebase_macos_channel.h"
#include "generated_plugin_registrant.h"
#include "host_defaults.h"

#include "core/fill_parent.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QShortcut>

namespace zivazivu::host {

MainWindow::MainWindow(const QSettings& defaults)
    : m_defaults(defaults)
    , m_lastEffective(systemAppearance()) {
    setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // As desktop applications do here: Ctrl+Q quits, Ctrl+W closes the
    // window (the last one, so the application ends as well).
    new QShortcut(QKeySequence::Quit, this, this, [] { QGuiApplication::quit(); });
    new QShortcut(QKeySequence::Close, this, this, [this] { close(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::setUp() {
    if (m_controller)
        return;
    m_controller = std::make_unique<AppViewController>();
    const QRect frame = geometry();
    m_controller->setBackgroundColor(QColor(Qt::transparent));
    setGeometry(frame);

    if (disableBlur(m_defaults)) {
        m_controller->setBackgroundColor(std::nullopt);
        setColor(windowBackgroundColor(effectiveAppearance()));
    } else {
        const bool translucent = hasCompositor();
        if (translucent) {
            QSurfaceFormat surface = format();
            surface.setAlphaBufferSize(8);
            setFormat(surface);
            setColor(Qt::transparent);
        } else {
            setColor(windowBackgroundColor(effectiveAppearance()));
        }
        m_backdrop = new BlurBackdropView(m_defaults, translucent, nullptr);
        m_backdrop->setMaterial(BlurBackdropView::configuredMaterial(m_defaults));
        m_backdrop->setZ(-1);
        fillParent(*m_backdrop, *contentItem());
        m_backdrop->setParent(contentItem());
        m_backdrop->setParentItem(contentItem());
    }

    RegisterGeneratedPlugins(*m_controller);
    installFirebaseMacosChannel(m_controller->messenger(), *this);
}

std::optional<QString> MainWindow::entitlementKeychainGroup(const QSettings& defaults) {
    const QStringList groups = grantedKeychainGroups(defaults);
    if (groups.isEmpty())
        return std::nullopt;
    return groups.first();
}

std::optional<QString> MainWindow::entitlementKeychainGroup() const {
    return entitlementKeychainGroup(m_defaults);
}

void MainWindow::setAppearance(std::optional<Appearance> appearance) {
    m_appearance = appearance;
    notifyIfAppearanceChanged();
}

Appearance MainWindow::effectiveAppearance() const {
    return m_appearance.value_or(systemAppearance());
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange)
        notifyIfAppearanceChanged();
    return QQuickWindow::event(event);
}

void MainWindow::notifyIfAppearanceChanged() {
    const Appearance now = effectiveAppearance();
    if (now == m_lastEffective)
        return;
    m_lastEffective = now;
    if (color().alpha() == 255)
        setColor(windowBackgroundColor(now));
    Q_EMIT effectiveAppearanceChanged();
}

} // namespace zivazivu::host

#include "moc_main_window.cpp"
