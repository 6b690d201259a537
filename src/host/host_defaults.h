// The host's own user defaults, read once at window set-up. Values keep
// their kind (bool, number, string), so a string that spells a number is not
// a number.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace zivazivu::host {

// The standard defaults of the host: "Zivazivu/host" in the user's
// configuration folder.
std::unique_ptr<QSettings> openHostDefaults();

// "disableBlur": true keeps the window opaque; absent or unusable is false.
bool disableBlur(const QSettings& defaults);

// "systemTitleBar": true keeps the window manager's title bar and frame in
// place of the window's own strip (tiling window managers, for one); read as
// "disableBlur" is.
bool systemTitleBar(const QSettings& defaults);

// "blurMaterial" as a string; absent gives "popover".
QString blurMaterialName(const QSettings& defaults);

struct VeilLook {
    double opacity = 0.17;
    bool hidden = false;
};
// "blurVeil": a number clamped to 0 ... 1 (NaN gives 1); 0 or less hides the
// veil; anything that is not a number gives 0.17.
VeilLook veilLook(const QSettings& defaults);

// "keychain-access-groups": the access groups this installation grants, in
// place of the signing entitlement of the same name.
QStringList grantedKeychainGroups(const QSettings& defaults);

} // namespace zivazivu::host
