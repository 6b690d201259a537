// Runs the application library in the window: owns the QML engine and the
// messenger of the native channel, and hands out plug-in registrars.
#pragma once

#include "core/method_channel.h"
#include "core/plugin_registry.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace zivazivu::host {

class AppViewController : public QObject, public PluginRegistry {
    Q_OBJECT
public:
    explicit AppViewController(QObject* parent = nullptr);
    // Takes the application's items down first, while the engine that made
    // them and the messenger they call still exist.
    ~AppViewController() override;

    QQmlEngine& engine() { return m_engine; }
    MethodMessenger& messenger() { return m_messenger; }

    // Clear, or none: with none the window's own opaque colour shows.
    std::optional<QColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<QColor> color) { m_backgroundColor = color; }

    PluginRegistrar registrarForPlugin(const QString& pluginName) override;
    QStringList registeredPlugins() const { return m_registeredPlugins; }

    // Starts the application library inside `window`; returns its root item.
    QQuickItem* run(QQuickWindow& window);
    QQuickItem* rootItem() const { return m_root; }

private:
    QQmlEngine m_engine;
    MethodMessenger m_messenger;
    std::optional<QColor> m_backgroundColor;
    QStringList m_registeredPlugins;
    QPointer<QQuickItem> m_root;
};

} // namespace zivazivu::host
