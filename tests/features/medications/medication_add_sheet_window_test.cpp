// The medicine form in a real window: a name the server refuses as too long
// is said under the name, any other failure at the end of the form, which
// stays open with what was typed.
#include "features/medications/medication_add_sheet_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/scene_window.h"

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

} // namespace
