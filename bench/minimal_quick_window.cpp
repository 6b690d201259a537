// The reference of the start-up measurement: the least a Qt Quick program does
// before its first frame. Same window size and same "first frame" line as the
// host program.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
Q_LOGGING_CATEGORY(lcStartup, "zivazivu.host.startup", QtWarningMsg)
}

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);

    // Declared before the window, which deletes the rectangle, so that the
    // engine outlives it.
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 820);

    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"#f5f3ef\" }",
                      QUrl());
    auto* rectangle = qobject_cast<QQuickItem*>(component.create());
    if (!rectangle) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    rectangle->setParent(window.contentItem());
    rectangle->setParentItem(window.contentItem());

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { qCInfo(lcStartup) << "first frame"; },
        Qt::SingleShotConnection);

    window.show();
    return QGuiApplication::exec();
}
