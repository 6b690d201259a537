/*
 * Starts the application's item tree at most once while it lives, and hands each plug-in a
 * registrar on the messenger that the tree also gets.
 */
#include "app_view_controller.h"

#include "app_main.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zivazivu::host {

AppViewController::AppViewController(QObject* parent)
    : QObject(parent) {}

AppViewController::~AppViewController() {
    // The guarded pointer is null if the item was already destroyed elsewhere, and the delete then
    // does nothing.
    delete m_root.data();
}

PluginRegistrar AppViewController::registrarForPlugin(const QString& pluginName) {
    m_registeredPlugins.append(pluginName);
    return PluginRegistrar(pluginName, m_messenger);
}

QQuickItem* AppViewController::run(QQuickWindow& window) {
    if (!m_root)
        m_root = appMain(m_engine, *window.contentItem(), m_messenger);
    return m_root;
}

} // namespace zivazivu::host

#include "moc_app_view_controller.cpp"
