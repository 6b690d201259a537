// The medicine form in a real window: a name the server refuses as too long
// is said under the name, any other failure at the end of the form, which
// stays open with what was typed; a message said while typing moves nothing
// below it, and the unit picker names the units in the interface's language.
#include "features/medications/medication_add_sheet_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/scene_window.h"
#include "support/scoped_locale.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

class MedicationAddSheetWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    MedicationAddSheetWindow() { MemoryPreferencesStore::installFresh(); }

    // The sheet, opened for the account's own medicines.
    void openSheet() {
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Medications\n"
                                           "Item { MedicationAddSheet { objectName: \"sheet\" } }",
                                           QSize(700, 900)));
        sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
        ASSERT_TRUE(sheet);
        QMetaObject::invokeMethod(sheet, "openFor",
                                  Q_ARG(zivazivu::MedicationsScreenState*, nullptr));
        ASSERT_TRUE(scene.settleUntil([&] { return sheet->property("opened").toBool(); }));
        form = sheet->findChild<MedicationAddSheetState*>();
        ASSERT_TRUE(form);
        form->start(std::nullopt, {});
    }

    QQuickItem* item(const char* objectName) const {
        return sheet->findChild<QQuickItem*>(QString::fromLatin1(objectName));
    }

    // Types `text` into the field named `objectName` from the keyboard.
    void typeInto(const char* objectName, const char* text) {
        QQuickItem* field = item(objectName);
        ASSERT_TRUE(field);
        field->forceActiveFocus();
        ASSERT_TRUE(field->hasActiveFocus());
        for (const QChar ch : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, &scene.view(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        scene.settle();
    }

    // The text of the message named `objectName` while it shows; empty else.
    QString shown(const char* objectName) const {
        const auto* message = sheet->findChild<QQuickItem*>(QString::fromLatin1(objectName));
        return message && message->isVisible() ? message->property("text").toString() : QString();
    }

    SceneWindow scene;
    QObject* sheet = nullptr;
    MedicationAddSheetState* form = nullptr;
};

TEST_F(MedicationAddSheetWindow, ARefusedNameIsSaidUnderItAndTheFormKeepsIt) {
    const struct {
        const char* name;
        int status;
        const char* answer;
        const char* shownAt;
        const char* hiddenAt;
        QString text;
    } cases[] = {
        {"the name", 422, R"({"detail":"too_long","field":"name","max_length":120})", "nameError",
         "formError", T()->netTextulEPreaLung(120, u"120"_s)},
        {"a member the form does not show apart", 422,
         R"({"detail":"too_long","field":"purpose","max_length":200})", "formError", "nameError",
         T()->netTextulEPreaLung(200, u"200"_s)},
        {"another failure", 500, R"({"detail":"boom"})", "formError", "nameError",
         T()->masSalvareaNuAReusitIncearca()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.enqueueReply("POST", u"/history/medications"_s, jsonReply(c.status, c.answer));
        ASSERT_NO_FATAL_FAILURE(openSheet());
        for (const char key : std::string_view("Paracetamol"))
            QTest::keyClick(&scene.view(), key);
        ASSERT_EQ(form->name(), u"Paracetamol"_s) << "the name field has the keyboard on open";
        form->save();
        ASSERT_TRUE(scene.settleUntil([&] { return !form->saving(); }));
        scene.settle();

        EXPECT_TRUE(sheet->property("visible").toBool()) << "the form stays open";
        EXPECT_EQ(form->name(), u"Paracetamol"_s);
        EXPECT_EQ(shown(c.shownAt), c.text);
        EXPECT_EQ(shown(c.hiddenAt), QString());
    }
    EXPECT_EQ(scene.warnings(), "");
}

// What the person types is refused under its field as it is typed, and the
// fields below stay where they were, so that a click meant for them lands on
// them; the form cannot be saved meanwhile.
TEST_F(MedicationAddSheetWindow, AMessageSaidWhileTypingMovesNothingBelowIt) {
    const struct {
        const char* field;
        const char* typed;
        const char* message;
        QString text;
    } cases[] = {
        {"strengthField", "-500 mg", "strengthError", T()->seStrengthAboveZero()},
        {"strengthField", "\u2212500 mg", "strengthError", T()->seStrengthAboveZero()},
        {"strengthField", "0 mg", "strengthError", T()->seStrengthAboveZero()},
        {"doseField", "0", "doseError", T()->seDoseAboveZero()},
        {"doseField", "-1", "doseError", T()->seDoseAboveZero()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ASSERT_NO_FATAL_FAILURE(openSheet());
        form->setName(u"Paracetamol"_s);
        scene.settle();
        const auto placeOf = [&](const char* objectName) {
            return item(objectName)->mapToScene(QPointF()).y();
        };
        const qreal purpose = placeOf("purposeField");
        const qreal add = placeOf("addButton");
        ASSERT_TRUE(form->ready());

        ASSERT_NO_FATAL_FAILURE(typeInto(c.field, c.typed));
        EXPECT_EQ(shown(c.message), c.text);
        EXPECT_EQ(placeOf("purposeField"), purpose);
        EXPECT_EQ(placeOf("addButton"), add);
        EXPECT_FALSE(form->ready()) << "nothing is sent";
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The unit picker shows each unit by its name in the interface's language and
// stores its key: chosen from the keyboard, "pic" is sent and its name shown.
TEST_F(MedicationAddSheetWindow, TheUnitPickerNamesTheUnitsAndStoresTheKey) {
    const struct {
        const char* language;
        QString tablet;
        QString drop;
    } cases[] = {
        {"de", u"Tablette"_s, u"Tropfen"_s},
        {"ro", u"comprimat"_s, u"picătură"_s},
        {"en", u"tablet"_s, u"drop"_s},
    };
    zivazivu::testing::ScopedLocale locale;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        locale.set(c.language);
        ASSERT_NO_FATAL_FAILURE(openSheet());
        QQuickItem* unit = item("unitChoice");
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->property("displayText").toString(), c.tablet);
        unit->forceActiveFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&scene.view(), Qt::Key_Down);
        scene.settle();
        EXPECT_EQ(form->draft()->doseUnit(), u"pic"_s);
        EXPECT_EQ(unit->property("displayText").toString(), c.drop);
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
