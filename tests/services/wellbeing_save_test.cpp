// What a check-in puts on the wire, and how the editor takes a failed save.
#include "features/wellbeing/today_moods.h"
#include "features/wellbeing/wellbeing_picker_state.h"
#include "services/app_server_fixture.h"

#include "state/app_notice.h"

#include <QSignalSpy>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The server's answer to a successful save: the entry with the id and time that the posted body
// does not have.
const char* kStored = R"({"id":51,"mood":"ceata_mentala","score":2,"tags":["dim:psihic","int:4"],)"
                      R"("created_at":"2026-03-29T07:00:00"})";

class WellbeingSave : public AppServerTest {
protected:
    // Each test starts with the editor open on one mood and the dial at 4, so a test can save at
    // once.
    WellbeingSave() {
        picker.selectDimension(1);
        picker.tapChip(u"ceata_mentala"_qs);
        picker.dialValue(4);
    }

    // Declared before the picker, which is built from it: members are created in this order and
    // destroyed in reverse.
    TodayMoods today;
    WellbeingPickerState picker{today};
};

TEST_F(WellbeingSave, PostsTheItemWithItsExactEmojiAndTags) {
    struct Case {
        const char* name;
        QString note;
        QByteArray body;
    };
    const Case cases[] = {
        {"a note of spaces is left out", u"   "_qs,
         R"({"mood":"ceata_mentala","score":2,"emoji":"🌫️","tags":["dim:psihic","int:4"]})"},
        {"a note is sent trimmed", u"  după somn \n"_qs,
         R"({"mood":"ceata_mentala","score":2,"emoji":"🌫️","note":"după somn",)"
         R"("tags":["dim:psihic","int:4"]})"},
    };
    for (const Case& c : cases) {
        answer("POST", u"/moods"_qs, kStored, 201);
        // A successful save closes the editor, so the second case has to open it again.
        if (!picker.editorOpen())
            picker.tapChip(u"ceata_mentala"_qs);
        // Closing also puts the dial back to 3, so without this line the second body would not
        // carry int:4.
        picker.dialValue(4);
        picker.setNote(c.note);
        QSignalSpy saved(&picker, &WellbeingPickerState::saved);
        syncWait(picker.doSave());
        ASSERT_EQ(saved.size(), 1) << c.name;
        // The body is compared byte by byte, key order included; a note of three spaces trims to
        // nothing and its key disappears.
        EXPECT_EQ(last().body, c.body) << c.name;
        // U+FE0F travels as its own three bytes.
        EXPECT_TRUE(last().body.contains("\xF0\x9F\x8C\xAB\xEF\xB8\x8F")) << c.name;
        EXPECT_FALSE(picker.editorOpen()) << c.name;
        EXPECT_EQ(picker.intensity(), 3) << c.name;
    }
}

TEST_F(WellbeingSave, AFailedSaveKeepsTheEditorAsItWasAndSaysSo) {
    answer("POST", u"/moods"_qs, R"({"detail":"down"})", 503);
    picker.setNote(u"după somn"_qs);
    QSignalSpy saved(&picker, &WellbeingPickerState::saved);
    // The notice comes from a shared instance, so the spy has to listen before the save starts.
    QSignalSpy notice(&AppNotice::instance(), &AppNotice::shown);
    syncWait(picker.doSave());
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(picker.editorOpen());
    // Still 4: the reset to 3 belongs to a successful save.
    EXPECT_EQ(picker.intensity(), 4);
    EXPECT_EQ(picker.note(), u"după somn"_qs);
    // The saving flag is cleared after a failure too, so it does not stay set on an editor that
    // remains open.
    EXPECT_FALSE(picker.saving());
    ASSERT_EQ(notice.size(), 1);
    EXPECT_EQ(notice.first().at(0).toString(), u"Nu s-a putut salva starea. Încearcă din nou."_qs);
}

} // namespace
