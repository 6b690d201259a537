#include "qml_files.h"
#include "qml_plugins.h"

#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"

#include <QCoreApplication>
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

INSTANTIATE_TEST_SUITE_P(Modules, QmlFile, ::testing::ValuesIn(kQmlFiles), testName);
