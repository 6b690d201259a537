// The key-value preferences store: the user's choices that outlive a run.
#pragma once

#include "core/platform_layer.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zivazivu {

class PluginRegistrar;

class PreferencesStore : public PlatformLayer<PreferencesStore> {
public:
    static constexpr const char* kLayerName = "PreferencesStore";

    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
    virtual QStringList keys() const = 0;
};

// Kept in the user's configuration folder, with the kind of every value.
class SettingsPreferencesStore final : public PreferencesStore {
public:
    SettingsPreferencesStore();

    static void registerWith(const PluginRegistrar& registrar);

    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QStringList keys() const override;

    // Where the preferences are kept on disk.
    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace zivazivu
