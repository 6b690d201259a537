// The sex chips on a real (offscreen) window, so that taps go through the
// scene.
#include "qml_plugins.h"

#include "support/qml_warning_catcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using zivazivu::testing::QmlWarningCatcher;

namespace {

// The values the chips reported after a tap on the chip of `tapped`.
QStringList chosenAfterTap(const QByteArray& properties, const QString& tapped,
                           QString* shownLabel = nullptr) {
    // Locals are destroyed in reverse order, so the engine, declared first, outlives the
    // component, the object and the window that depend on it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    // The caller's properties are pasted into GenderChips as QML source, so several must be
    // separated by semicolons. Each report is appended to root.chosen, which would show a double
    // report as two entries.
    component.setData("import QtQuick\nimport Zivazivu.Features.Profile\n"
                      "Item { id: root; width: 420; height: 100; property var chosen: []\n"
                      "GenderChips { objectName: 'chips'; width: 400; " +
                          properties +
                          "\n onChosen: value => root.chosen = root.chosen.concat([value]) }\n}",
                      QUrl(QStringLiteral("qrc:/gender_chips.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    // ASSERT can't be used in a function that returns a value. The placeholder is not empty, so
    // tests that expect no report fail here too.
    if (!root)
        return {u"(not loaded)"_qs};
    QQuickWindow window;
    window.resize(420, 100);
    // This sets only the visual parent; the unique_ptr still owns the root.
    root->setParentItem(window.contentItem());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A chip's objectName is its stored value, so it is found the same way whatever its label.
    auto* chip = root->findChild<QQuickItem*>(tapped);
    EXPECT_TRUE(chip);
    if (!chip)
        return {u"(no chip)"_qs};
    // Read before the tap, so it is the label at rest.
    if (shownLabel)
        *shownLabel = chip->property("label").toString();
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    return root->property("chosen").toStringList();
}

} // namespace

TEST(GenderChips, AnotherChipReportsItsStoredValue) {
    // The chip labelled "Male" must report "Masculin", the stored value and not the shown word.
    EXPECT_EQ(chosenAfterTap("value: 'Feminin'; labels: ['Female', 'Male', 'Unspecified']",
                             u"Masculin"_qs),
              QStringList{u"Masculin"_qs});
}

TEST(GenderChips, TheCurrentChipAndADisabledRowReportNothing) {
    EXPECT_TRUE(chosenAfterTap("value: 'Feminin'", u"Feminin"_qs).isEmpty());
    EXPECT_TRUE(chosenAfterTap("value: ''; interactive: false", u"Nespecificat"_qs).isEmpty());
}

TEST(GenderChips, WithoutLabelsAChipShowsItsStoredValue) {
    QString label;
    // Labels match the chips by position: the single "Femeie" belongs to Feminin, the first chip,
    // and Nespecificat, the third, falls back on its stored value.
    chosenAfterTap("value: ''; labels: ['Femeie']", u"Nespecificat"_qs, &label);
    EXPECT_EQ(label, u"Nespecificat"_qs);
    chosenAfterTap("value: ''; labels: ['Femeie']", u"Feminin"_qs, &label);
    EXPECT_EQ(label, u"Femeie"_qs);
}
