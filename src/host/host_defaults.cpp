/*
 * Reads the host's settings and turns each raw value into a usable one, falling back to a default
 * when the kind is wrong. The readers look at the stored type before converting, because QVariant
 * would otherwise turn text into numbers unasked.
 */
#include "host_defaults.h"

#include "core/typed_settings_format.h"

#include <cmath>

namespace zivazivu::host {

std::unique_ptr<QSettings> openHostDefaults() {
    return std::make_unique<QSettings>(typedSettingsFormat(), QSettings::UserScope,
                                       QStringLiteral("Zivazivu"), QStringLiteral("host"));
}

namespace {

// A missing key gives an invalid variant and so ends in the default case, false.
bool flag(const QSettings& defaults, const QString& key) {
    const QVariant value = defaults.value(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toDouble() != 0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        // toInt() gives 0 for text that is not a whole number, so "2" and " Yes " are true while
        // "no", "on" and "1.5" are false.
        return text == QLatin1String("true") || text == QLatin1String("yes") || text.toInt() != 0;
    }
    default:
        return false;
    }
}

} // namespace

bool disableBlur(const QSettings& defaults) {
    return flag(defaults, QStringLiteral("disableBlur"));
}

bool systemTitleBar(const QSettings& defaults) {
    return flag(defaults, QStringLiteral("systemTitleBar"));
}

QString blurMaterialName(const QSettings& defaults) {
    const QVariant value = defaults.value(QStringLiteral("blurMaterial"));
    if (value.typeId() != QMetaType::QString)
        return QStringLiteral("popover");
    return value.toString();
}

VeilLook veilLook(const QSettings& defaults) {
    const QVariant value = defaults.value(QStringLiteral("blurVeil"));
    const int type = value.typeId();
    if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double)
        return {};
    const double raw = value.toDouble();
    // Handled first because NaN fails every comparison and would pass through the clamp below
    // unchanged.
    if (std::isnan(raw))
        return {1.0, false};
    // A raw 1.7 gives opacity 1 and stays visible; -0.5 gives opacity 0 and is hidden.
    return {std::max(std::min(raw, 1.0), 0.0), raw <= 0};
}

QStringList grantedKeychainGroups(const QSettings& defaults) {
    const QVariant value = defaults.value(QStringLiteral("keychain-access-groups"));
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QStringList groups;
    for (const QVariant& group : value.toList()) {
        // One entry of another kind voids the whole list, including groups already collected.
        if (group.typeId() != QMetaType::QString)
            return {};
        groups.append(group.toString());
    }
    return groups;
}

} // namespace zivazivu::host
