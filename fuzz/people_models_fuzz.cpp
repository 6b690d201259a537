// The people of the account, their summaries and person-share codes as
// answers, scanned payloads and refusals give them, and the user's profile.
#include "fuzz_input.h"

#include "core/network/http_failure.h"
#include "features/family/person_code.h"
#include "models/patient_profile.h"
#include "models/person_invite.h"
#include "models/profile.h"
#include "models/profile_summary.h"

#include <QString>

// Tries the bytes in two forms: as a JSON object for the models and the refusal body, then as
// plain text for the scanned codes. The JSON readers run under readObject, which absorbs the two
// permitted failures, while the text checks at the end run bare, so an exception from them ends
// the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto person = zivazivu::PatientProfile::fromJson(o);
        person.firstName();
        person.addedByOther(9);
        // Covers the call without an id, beside the one with a fixed id above.
        person.addedByOther(std::nullopt);
    });
    zivazivu::fuzz::readObject(
        data, size, [](const boost::json::object& o) { zivazivu::ProfileSummary::fromJson(o); });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        zivazivu::PersonInvite::fromJson(o);
        zivazivu::InvitePreview::fromJson(o);
    });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        const auto profile = zivazivu::Profile::fromMap(o);
        profile.birthDay();
        profile.toJson();
    });
    zivazivu::fuzz::readObject(data, size, [](const boost::json::object& o) {
        // The object becomes the body of a 410 answer, wrapped in an exception pointer because
        // shareErrorCode takes the failure in that form; its code then goes on to joinMessageFor.
        zivazivu::HttpResponse refusal;
        refusal.status = 410;
        refusal.body = o;
        zivazivu::joinMessageFor(zivazivu::shareErrorCode(std::make_exception_ptr(
            zivazivu::HttpFailure(zivazivu::HttpFailure::Kind::BadResponse, {}, refusal))));
    });
    const QString scanned =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zivazivu::personCodeFrom(scanned);
    zivazivu::isLoginCode(scanned);
    return 0;
}
