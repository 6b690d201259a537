// The people of the account, their summaries and person-share codes.
#include "fuzz_input.h"

#include "models/patient_profile.h"
#include "models/person_invite.h"
#include "models/profile_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto person = zivazivu::PatientProfile::fromJson(o);
        person.firstName();
        person.addedByOther(9);
        person.addedByOther(std::nullopt);
    });
    zivazivu::fuzz::readObject(
        data, size, [](const boost::json::object& o) { zivazivu::ProfileSummary::fromJson(o); });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        zivazivu::PersonInvite::fromJson(o);
        zivazivu::InvitePreview::fromJson(o);
    });
    return 0;
}
