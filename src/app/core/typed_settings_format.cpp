/*
 * Registers JSON as a QSettings format, with one root object whose keys are the settings.
 */
#include "core/typed_settings_format.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zivazivu {
namespace {

bool readTyped(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    // An empty file reads as no settings rather than as a parse error.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    map = doc.object().toVariantMap();
    return true;
}

bool writeTyped(QIODevice& device, const QSettings::SettingsMap& map) {
    return device.write(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson()) >= 0;
}

} // namespace

QSettings::Format typedSettingsFormat() {
    // Static, because registerFormat hands out a new format id on each call and has few to give.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), readTyped, writeTyped);
    return format;
}

} // namespace zivazivu
