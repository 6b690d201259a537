// The hand lab entry in a real window: a marker row shows what it will save
// when another row comes or one above it goes.
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

class LabEntryWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    LabEntryWindow() { MemoryPreferencesStore::installFresh(); }

    void open() {
        ASSERT_NO_FATAL_FAILURE(
            scene.open("import QtQuick\nimport Zivazivu.Features.MedicalHistory\n"
                       "Item { LabEntryDialog { objectName: \"entry\" } }",
                       QSize(700, 900)));
        QObject* entry = scene.root()->findChild<QObject*>(u"entry"_s);
        ASSERT_TRUE(entry);
        QMetaObject::invokeMethod(entry, "open");
        ASSERT_TRUE(scene.settleUntil([&] { return entry->property("opened").toBool(); }));
    }

    // The shown fields named `name`, in the rows' order.
    std::vector<QQuickItem*> fields(const QString& name) {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> search = [&](QQuickItem* at) {
            if (at->objectName() == name && at->isVisible())
                found.push_back(at);
            for (QQuickItem* child : at->childItems())
                search(child);
        };
        search(scene.view().contentItem());
        // By the row's place in the form, which a busy machine can know a
        // frame before the row's place on screen; else from the top down.
        const auto order = [](QQuickItem* field) -> qreal {
            if (QQuickItem* row = zivazivu::testing::sceneAncestorOf(field, "LabMarkerRow"))
                return row->property("index").toInt();
            return field->mapToScene({0, 0}).y();
        };
        std::stable_sort(found.begin(), found.end(),
                         [&](QQuickItem* a, QQuickItem* b) { return order(a) < order(b); });
        return found;
    }

    void typeInto(QQuickItem* field, const char* text) {
        field->forceActiveFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&scene.view(), *c);
    }

    void tap(QQuickItem* item) {
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        scene.settle();
    }

    static QString text(QQuickItem* field) { return field->property("text").toString(); }

    SceneWindow scene;
};

TEST_F(LabEntryWindow, RowsShowWhatTheyWillSaveWhenRowsComeAndGo) {
    ASSERT_NO_FATAL_FAILURE(open());
    typeInto(fields(u"marker"_s).at(0), "Glicemie");
    typeInto(fields(u"value"_s).at(0), "92");
    tap(fields(u"another"_s).at(0));

    ASSERT_EQ(fields(u"marker"_s).size(), 2u);
    EXPECT_EQ(text(fields(u"marker"_s)[0]), u"Glicemie"_s) << "the first row keeps its marker";
    EXPECT_EQ(text(fields(u"value"_s)[0]), u"92"_s);
    EXPECT_EQ(text(fields(u"marker"_s)[1]), QString());
    EXPECT_TRUE(fields(u"marker"_s)[1]->hasActiveFocus()) << "the new row takes the typing";

    typeInto(fields(u"marker"_s)[1], "TSH");
    typeInto(fields(u"value"_s)[1], "2,5");
    ASSERT_EQ(fields(u"remove"_s).size(), 2u);
    tap(fields(u"remove"_s)[0]);

    ASSERT_EQ(fields(u"marker"_s).size(), 1u);
    EXPECT_EQ(text(fields(u"marker"_s)[0]), u"TSH"_s) << "the row left is the second one";
    EXPECT_EQ(text(fields(u"value"_s)[0]), u"2,5"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The suggestions hang over the value field: a click there picks the marker
// under the pointer and the value typed next goes into the value field, not
// onto the marker's name.
TEST_F(LabEntryWindow, AClickWhereTheListCoversTheValueLeavesTheTypingToTheValue) {
    ASSERT_NO_FATAL_FAILURE(open());
    QQuickItem* marker = fields(u"marker"_s).at(0);
    QQuickItem* value = fields(u"value"_s).at(0);
    typeInto(marker, "Glic");
    scene.settle();
    tap(value);
    for (const char c : {'9', '5'})
        QTest::keyClick(&scene.view(), c);
    EXPECT_FALSE(text(marker).contains(u"95"_s)) << text(marker).toStdString();
    EXPECT_TRUE(text(marker).startsWith(u"Glic"_s)) << text(marker).toStdString();
    EXPECT_EQ(text(value), u"95"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
