#include "qml_files.h"
#include "qml_plugins.h"

#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::QmlWarningCatcher;

namespace {

class QmlFile : public ::testing::TestWithParam<const char16_t*> {};

std::string testName(const ::testing::TestParamInfo<const char16_t*>& info) {
    QString name = QString::fromUtf16(info.param);
    name = name.mid(name.indexOf(u":/") + 2);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

} // namespace

TEST_P(QmlFile, InstantiatesWithoutWarnings) {
    // The root's state reads the saved choices.
    MemoryPreferencesStore::installFresh();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine, QUrl(QString::fromUtf16(GetParam())));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// What the user reads comes from the catalogue: a property they see is never
// bound to a string literal with letters in it. Names and samples that read
// the same in every language are the exceptions.
TEST_P(QmlFile, ShowsNoBareTextLiteral) {
    static const QRegularExpression visible(
        QStringLiteral("^\\s*(?:text|placeholderText|title|label|tip|tooltip|message|"
                       "primaryLabel|secondaryLabel|doneLabel|backLabel|subtitle|caption|"
                       "heading|displayText|Accessible\\.name|Accessible\\.description|"
                       "ToolTip\\.text)\\s*:(.*)$"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression catalogueKey(QStringLiteral("L10n\\.t\\[\"[^\"]*\"\\]"));
    static const QRegularExpression letters(QStringLiteral("\\p{L}.*\\p{L}"));
    static const QStringList sameEverywhere{QStringLiteral("Zivazivu"),
                                            QStringLiteral("ABCD-EFGH")};
    const QString url = QString::fromUtf16(GetParam());
    QFile file(QLatin1Char(':') + QUrl(url).path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << url.toStdString();
    QStringList bare;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        const QString code = QString(line).remove(catalogueKey);
        if (code.trimmed().startsWith(u"//"))
            continue;
        if (code.contains(u"qsTr("))
            bare.append(QString::number(number) + QStringLiteral(": ") + line.trimmed());
        const QRegularExpressionMatch property = visible.match(code);
        if (!property.hasMatch())
            continue;
        for (auto it = literal.globalMatch(property.captured(1)); it.hasNext();) {
            const QString text = it.next().captured(1);
            if (!text.startsWith(u"\\u") && letters.match(text).hasMatch() &&
                !sameEverywhere.contains(text))
                bare.append(QString::number(number) + QStringLiteral(": ") + line.trimmed());
        }
    }
    EXPECT_TRUE(bare.isEmpty()) << bare.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, QmlFile, ::testing::ValuesIn(kQmlFiles), testName);
