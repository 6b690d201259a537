// The Arabic script's font files in a font cache, as on a machine that has
// shown Arabic before: its loader then has them at once, without the site.
#pragma once

#include "core/theme/font_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace zivazivu::testing {

inline void cacheArabicFont(const FontFiles& files) {
    for (const char* name : {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"}) {
        QFile installed(QStringLiteral("/usr/share/fonts/truetype/noto/") + QLatin1String(name));
        ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << name;
        const QString path = files.cachePath(QStringLiteral("arabic/") + QLatin1String(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile cached(path);
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly)) << path.toStdString();
        cached.write(installed.readAll());
    }
}

} // namespace zivazivu::testing
