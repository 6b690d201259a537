/*
 * Reads care contacts from JSON, gives them display texts, and carries edits back through a draft.
 * CareContactDraft::from copies a contact into plain strings, assign and unassign change the
 * people it belongs to, and the draft's toJson builds the body to send. The draft holds no contact
 * id, so the caller must keep it when changing an existing contact.
 */
#include "models/care_contact.h"

#include "l10n/t.h"
#include "models/json_typed_fields.h"

#include <algorithm>

namespace zivazivu {

KeyLabels kCareKinds() {
    // Built anew on each call so that the labels come from the current translations. "other" must
    // stay last, because kindLabel falls back to the last entry.
    const auto t = T();
    return {
        {QStringLiteral("family_doctor"), t->fcaMedicDeFamilie()},
        {QStringLiteral("pediatrician"), t->fcaPediatru()},
        {QStringLiteral("specialist"), t->fcaMedicSpecialist()},
        {QStringLiteral("dentist"), t->fcaStomatolog()},
        {QStringLiteral("clinic"), t->fcaClinica()},
        {QStringLiteral("hospital"), t->fcaSpital()},
        {QStringLiteral("pharmacy"), t->fcaFarmacie()},
        {QStringLiteral("other"), t->fcaAltul()},
    };
}

CareContact CareContact::fromJson(const boost::json::object& map) {
    CareContact contact;
    contact.id = json::integer(map, "id");
    contact.kind = json::text(map, "kind", QStringLiteral("other"));
    contact.name = json::text(map, "name", {});
    contact.specialty = json::optionalString(map, "specialty");
    contact.organization = json::optionalString(map, "organization");
    contact.phone = json::optionalString(map, "phone");
    contact.email = json::optionalString(map, "email");
    contact.address = json::optionalString(map, "address");
    contact.hours = json::optionalString(map, "hours");
    contact.note = json::optionalString(map, "note");
    contact.profileIds = json::integers(map, "profile_ids");
    return contact;
}

QString CareContact::kindLabel() const {
    const KeyLabels kinds = kCareKinds();
    // A kind missing from the table, say "optician", gets the label of "other".
    return labelOf(kinds, kind).value_or(kinds.back().label);
}

QString CareContact::subtitle() const {
    QStringList parts;
    for (const std::optional<QString>& part : {specialty, organization}) {
        // Empty strings are skipped like absent ones, so no stray separator appears: "Cardiology"
        // with an empty organization gives just "Cardiology", and two absent parts give an empty
        // text.
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(QStringLiteral(" · "));
}

CareContactDraft CareContactDraft::from(const CareContact& contact) {
    // From here on absent and empty are the same, as the draft's texts are plain strings.
    CareContactDraft draft{
        .kind = contact.kind,
        .name = contact.name,
        .specialty = contact.specialty.value_or(QString()),
        .organization = contact.organization.value_or(QString()),
        .phone = contact.phone.value_or(QString()),
        .email = contact.email.value_or(QString()),
        .address = contact.address.value_or(QString()),
        .hours = contact.hours.value_or(QString()),
        .note = contact.note.value_or(QString()),
        .profileIds = {},
    };
    // Goes through assign, so a repeated id is kept once: 3, 5, 3 becomes 3, 5.
    for (qint64 id : contact.profileIds)
        draft.assign(id);
    return draft;
}

void CareContactDraft::assign(qint64 profileId) {
    if (std::find(profileIds.begin(), profileIds.end(), profileId) == profileIds.end())
        profileIds.push_back(profileId);
}

void CareContactDraft::unassign(qint64 profileId) {
    // remove moves the kept ids forward in their order and erase cuts off the tail; an id not in
    // the list changes nothing.
    profileIds.erase(std::remove(profileIds.begin(), profileIds.end(), profileId),
                     profileIds.end());
}

boost::json::object CareContactDraft::toJson() const {
    // An empty list is still sent, as an empty array, so taking the last person off reaches the
    // receiver.
    boost::json::array ids;
    for (qint64 id : profileIds)
        ids.push_back(id);
    // Texts other than kind are trimmed only here, so the draft keeps what was typed. A name made
    // of blanks goes out empty; nothing here rejects it.
    return {
        {"kind", json::toJson(kind)},
        {"name", json::toJson(name.trimmed())},
        {"specialty", json::toJson(specialty.trimmed())},
        {"organization", json::toJson(organization.trimmed())},
        {"phone", json::toJson(phone.trimmed())},
        {"email", json::toJson(email.trimmed())},
        {"address", json::toJson(address.trimmed())},
        {"hours", json::toJson(hours.trimmed())},
        {"note", json::toJson(note.trimmed())},
        {"profile_ids", std::move(ids)},
    };
}

} // namespace zivazivu
