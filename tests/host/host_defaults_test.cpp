/*
 * Checks how host settings of the wrong type, out of range or absent are turned into usable
 * values. Each case writes at most one key to a fresh settings file, which the fixture reopens, so
 * the reader under test sees the value as it comes back from disk. The readers then fall back to a
 * default or clamp; the tables fix which inputs do which.
 */
#include "blur_backdrop_view.h"
#include "host_defaults.h"
#include "host_defaults_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;

namespace {

// An invalid QVariant stands for a key that was never stored, which gives an empty map; this is
// how the {} rows test the defaults.
QVariantMap one(const char* key, const QVariant& value) {
    return value.isValid() ? QVariantMap{{QString::fromLatin1(key), value}} : QVariantMap{};
}

} // namespace

// Numbers count as true unless zero, and words such as "YES" are understood. A list counts as
// false even when it holds true.
TEST(HostDefaults, DisableBlur) {
    const struct {
        QVariant stored;
        bool expected;
    } cases[] = {
        {{}, false},
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {QStringLiteral("true"), true},
        {QStringLiteral("YES"), true},
        {QStringLiteral("no"), false},
        {QVariantList{true}, false},
    };
    for (const auto& c : cases) {
        HostDefaultsFile file(one("disableBlur", c.stored));
        EXPECT_EQ(disableBlur(file.settings()), c.expected) << c.stored.toString().toStdString();
    }
}

// Case matters: "Sidebar" falls back to Popover while "sidebar" is found. Absent, empty and
// numeric values fall back in the same way.
TEST(HostDefaults, MaterialComparesNamesExactly) {
    const struct {
        QVariant stored;
        Material expected;
    } cases[] = {
        {{}, Material::Popover},
        {QStringLiteral(""), Material::Popover},
        {QStringLiteral("popover"), Material::Popover},
        {QStringLiteral("Sidebar"), Material::Popover},
        {QStringLiteral("sidebar"), Material::Sidebar},
        {QStringLiteral("menu"), Material::Menu},
        {QStringLiteral("headerView"), Material::HeaderView},
        {QStringLiteral("titlebar"), Material::Titlebar},
        {QStringLiteral("fullScreenUI"), Material::FullScreenUI},
        {QStringLiteral("underWindowBackground"), Material::UnderWindowBackground},
        {QStringLiteral("windowBackground"), Material::WindowBackground},
        {QStringLiteral("hudWindow"), Material::HudWindow},
        {QStringLiteral("sheet"), Material::Sheet},
        {7, Material::Popover},
    };
    for (const auto& c : cases) {
        HostDefaultsFile file(one("blurMaterial", c.stored));
        EXPECT_EQ(BlurBackdropView::configuredMaterial(file.settings()), c.expected)
            << c.stored.toString().toStdString();
    }
}

// Only a real number is taken: the string "0.5" and the boolean true both give the default 0.17. A
// stored 1.5 is cut to 1.0, and -0.2 is raised to 0.0, which also hides the veil.
TEST(HostDefaults, VeilOpacityIsANumberClampedToOneAndHiddenAtZeroOrLess) {
    const struct {
        QVariant stored;
        double opacity;
        bool hidden;
    } cases[] = {
        {{}, 0.17, false},   {QStringLiteral("0.5"), 0.17, false},
        {true, 0.17, false}, {1, 1.0, false},
        {1.5, 1.0, false},   {0.4, 0.4, false},
        {0, 0.0, true},      {-0.2, 0.0, true},
    };
    for (const auto& c : cases) {
        HostDefaultsFile file(one("blurVeil", c.stored));
        const VeilLook look = veilLook(file.settings());
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity) << c.stored.toString().toStdString();
        EXPECT_EQ(look.hidden, c.hidden) << c.stored.toString().toStdString();
    }
}

// One element that is not a string spoils the whole list: "group.one" followed by 3 yields no
// groups, not just the first. A bare string is not read as a list of one.
TEST(HostDefaults, GrantedKeychainGroupsAreAListOfStringsOnly) {
    const struct {
        QVariant stored;
        QStringList expected;
    } cases[] = {
        {{}, {}},
        {QVariantList{}, {}},
        {QStringLiteral("group.one"), {}},
        {QVariantList{QStringLiteral("group.one"), 3}, {}},
        {QVariantList{QStringLiteral("group.one"), QStringLiteral("group.two")},
         {QStringLiteral("group.one"), QStringLiteral("group.two")}},
    };
    for (const auto& c : cases) {
        HostDefaultsFile file(one("keychain-access-groups", c.stored));
        EXPECT_EQ(grantedKeychainGroups(file.settings()), c.expected);
    }
}
