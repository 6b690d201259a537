// The forms that keep a typed name or note, against the scripted app server:
// a text it refuses as too long is said with the most it keeps, at the field
// where the form shows that field apart, else at the form, and the form can
// be saved again.
#include "features/careteam/care_contact_form_state.h"
#include "features/medical_history/lab_entry_form.h"
#include "features/medications/add_person_sheet_state.h"
#include "features/medications/medication_add_sheet_state.h"
#include "features/vitals/manual_vitals_sheet_state.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "services/vitals_api.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// A form saving once: whether it still is, and what it says at the refused
// field (`atField`) and at the form (`atForm`).
struct Saving {
    // Owned here while the three functions below hold a bare pointer to it, so they may be called
    // only as long as this struct keeps the form. Moving a `unique_ptr` leaves the object where it
    // is, hence moving the struct does no harm.
    std::unique_ptr<QObject> form;
    std::function<bool()> saving;
    std::function<QString()> atField;
    std::function<QString()> atForm;
};

// Like its siblings, this returns with the save already under way, so the server's answer must be
// scripted before the call.
Saving addPerson() {
    auto sheet = std::make_unique<AddPersonSheetState>();
    sheet->setName(u"Tessa"_s);
    sheet->save();
    // Taken before the move: the braces are evaluated from left to right, so by the time the
    // lambdas are made `sheet` is empty.
    const AddPersonSheetState* s = sheet.get();
    return {std::move(sheet), [s] { return s->saving(); }, [s] { return s->error(); },
            [s] { return s->error(); }};
}

Saving addMedicine() {
    auto sheet = std::make_unique<MedicationAddSheetState>();
    sheet->start(std::nullopt, {});
    sheet->setName(u"Paracetamol"_s);
    sheet->save();
    const MedicationAddSheetState* s = sheet.get();
    return {std::move(sheet), [s] { return s->saving(); }, [s] { return s->nameError(); },
            [s] { return s->error(); }};
}

// Serves two cases: a refused `note` has its own place in this form, a refused `hours` has none
// and falls to the form's message.
Saving addCareContact() {
    auto form = std::make_unique<CareContactFormState>();
    form->begin({}, {});
    form->setText(u"name"_s, u"Dr. Ilvana Marvenu"_s);
    form->setText(u"note"_s, u"Only by telephone."_s);
    form->save();
    const CareContactFormState* s = form.get();
    return {std::move(form), [s] { return s->saving(); }, [s] { return s->noteError(); },
            [s] { return s->error(); }};
}

// The sheet is handed its saving function, here the real `VitalsApi::create`, so the entry goes to
// the scripted server like the other forms'. The second callback is given nothing to do.
Saving typeVitals() {
    auto sheet = std::make_unique<ManualVitalsSheetState>(
        [](VitalsEntry entry) { return VitalsApi::create(std::move(entry)); }, [](QString) {});
    sheet->save(u"120"_s, u"80"_s, {}, {}, {}, {});
    const ManualVitalsSheetState* s = sheet.get();
    return {std::move(sheet), [s] { return s->saving(); }, [s] { return s->error(); },
            [s] { return s->error(); }};
}

Saving enterLabs() {
    auto form = std::make_unique<LabEntryForm>();
    form->setDay(QDate(2024, 3, 3));
    form->setField(0, u"marker"_s, u"Feritină"_s);
    form->setField(0, u"value"_s, u"45"_s);
    form->save();
    const LabEntryForm* s = form.get();
    return {std::move(form), [s] { return s->saving(); }, [s] { return s->error(); },
            [s] { return s->error(); }};
}

class SaveRefusal : public AppServerTest {};

TEST_F(SaveRefusal, ATextTooLongIsSaidWithTheMostTheServerKeeps) {
    const struct {
        const char* name;
        const char* path;
        const char* answer;
        // Kept as a function because opening also saves; the loop calls it once the answer is in
        // place.
        std::function<Saving()> open;
        // Whether the form shows the refused field apart from its own message.
        bool apart;
    } cases[] = {
        {"a person added", "/profiles/",
         R"({"detail":"too_long","field":"display_name","max_length":200})", addPerson, false},
        {"a medicine's name", "/history/medications",
         R"({"detail":"too_long","field":"name","max_length":200})", addMedicine, true},
        {"a care contact's note", "/care-team",
         R"({"detail":"too_long","field":"note","max_length":200})", addCareContact, true},
        {"a member a form does not show apart", "/care-team",
         R"({"detail":"too_long","field":"hours","max_length":200})", addCareContact, false},
        {"lab results typed in", "/labs/batch",
         R"({"detail":"too_long","field":"marker","max_length":200})", enterLabs, false},
        {"typed vitals", "/vitals/", R"({"detail":"too_long","field":"notes","max_length":200})",
         typeVitals, false},
    };
    // One sentence serves the whole table since each answer gives a `max_length` of 200; the limit
    // is passed as a number and again as text.
    const QString said = T()->netTextulEPreaLung(200, u"200"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of exactly one request further down holds only if the earlier cases' requests
        // are gone.
        server.reset();
        answer("POST", QString::fromLatin1(c.path), c.answer, 422);
        const Saving saving = c.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !saving.saving(); }, 5000));
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requestsTo("POST", QString::fromLatin1(c.path)).size(), 1u);
        // A message at the field must leave the form's own empty, so the text is not said twice.
        // In the other cases the sentence must turn up at the form.
        if (c.apart) {
            EXPECT_EQ(saving.atField(), said);
            EXPECT_EQ(saving.atForm(), QString());
        } else {
            EXPECT_EQ(saving.atForm(), said);
        }
    }
}

} // namespace
