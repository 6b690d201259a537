/*
 * Checks a QSettings format that stores settings as JSON, so that a value keeps its kind when the
 * file is opened again. One test writes values through one QSettings object and reads them through
 * a second one on the same path. The other opens a file that is not JSON and expects an error
 * status and no keys.
 */
#include "core/typed_settings_format.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using zivazivu::typedSettingsFormat;

TEST(TypedSettingsFormat, KeepsTheKindOfEveryValueAcrossAReopen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        QSettings settings(path, typedSettingsFormat());
        settings.setValue(QStringLiteral("flag"), true);
        settings.setValue(QStringLiteral("ratio"), 0.25);
        settings.setValue(QStringLiteral("count"), 3);
        settings.setValue(QStringLiteral("spelt"), QStringLiteral("0.5"));
        settings.setValue(QStringLiteral("list"), QVariantList{QStringLiteral("a"), 2});
        settings.setValue(QStringLiteral("family.last_profile_id"), QStringLiteral("p-1"));
    }
    // The scope above has ended the first object, which writes its pending changes to the file
    // before this one opens it.
    QSettings settings(path, typedSettingsFormat());
    EXPECT_EQ(settings.value(QStringLiteral("flag")).typeId(), QMetaType::Bool);
    EXPECT_EQ(settings.value(QStringLiteral("ratio")).toDouble(), 0.25);
    EXPECT_EQ(settings.value(QStringLiteral("count")).toInt(), 3);
    // A count may return as another numeric type, but not as text.
    EXPECT_NE(settings.value(QStringLiteral("count")).typeId(), QMetaType::QString);
    // Text that looks like a number must stay text, so "0.5" is not read back as 0.5.
    EXPECT_EQ(settings.value(QStringLiteral("spelt")).typeId(), QMetaType::QString);
    EXPECT_EQ(settings.value(QStringLiteral("list")).toList().size(), 2);
    // The dot in the key survives the round trip.
    EXPECT_EQ(settings.value(QStringLiteral("family.last_profile_id")).toString(), "p-1");
}

TEST(TypedSettingsFormat, AFileThatIsNotJsonReadsAsUnreadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("blurVeil=0.3\n");
    file.close();
    QSettings settings(path, typedSettingsFormat());
    // The line would suit an INI file, yet it must not be half read: the status tells of the error
    // and the key is absent.
    EXPECT_EQ(settings.status(), QSettings::FormatError);
    EXPECT_FALSE(settings.contains(QStringLiteral("blurVeil")));
}
