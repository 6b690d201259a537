// The condition form in a real window: while a save is under way Escape and
// a press outside leave it open, so that the answer shows in it; a text the
// server refuses as too long is said at its field, and nothing typed is lost.
#include "features/conditions/condition_form_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class ConditionFormWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ConditionFormWindow() { MemoryPreferencesStore::installFresh(); }

    // The sheet, opened for a new condition.
    void openSheet() {
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Conditions\n"
                                           "Item { ConditionFormSheet { objectName: \"sheet\" } }",
                                           QSize(700, 800)));
        sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
        ASSERT_TRUE(sheet);
        QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(QVariant, QVariant()));
        ASSERT_TRUE(scene.settleUntil([&] { return sheet->property("opened").toBool(); }));
        form = sheet->findChild<ConditionFormState*>();
        ASSERT_TRUE(form);
    }

    SceneWindow scene;
    QObject* sheet = nullptr;
    ConditionFormState* form = nullptr;
};

TEST_F(ConditionFormWindow, ASavingFormStaysOpenUntilTheAnswer) {
    FakeReply stored =
        jsonReply(201, R"({"id":3,"name":"Astm","kind":"illness","status":"active"})");
    stored.delayBeforeHeaders = 300ms;
    server.enqueueReply("POST", u"/history/diseases"_s, stored);
    ASSERT_NO_FATAL_FAILURE(openSheet());
    form->setName(u"Astm"_s);
    form->save();
    ASSERT_TRUE(form->saving());

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, QPoint(5, 5));
    scene.settle();
    EXPECT_TRUE(sheet->property("visible").toBool()) << "neither Escape nor a press outside";

    ASSERT_TRUE(scene.settleUntil([&] { return !sheet->property("visible").toBool(); }))
        << "the stored condition closes it";
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ConditionFormWindow, ATextTheServerRefusesAsTooLongIsSaidAtItsFieldAndKept) {
    const struct {
        const char* name;
        const char* answer;
        const char* shownAt;
        const char* hiddenAt[2];
        QString text;
    } cases[] = {
        {"the name",
         R"({"detail":"too_long","field":"name","max_length":200})",
         "nameError",
         {"noteError", "formError"},
         T()->netTextulEPreaLung(200, u"200"_s)},
        {"the note",
         R"({"detail":"too_long","field":"note","max_length":2000})",
         "noteError",
         {"nameError", "formError"},
         T()->netTextulEPreaLung(2000, u"2.000"_s)},
        {"a member the form does not show",
         R"({"detail":"too_long","max_length":200})",
         "formError",
         {"nameError", "noteError"},
         T()->netTextulEPreaLung(200, u"200"_s)},
        {"another refusal",
         R"({"detail":"invalid"})",
         "formError",
         {"nameError", "noteError"},
         T()->cdSaveError()},
    };
    const QString name = u"Astm"_s.repeated(10);
    const QString note = u"De la 12 ani."_s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.enqueueReply("POST", u"/history/diseases"_s, jsonReply(422, c.answer));
        ASSERT_NO_FATAL_FAILURE(openSheet());
        form->setName(name);
        form->setNote(note);
        form->save();
        ASSERT_TRUE(scene.settleUntil([&] { return !form->saving(); }));
        scene.settle();

        EXPECT_TRUE(sheet->property("visible").toBool()) << "the form stays open";
        EXPECT_EQ(form->name(), name);
        EXPECT_EQ(form->note(), note);
        const auto shown = [&](const char* objectName) {
            auto* message = sheet->findChild<QQuickItem*>(QString::fromLatin1(objectName));
            return message && message->isVisible() ? message->property("text").toString()
                                                   : QString();
        };
        EXPECT_EQ(shown(c.shownAt), c.text);
        for (const char* other : c.hiddenAt)
            EXPECT_EQ(shown(other), QString()) << other;
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Each date's picker is titled by the field it sets: a pregnancy's start is
// the last period.
TEST_F(ConditionFormWindow, EachDatePickerIsTitledByItsField) {
    ASSERT_NO_FATAL_FAILURE(openSheet());
    QObject* picker = sheet->findChild<QObject*>(u"datePicker"_s);
    ASSERT_TRUE(picker);
    const auto t = T();
    const struct {
        const char* kind;
        const char* field;
        QString title;
    } cases[] = {
        {"illness", "start", t->cdStart()},
        {"illness", "end", t->cdEnd()},
        {"pregnancy", "due", t->cdDueDate()},
        {"pregnancy", "start", t->cdLmp()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.field);
        form->chooseKind(QString::fromLatin1(c.kind));
        QMetaObject::invokeMethod(sheet, "pickDate", Q_ARG(QString, QString::fromLatin1(c.field)));
        EXPECT_EQ(picker->property("title").toString(), c.title);
        QMetaObject::invokeMethod(picker, "close");
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
