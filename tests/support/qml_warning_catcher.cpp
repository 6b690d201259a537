#include "support/qml_warning_catcher.h"

#include <QMutex>
#include <QQmlEngine>

namespace zivazivu::testing {
namespace {

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

} // namespace

QmlWarningCatcher::QmlWarningCatcher(QQmlEngine& engine) {
    {
        QMutexLocker lock(&g_mutex);
        g_warnings.clear();
    }
    m_connection =
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& errors) {
            QMutexLocker lock(&g_mutex);
            for (const QQmlError& error : errors)
                g_warnings.append(error.toString());
        });
    g_previous = qInstallMessageHandler(&QmlWarningCatcher::handler);
}

QmlWarningCatcher::~QmlWarningCatcher() {
    qInstallMessageHandler(g_previous);
    QObject::disconnect(m_connection);
}

QStringList QmlWarningCatcher::warnings() const {
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

void QmlWarningCatcher::handler(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    // The application's own categories log how its requests ended, which may
    // be those of an earlier test of the same process.
    const bool ours =
        QByteArrayView(context.category ? context.category : "").startsWith("zivazivu.");
    if (type != QtDebugMsg && type != QtInfoMsg && !ours) {
        QMutexLocker lock(&g_mutex);
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace zivazivu::testing
