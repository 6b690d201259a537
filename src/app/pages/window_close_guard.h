// Holds the window open while writes run: a close (its button, Ctrl+W, or
// the quit of Ctrl+Q and TERM, which closes it) waits until they end, at most
// kLongestWait, and `waiting` shows it meanwhile. A second close while it
// waits closes at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace zivazivu {

class ScheduledCall;

class WindowCloseGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
public:
    static constexpr std::chrono::seconds kLongestWait{10};

    static WindowCloseGuard& instance();
    static WindowCloseGuard* create(QQmlEngine*, QJSEngine*);

    // Guards `window` from now on, in place of any window guarded before.
    void guard(QQuickWindow& window);
    bool waiting() const { return m_waiting; }

Q_SIGNALS:
    void waitingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowCloseGuard();
    ~WindowCloseGuard() override;
    void closeNow();

    QPointer<QQuickWindow> m_window;
    bool m_waiting = false;
    bool m_lettingGo = false;
    std::unique_ptr<ScheduledCall> m_deadline;
};

} // namespace zivazivu
