// Collects every warning that QML reports while it lives: the engine's own
// and those logged by Qt (bindings, missing properties, type errors).
#pragma once

#include <QList>
#include <QQmlError>
#include <QStringList>

class QQmlEngine;

namespace zivazivu::testing {

class QmlWarningCatcher {
public:
    explicit QmlWarningCatcher(QQmlEngine& engine);
    ~QmlWarningCatcher();
    QmlWarningCatcher(const QmlWarningCatcher&) = delete;
    QmlWarningCatcher& operator=(const QmlWarningCatcher&) = delete;

    QStringList warnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QMetaObject::Connection m_connection;
};

} // namespace zivazivu::testing
