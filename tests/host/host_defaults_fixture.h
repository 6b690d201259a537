// Host defaults written to a temporary typed settings file, as a user would
// have them.
#pragma once

#include "core/typed_settings_format.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace zivazivu::testing {

class HostDefaultsFile {
public:
    explicit HostDefaultsFile(const QVariantMap& values = {})
        : m_settings(std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("host.json")),
                                                 typedSettingsFormat())) {
        for (auto it = values.begin(); it != values.end(); ++it)
            m_settings->setValue(it.key(), it.value());
        m_settings->sync();
        // Reopen so that every value is read back from the file.
        m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("host.json")),
                                                 typedSettingsFormat());
    }

    QSettings& settings() { return *m_settings; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace zivazivu::testing
