/*
 * Decides which page the desktop shell shows and which pages stay built behind it. Navigation,
 * going back and the timed building in the background all feed one page model, and the current
 * route picks the page on screen. A change from another device drops background pages at once but
 * reloads the current one only when the user is not busy, trying again each second until then.
 * Nothing is built or refreshed before start() has run.
 */
#include "features/shell/desktop_shell_state.h"

#include "core/auth/session.h"
#include "l10n/current_locale.h"
#include "mobile/pending_add.h"
#include "state/live_sync.h"
#include "state/profile_state.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <algorithm>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcShell, "zivazivu.shell")

bool isTextEditor(const QQuickItem* item) {
    // Matched by class name because Qt keeps these types in private headers; inherits() also
    // accepts subclasses, such as the text fields of Qt Quick Controls.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

// Dialogs, sheets and menus live on the window's overlay while they are open.
bool popupOpen(const QQuickWindow& window) {
    for (const QQuickItem* layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem* popup : layer->childItems()) {
            if (popup->isVisible())
                return true;
        }
    }
    return false;
}

} // namespace

DesktopShellState::DesktopShellState(QObject* parent)
    : QObject(parent) {
    connect(&ProfileState::instance(), &ProfileState::changed, this,
            &DesktopShellState::accountChanged);
    connect(&LiveSync::instance(), &LiveSync::changed, this, &DesktopShellState::onLiveChange);
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &DesktopShellState::onLanguageChange);
}

DesktopShellState::~DesktopShellState() = default;

void DesktopShellState::setInitialRoute(const QString& route) {
    if (m_initialRoute == route)
        return;
    m_initialRoute = route;
    Q_EMIT initialRouteChanged();
}

void DesktopShellState::start() {
    if (m_started)
        return;
    m_started = true;
    m_currentRoute = shell_routes::resolveAlias(m_initialRoute);
    // The page enters the model before the route is announced, so whoever reacts to the signal
    // finds it there.
    m_pages.add(m_currentRoute);
    Q_EMIT currentRouteChanged();
    Q_EMIT headerChanged();
    PendingAdd::instance().offer();
    // Not awaited: the coroutine runs on by itself, which is why it catches its own exceptions.
    loadUserData();
    m_prewarmCall = Clock::instance().callAfter(kPrewarmStart, [this] { prewarmFrom(0); });
}

// Touches only process-wide state, so it may outlive the shell.
QCoro::Task<void> DesktopShellState::loadUserData() {
    try {
        const std::optional<QString> token = co_await Session::readToken();
        if (!token)
            co_return;
        co_await ProfileState::instance().refresh();
        qCDebug(lcShell).noquote()
            << "🖥️ DesktopShell profile source:"
            << ProfileState::instance().data().value(QStringLiteral("source"));
    } catch (const std::exception& error) {
        qCWarning(lcShell) << "DesktopShell user data:" << error.what();
    }
}

// Builds one page per step, so the event loop can run in between: the first after 1200 ms, the
// next 350 ms later. Pages already in the model are skipped without spending a step. The index
// only moves forward, so a page dropped after its turn waits for the user's next visit. When the
// table is exhausted no call is left, which is how prewarming() turns false.
void DesktopShellState::prewarmFrom(qsizetype index) {
    m_prewarmCall.reset();
    const QStringList& table = shell_routes::pageTable();
    while (index < table.size() && m_pages.contains(table.at(index)))
        ++index;
    if (index >= table.size())
        return;
    m_pages.add(table.at(index));
    m_prewarmCall =
        Clock::instance().callAfter(kPrewarmStep, [this, index] { prewarmFrom(index + 1); });
}

void DesktopShellState::navigate(const QString& requested) {
    const QString route = shell_routes::resolveAlias(requested);
    if (!shell_routes::contains(route))
        return;
    // Asking for the page already on screen adds no history entry, yet show() still runs. The
    // history holds 50 routes; the 51st pushes out the oldest.
    if (route != m_currentRoute) {
        m_history.append(m_currentRoute);
        if (m_history.size() > kMaxHistory)
            m_history.removeFirst();
    }
    show(route);
}

// The page being left is not recorded, so repeated calls walk steadily backwards. With no history
// the page's parent is shown, and a page without a parent stays.
void DesktopShellState::goBack() {
    if (!m_history.isEmpty())
        show(m_history.takeLast());
    else if (const QString parent = shell_routes::parentOf(m_currentRoute); !parent.isEmpty())
        show(parent);
}

void DesktopShellState::show(const QString& route) {
    if (route != m_currentRoute) {
        // Called while m_currentRoute still names the page being left.
        PendingAdd::instance().leavePage();
        m_currentRoute = route;
        m_pages.add(route);
        Q_EMIT currentRouteChanged();
        Q_EMIT headerChanged();
        drawAtNextTurn();
    }
    // The new page starts without a fade until it reports its own offset.
    setScrollFade(0);
    PendingAdd::instance().offer();
}

// The platform delivers a window's request for a new frame 5 ms after the
// change that asked for it, to gather the changes made meanwhile; the page
// the user asked for is drawn at the next turn of the event loop instead.
void DesktopShellState::drawAtNextTurn() {
    // The event queue takes ownership of the posted event. Without a host in a window there is
    // nothing to draw.
    if (QQuickWindow* window = m_host ? m_host->window() : nullptr)
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest));
}

void DesktopShellState::reportScroll(double offset) {
    // An offset of 3 gives a fade of 3, 120 gives 8 and an overscroll of -20 gives 0. Past 8 the
    // value stays equal, so further scrolling emits no signal.
    setScrollFade(std::clamp(offset, 0.0, kMaxScrollFade));
}

void DesktopShellState::setScrollFade(double fade) {
    if (fade == m_scrollFade)
        return;
    m_scrollFade = fade;
    Q_EMIT scrollFadeChanged();
}

bool DesktopShellState::userBusy() const {
    if (m_busyProbe)
        return m_busyProbe();
    if (!m_host || !m_host->window())
        return false;
    // A hidden shell also counts as busy, so its page is not rebuilt while something else covers
    // for it.
    return isTextEditor(m_host->window()->activeFocusItem()) || !m_host->isVisible() ||
           popupOpen(*m_host->window());
}

void DesktopShellState::onLiveChange() {
    if (!m_started)
        return;
    for (const QString& route : m_pages.routes()) {
        if (route != m_currentRoute && !shell_routes::keptOnLiveChange(route))
            m_pages.remove(route);
    }
    if (shell_routes::neverRefreshed(m_currentRoute))
        return;
    // A further change during the wait only overwrites this route, so several changes end in a
    // single reload.
    m_pendingRefresh = m_currentRoute;
    refreshPendingWhenSafe();
}

// A page keeps the texts it was built with: the pages in the background are
// built again, in the new language, on their next visit; those that keep
// what is being typed follow the language themselves, as does the page the
// language was chosen on.
void DesktopShellState::onLanguageChange() {
    Q_EMIT headerChanged();
    for (const QString& route : m_pages.routes()) {
        if (route != m_currentRoute && !shell_routes::keptOnLiveChange(route))
            m_pages.remove(route);
    }
}

void DesktopShellState::refreshPendingWhenSafe() {
    m_retryCall.reset();
    if (!m_pendingRefresh)
        return;
    // A copy, because the optional is cleared below while the route is still needed.
    const QString route = *m_pendingRefresh;
    // The user moved on during the wait: the outdated page is dropped and built anew on its next
    // visit.
    if (route != m_currentRoute) {
        m_pendingRefresh.reset();
        m_pages.remove(route);
        return;
    }
    // The route stays pending, and the whole check runs again after a second, including whether
    // the page is still the current one.
    if (userBusy()) {
        m_retryCall =
            Clock::instance().callAfter(kRefreshRetry, [this] { refreshPendingWhenSafe(); });
        return;
    }
    m_pendingRefresh.reset();
    m_pages.recreate(route);
}

bool DesktopShellState::showsTopBar() const {
    return m_currentRoute != shell_routes::kChat;
}

bool DesktopShellState::showsBack() const {
    return !shell_routes::parentOf(m_currentRoute).isEmpty();
}

// Neighbouring history entries always differ, and the last one differs from the current route.
// Every change of the history therefore comes with a change of route, whose signal also announces
// this property.
bool DesktopShellState::canGoBack() const {
    return !m_history.isEmpty() || showsBack();
}

QStringList DesktopShellState::breadcrumb() const {
    return QStringList{QStringLiteral("Zivazivu")} +
           shell_routes::screenMeta(m_currentRoute).breadcrumb;
}

QString DesktopShellState::subtitle() const {
    return shell_routes::screenMeta(m_currentRoute).subtitle;
}

QString DesktopShellState::accountName() const {
    return ProfileState::instance().name();
}

QString DesktopShellState::accountPhoto() const {
    return ProfileState::instance().avatarUrl().value_or(QString());
}

} // namespace zivazivu

#include "moc_desktop_shell_state.cpp"
