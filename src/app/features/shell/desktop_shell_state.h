// The desktop shell's state: the page on screen, the pages it was reached
// from, the kept-alive pages, their building in the background, the top bar's scroll fade and the
// reload of the page on screen after another device changed the record, postponed while the user
// types or a dialog lies above the shell.
#pragma once

#include "core/clock.h"
#include "features/shell/shell_pages_model.h"
#include "features/shell/shell_routes.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class DesktopShellState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        QString initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(double scrollFade READ scrollFade NOTIFY scrollFadeChanged)
    Q_PROPERTY(bool scrolled READ scrolled NOTIFY scrollFadeChanged)
    Q_PROPERTY(QAbstractItemModel* pages READ pages CONSTANT)
    Q_PROPERTY(bool showsTopBar READ showsTopBar NOTIFY currentRouteChanged)
    // Whether the page on screen is one of another page's, with a way back.
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY currentRouteChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY currentRouteChanged)
    Q_PROPERTY(QStringList breadcrumb READ breadcrumb NOTIFY headerChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headerChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountChanged)
    Q_PROPERTY(QString accountPhoto READ accountPhoto NOTIFY accountChanged)
    // The shell's item: where the keyboard focus and the dialogs above the
    // shell are looked for.
    Q_PROPERTY(QQuickItem* host MEMBER m_host NOTIFY hostChanged)
public:
    static constexpr std::chrono::milliseconds kPrewarmStart{1200};
    static constexpr std::chrono::milliseconds kPrewarmStep{350};
    static constexpr std::chrono::milliseconds kRefreshRetry{1000};
    static constexpr double kMaxScrollFade = 8;
    static constexpr qsizetype kMaxHistory = 50;

    explicit DesktopShellState(QObject* parent = nullptr);
    ~DesktopShellState() override;

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Starts the shell on its initial route; the view calls it through
    // componentComplete, a test directly.
    void start();

    QString initialRoute() const { return m_initialRoute; }
    void setInitialRoute(const QString& route);
    QString currentRoute() const { return m_currentRoute; }
    double scrollFade() const { return m_scrollFade; }
    bool scrolled() const { return m_scrollFade > 0; }
    ShellPagesModel* pages() { return &m_pages; }
    const ShellPagesModel& pageList() const { return m_pages; }
    bool showsTopBar() const;
    bool showsBack() const;
    bool canGoBack() const;
    QStringList breadcrumb() const;
    QString subtitle() const;
    QString accountName() const;
    QString accountPhoto() const;
    // Test seam: whether the user is busy (typing, or a dialog or another
    // page above the shell), in place of the look at the host's window.
    void setBusyProbe(std::function<bool()> probe) { m_busyProbe = std::move(probe); }
    const std::optional<QString>& pendingRefresh() const { return m_pendingRefresh; }
    bool prewarming() const { return m_prewarmCall != nullptr; }

    // The shell's navigation: aliases resolved, unknown routes ignored.
    Q_INVOKABLE void navigate(const QString& route);
    // To the page visited before this one, or to this page's own page when
    // it was reached directly.
    Q_INVOKABLE void goBack();
    // The vertical offset of the current page's content.
    Q_INVOKABLE void reportScroll(double offset);

    // Another device changed the account's data.
    void onLiveChange();
    void onLanguageChange();

Q_SIGNALS:
    void initialRouteChanged();
    void currentRouteChanged();
    void scrollFadeChanged();
    void headerChanged();
    void accountChanged();
    void hostChanged();

private:
    void show(const QString& route);
    void prewarmFrom(qsizetype index);
    void refreshPendingWhenSafe();
    void setScrollFade(double fade);
    void drawAtNextTurn();
    bool userBusy() const;
    static QCoro::Task<void> loadUserData();

    QString m_initialRoute = shell_routes::kHome;
    QString m_currentRoute = shell_routes::kHome;
    // The routes left, the last one most recently.
    QStringList m_history;
    double m_scrollFade = 0;
    ShellPagesModel m_pages;
    std::optional<QString> m_pendingRefresh;
    std::unique_ptr<ScheduledCall> m_retryCall;
    std::unique_ptr<ScheduledCall> m_prewarmCall;
    bool m_started = false;
    QQuickItem* m_host = nullptr;
    std::function<bool()> m_busyProbe;
};

} // namespace zivazivu
