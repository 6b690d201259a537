/*
 * Builds the host's window in two stages: the constructor sets flags and shortcuts, and setUp()
 * adds the view controller, the background, the title strip and the plugins. Until setUp() has
 * run, viewController() dereferences a null pointer. The background chosen there steers later
 * events: event() asks for blur when a native surface appears, and notifyIfAppearanceChanged()
 * recolours only an opaque window. Forced and system appearance both pass through
 * notifyIfAppearanceChanged(), so listeners hear only of changes of the effective value.
 */
#include "main_window.h"

#include "app_view_controller.h"
#include "blur_backdrop_view.h"
#include "blur_behind.h"
#include "compositor_probe.h"
#include "firebase_macos_channel.h"
#include "generated_plugin_registrant.h"
#include "host_defaults.h"
#include "window_button_layout.h"
#include "window_buttons.h"
#include "window_drag_area.h"
#include "window_resize_edges.h"

#include "core/fill_parent.h"
#include "features/shell/window_strip_insets.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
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
            // Qt applies the surface format when it creates the native window, so the alpha
            // channel has to be requested before that.
            QSurfaceFormat surface = format();
            surface.setAlphaBufferSize(8);
            setFormat(surface);
            setColor(Qt::transparent);
            m_blurBehind = true;
        } else {
            setColor(windowBackgroundColor(effectiveAppearance()));
        }
        m_backdrop = new BlurBackdropView(m_defaults, translucent, nullptr);
        m_backdrop->setMaterial(BlurBackdropView::configuredMaterial(m_defaults));
        // Stacking in the content item, from the bottom: backdrop -1, drag band -0.5, items at the
        // default 0, buttons 1, resize edges 2.
        m_backdrop->setZ(-1);
        fillParent(*m_backdrop, *contentItem());
        // Created without a parent, the backdrop is owned by the content item from here on.
        m_backdrop->setParent(contentItem());
        m_backdrop->setParentItem(contentItem());
    }

    if (!systemTitleBar(m_defaults))
        addOwnTitleBar();

    RegisterGeneratedPlugins(*m_controller);
    installFirebaseMacosChannel(m_controller->messenger(), *this);
}

// The content runs under the strip: the band that moves the window lies below
// it, the buttons and the resize edges above it.
void MainWindow::addOwnTitleBar() {
    setFlag(Qt::FramelessWindowHint);
    QQuickItem& content = *contentItem();
    auto* drag = new WindowDragArea(&content);
    drag->setZ(-0.5);
    drag->setHeight(WindowDragArea::kHeight);
    drag->setWidth(content.width());
    connect(&content, &QQuickItem::widthChanged, drag,
            [drag, &content] { drag->setWidth(content.width()); });
    m_buttonStrip = new WindowButtonStrip(windowButtonLayout(m_defaults), content);
    m_buttonStrip->setZ(1);
    // Published once the strip holds its buttons, since the extents follow from their number:
    // three on one side give 10 + 3 * 24 + 2 * 8 = 98, an empty side gives 0.
    WindowStripInsets::set(m_buttonStrip->leftExtent(), m_buttonStrip->rightExtent());
    auto* edges = new WindowResizeEdges(&content);
    edges->setZ(2);
    fillParent(*edges, content);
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
    // Qt can create the platform surface anew during the window's life, so the request is repeated
    // at each creation rather than made once in setUp().
    if (event->type() == QEvent::PlatformSurface && m_blurBehind &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
        requestBlurBehind(*this);
    return QQuickWindow::event(event);
}

void MainWindow::notifyIfAppearanceChanged() {
    const Appearance now = effectiveAppearance();
    if (now == m_lastEffective)
        return;
    // Stored before the signal, so a slot that ends up here again finds nothing new and the
    // notification does not recurse.
    m_lastEffective = now;
    // A transparent window keeps its colour: an opaque one would hide what lies behind the
    // translucent backdrop.
    if (color().alpha() == 255)
        setColor(windowBackgroundColor(now));
    Q_EMIT effectiveAppearanceChanged();
}

} // namespace zivazivu::host

#include "moc_main_window.cpp"
