// Linked into every window test program: a QML warning logged while a test
// runs (its fixture's set-up and tear-down included) fails that test, so
// that no view can start warning unnoticed. A test that expects a warning
// checks it with its own QmlWarningCatcher, which hands every message on.
// One message of Qt's own is let through: an image that its source could not
// give ("QML QQuickImage: …"), which the views answer with their placeholder.
#include <QMutex>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

bool fromQml(const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("QML QQuickImage: ")))
        return false;
    const QByteArrayView category(context.category ? context.category : "");
    const QByteArrayView file(context.file ? context.file : "");
    // The engine names the view as the message's file; console.warn logs
    // under "qml" and "js"; a type's warning names its file and line.
    return category == "qml" || category == "js" || category.startsWith("qt.qml") ||
           file.endsWith(".qml") || file.endsWith(".js") || file.endsWith(".mjs") ||
           message.contains(QLatin1String(".qml:"));
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml(context, message)) {
        QMutexLocker lock(&g_mutex);
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

class QmlWarningsFailTheTest final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        g_previous = qInstallMessageHandler(&collect);
    }

    void OnTestStart(const testing::TestInfo&) override {
        QMutexLocker lock(&g_mutex);
        g_warnings.clear();
    }

    // Called while the test is still the current one, before the result is
    // printed, so the failure counts as the test's own.
    void OnTestEnd(const testing::TestInfo&) override {
        QStringList warnings;
        {
            QMutexLocker lock(&g_mutex);
            warnings.swap(g_warnings);
        }
        if (!warnings.isEmpty())
            ADD_FAILURE() << "QML warnings while the test ran:\n"
                          << warnings.join(u'\n').toStdString();
    }

    void OnTestProgramEnd(const testing::UnitTest&) override { qInstallMessageHandler(g_previous); }
};

const bool g_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new QmlWarningsFailTheTest);
    return true;
}();

} // namespace
