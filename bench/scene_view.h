// A view showing a scene of the application's modules, the way each frame
// bench sets one up.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QVariantMap>

#include <cstdio>

namespace zivazivu::bench {

// Shows `qml`, made with `properties` and named `name` in messages, at `size`
// once the window is exposed; nullptr, with the reason on stderr, if it did
// not come up. The component lives as long as the view, which asks it later.
inline QQuickItem* showScene(QQuickView& view, const QByteArray& qml, const QString& name,
                             QSize size, const QVariantMap& properties = {}) {
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(size);
    auto* component = new QQmlComponent(view.engine(), &view);
    component->setData(qml, QUrl(QStringLiteral("qrc:/%1.qml").arg(name)));
    view.setContent(QUrl(), component, component->createWithInitialProperties(properties));
    view.show();
    if (!view.rootObject() || !QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the scene did not come up: %s\n",
                     qPrintable(component->errorString()));
        return nullptr;
    }
    return view.rootObject();
}

} // namespace zivazivu::bench
