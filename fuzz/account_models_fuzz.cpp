// The care team, the family tree, share links, the emergency card, FHIR
// import answers, record notices and the transparency figures.
#include "fuzz_input.h"

#include "features/connections/emergency_card_view.h"
#include "models/app_notification.h"
#include "models/care_contact.h"
#include "models/family_tree.h"
#include "models/fhir_import.h"
#include "models/share_link.h"
#include "models/transparency.h"

// Hands the same bytes to one model reader after another, each through its own readObject call,
// which parses them afresh and runs the reader only when they hold a JSON object. A TypeFailure or
// FormatFailure ends just the call it arose in, so the next reader still gets its turn. Results
// are dropped, so a run shows crashes and stray exceptions, not wrong values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const CareContact contact = CareContact::fromJson(o);
        contact.subtitle();
        // The draft is made from a contact just read, so toJson() has to cope with whatever values
        // fromJson let through.
        CareContactDraft::from(contact).toJson();
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        FamilyHistory::fromJson(o).hasConditions();
    });
    // The id is fixed, so the bytes alone decide whether the links read mention 101.
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { FamilyLinks::fromJson(o).parentsOf(101); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { ShareLink::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        // The card's getters share one call: the first that refuses its value keeps those after it
        // from running on that input.
        const EmergencyCardView card(o);
        card.switchOn("show_allergies");
        card.link();
        card.name();
        card.age();
        card.bloodType();
        card.allergies();
        card.medications();
        card.conditions();
        card.contactLine();
        card.storedContact();
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) { ImportPreview::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { ImportResult::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        AppNotification::fromJson(o).mainResourceType();
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) { HistorySummary::fromJson(o); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { DonationOptions::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { PublicMonth::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { MyImpact::fromJson(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { DonationIntent::fromJson(o); });
    return 0;
}
