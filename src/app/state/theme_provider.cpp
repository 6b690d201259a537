/*
 * Keeps the dark flag in step with the stored preference. componentComplete() registers the
 * provider as the application's and starts initialize(), which reads the store. setThemeMode()
 * writes the store first and changes m_dark only after that; the settings page reaches it through
 * chooseThemeMode() and choose(), where the exception becomes a signal.
 */
#include "state/theme_provider.h"

#include "core/error_text.h"
#include "state/log.h"

#include <QPointer>

namespace zivazivu {
namespace {

const QString kDark = QStringLiteral("dark");
const QString kLight = QStringLiteral("light");

// A QPointer turns null when its object is destroyed, so application() does not return a dangling
// provider.
QPointer<ThemeProvider>& applicationProvider() {
    static QPointer<ThemeProvider> provider;
    return provider;
}

} // namespace

ThemeProvider::ThemeProvider(QObject* parent)
    : ThemeProvider(PreferencesService(), parent) {}

ThemeProvider::ThemeProvider(PreferencesService preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences) {}

QString ThemeProvider::mode() const {
    return m_dark ? kDark : kLight;
}

QCoro::Task<void> ThemeProvider::initialize() {
    qCDebug(lcTheme).noquote() << "🎨 [THEME] Starting initialization...";
    try {
        const QString stored = co_await m_preferences.getThemeMode();
        // The match is exact: "dark" gives true, while "Dark" or an empty string gives the light
        // look.
        m_dark = stored == kDark;
        m_initialized = true;
        qCDebug(lcTheme).noquote().nospace() << "🎨 [THEME] Initialized successfully: " << mode()
                                             << " (from storage: " << stored << ")";
    } catch (...) {
        qCWarning(lcTheme).noquote().nospace()
            << "❌ [THEME] Error initializing theme: " << errorText(std::current_exception());
        // Set on failure too, so whatever waits for initialized can go on; m_dark keeps the value
        // it had.
        m_initialized = true;
    }
    Q_EMIT modeChanged();
    Q_EMIT initializedChanged();
}

QCoro::Task<void> ThemeProvider::setThemeMode(QString name) {
    qCDebug(lcTheme).noquote().nospace() << "🎨 [THEME] Attempting to change theme to: " << name;
    try {
        co_await m_preferences.setThemeMode(name);
        qCDebug(lcTheme).noquote().nospace() << "🎨 [THEME] Theme saved to storage: " << name;
        // Compared before m_dark is overwritten. From light, "dark" gives true and signals;
        // "light" gives false and does not.
        const bool changed = (name == kDark) != m_dark;
        m_dark = name == kDark;
        qCDebug(lcTheme).noquote().nospace() << "🎨 [THEME] Theme updated in provider: " << mode();
        if (changed)
            Q_EMIT modeChanged();
        qCDebug(lcTheme).noquote() << "🎨 [THEME] Listeners notified successfully";
        qCDebug(lcTheme).noquote().nospace() << "🎨 [THEME] Verification: storage now contains: "
                                             << co_await m_preferences.getThemeMode();
    } catch (...) {
        const QString cause = errorText(std::current_exception());
        qCWarning(lcTheme).noquote().nospace() << "❌ [THEME] Error changing theme: " << cause;
        throw ChangeFailed(("Failed to change theme: " + cause).toStdString());
    }
}

void ThemeProvider::chooseThemeMode(const QString& name) {
    // The task is dropped and runs on by itself. choose() takes the name by value because the
    // caller's reference may end before the save does.
    choose(name);
}

QCoro::Task<void> ThemeProvider::choose(QString name) {
    // Null after the await if the provider was destroyed meanwhile; the failure is then not
    // signalled.
    QPointer<ThemeProvider> self(this);
    try {
        co_await setThemeMode(name);
    } catch (const ChangeFailed& failure) {
        if (self)
            Q_EMIT self->changeFailed(QString::fromStdString(failure.what()));
    }
}

ThemeProvider* ThemeProvider::application() {
    return applicationProvider();
}

void ThemeProvider::componentComplete() {
    applicationProvider() = this;
    initialize();
}

} // namespace zivazivu

#include "moc_theme_provider.cpp"
