// The host hands each platform layer a registrar under the layer's own name;
// the layer installs its real implementation through it.
#pragma once

#include <QString>

namespace zivazivu {

class MethodMessenger;

class PluginRegistrar {
public:
    PluginRegistrar(QString pluginName, MethodMessenger& messenger)
        : m_pluginName(std::move(pluginName))
        , m_messenger(messenger) {}

    const QString& pluginName() const { return m_pluginName; }
    MethodMessenger& messenger() const { return m_messenger; }

private:
    QString m_pluginName;
    MethodMessenger& m_messenger;
};

class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar registrarForPlugin(const QString& pluginName) = 0;
};

} // namespace zivazivu
