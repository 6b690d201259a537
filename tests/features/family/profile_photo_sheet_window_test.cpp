// The look sheet of a person other than the account holder in a real window:
// its birth date and sex buttons read whole in every language, side by side
// where both fit and one under the other where they would be cut.
#include "l10n/app_localizations.h"
#include "state/active_profile_state.h"

#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/scoped_locale.h"
#include "support/sync_wait.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kSheetScene = mirroredScene({"Zivazivu.Features.Family"}, R"(
    ProfilePhotoSheet { objectName: "sheet"; personId: 102 })");

class ProfilePhotoSheetWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ProfilePhotoSheetWindow() {
        MemoryPreferencesStore::installFresh();
        const PatientProfile ana = PatientProfile::fromJson(
            {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
        const PatientProfile ioana = PatientProfile::fromJson({{"id", 102},
                                                               {"display_name", "Ioana Popescu"},
                                                               {"relation", "child"},
                                                               {"birth_date", "2017-09-03"},
                                                               {"gender", "Feminin"}});
        ActiveProfileState::instance().setProfilesForTesting({ana, ioana}, ana);
    }
    ~ProfilePhotoSheetWindow() override {
        scene.close();
        syncWait(ActiveProfileState::instance().clear());
    }

    // The sheet opened in a window of `width`; its face.
    QQuickItem* open(int width, bool rightToLeft) {
        scene.open(kSheetScene, {width, 900}, {{u"rtl"_s, rightToLeft}});
        QObject* sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
        if (!sheet || !QMetaObject::invokeMethod(sheet, "open"))
            return nullptr;
        scene.settle();
        return sheet->property("contentItem").value<QQuickItem*>();
    }

    ScopedLocale language;
    SceneWindow scene;
};

TEST_F(ProfilePhotoSheetWindow, TheBirthDateAndSexButtonsReadWholeInEveryLanguage) {
    for (const QString& code : supportedLanguageCodes()) {
        for (const int width : {1280, 400}) {
            SCOPED_TRACE(code.toStdString() + " at " + std::to_string(width));
            language.set(code.toLatin1().constData());
            QQuickItem* face = open(width, code == u"ar");
            ASSERT_TRUE(face);
            QRectF boxes[2];
            int at = 0;
            for (const QString& name : {u"photo-sheet-birth"_s, u"photo-sheet-sex"_s}) {
                QQuickItem* button = findSceneItem(face, name, SceneSearch::shownOnly);
                ASSERT_TRUE(button) << name.toStdString();
                const QString words = button->property("text").toString();
                QQuickItem* label = shownSceneText(button, words);
                ASSERT_TRUE(label) << words.toStdString();
                EXPECT_FALSE(label->property("truncated").toBool()) << words.toStdString();
                const QRectF inked = inkedSceneBox(label);
                boxes[at] = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                EXPECT_TRUE(boxes[at].contains(inked)) << words.toStdString();
                ++at;
            }
            EXPECT_FALSE(boxes[0].intersects(boxes[1]));
            // The engine's own warnings; a font without shaping tables for a
            // script warns apart, and is no fault of the sheet.
            EXPECT_EQ(scene.warnings().find("qrc:/"), std::string::npos) << scene.warnings();
            scene.close();
        }
    }
}

// The date and the sex are told inside one sentence of the language, the
// date as the language writes a day.
TEST_F(ProfilePhotoSheetWindow, TheButtonsTellTheDateAndTheSexInTheLanguagesSentence) {
    language.set("de");
    QQuickItem* face = open(1280, false);
    ASSERT_TRUE(face);
    QQuickItem* birth = findSceneItem(face, u"photo-sheet-birth"_s);
    QQuickItem* sex = findSceneItem(face, u"photo-sheet-sex"_s);
    ASSERT_TRUE(birth && sex);
    EXPECT_EQ(birth->property("text").toString(), u"Geburtsdatum: 3. Sept. 2017"_s);
    EXPECT_EQ(sex->property("text").toString(), u"Geschlecht: Weiblich"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
