/*
 * Builds the platform's value types from parsed JSON objects. Each reader picks a helper by how
 * strict the member is: a required text throws when missing, an optional one becomes empty, and
 * nested objects and lists are checked before they are walked. The results hold their own copies,
 * so the JSON may be dropped afterwards. A failure leaves by exception, and no half-filled value
 * reaches the caller.
 */
#include "zivazivu_sdk/src/models.h"

namespace zivazivu::sdk {
namespace {

// Absent and null both give an empty list, so the caller can't tell them from an empty array. One
// item that isn't a string rejects the whole list.
QStringList texts(const boost::json::object& json, std::string_view key) {
    QStringList list;
    const boost::json::value* value = json.if_contains(key);
    if (!value || value->is_null())
        return list;
    for (const boost::json::value& item : requireArray(*value, key)) {
        if (!item.is_string())
            throw JsonTypeError("an item of \"" + std::string(key) + "\" is not a text");
        list.append(fromJson(item.get_string()));
    }
    return list;
}

// The pointer refers into `json` and is valid only as long as that object is alive and unchanged.
// A member that is there but is no object throws instead of counting as absent.
const boost::json::object* objectOrAbsent(const boost::json::object& json, std::string_view key) {
    const boost::json::value* value = json.if_contains(key);
    if (!value || value->is_null())
        return nullptr;
    return &requireObject(*value, key);
}

} // namespace

UploadTarget UploadTarget::fromJson(const boost::json::object& json) {
    UploadTarget target;
    target.url = requiredText(json, "url");
    target.method = requiredText(json, "method");
    if (const boost::json::object* headers = objectOrAbsent(json, "headers")) {
        // Without "headers" the map stays empty. A header value must be a string: a number is
        // refused, not converted.
        for (const auto& [name, value] : *headers) {
            if (!value.is_string())
                throw JsonTypeError("an upload header is not a text");
            // The namespace is spelled out because a plain fromJson would find this struct's own
            // static function, which takes an object.
            target.headers.insert(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                  sdk::fromJson(value.get_string()));
        }
    }
    // The helper allows an absent number, but an upload target needs its lifetime, so both a
    // missing and a null member are turned into a failure here.
    const std::optional<qint64> expires = integerOrAbsent(json, "expires_in_seconds");
    if (!expires)
        throw JsonTypeError("\"expires_in_seconds\" is missing");
    target.expiresInSeconds = *expires;
    return target;
}

Document Document::fromJson(const boost::json::object& json) {
    Document document;
    document.id = requiredText(json, "id");
    document.patient = requiredText(json, "patient");
    document.kind = requiredText(json, "kind");
    if (const boost::json::value* identifiers = json.if_contains("identifiers");
        identifiers && !identifiers->is_null()) {
        // Each identifier is an object of free-form members. Their values go through textForm, so
        // a number 7 is kept as "7", whereas an entry that is no object throws.
        for (const boost::json::value& item : requireArray(*identifiers, "\"identifiers\"")) {
            QMap<QString, QString> identifier;
            for (const auto& [key, value] : requireObject(item, "an identifier"))
                identifier.insert(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                  textForm(value));
            document.identifiers.push_back(std::move(identifier));
        }
    }
    document.title = optionalText(json, "title");
    document.description = optionalText(json, "description");
    document.date = optionalText(json, "date");
    document.contentType = optionalText(json, "content_type");
    // A size written as a fraction is truncated; one that is no number at all throws, unlike the
    // optional texts around it.
    document.size = integerOrAbsent(json, "size");
    document.sha256 = optionalText(json, "sha256");
    document.status = requiredText(json, "status");
    document.downloadUrl = optionalText(json, "download_url");
    // The upload target stays unset when the member is absent or null; once present, it must be
    // complete or the whole document fails.
    if (const boost::json::object* upload = objectOrAbsent(json, "upload"))
        document.upload = UploadTarget::fromJson(*upload);
    document.updatedAt = optionalText(json, "updated_at");
    // Must arrive as a JSON string; an embedded object would be refused.
    document.fhir = requiredText(json, "fhir");
    return document;
}

GrantInfo GrantInfo::fromJson(const boost::json::object& json) {
    GrantInfo grant;
    grant.id = requiredText(json, "id");
    grant.status = requiredText(json, "status");
    grant.purpose = optionalText(json, "purpose");
    // Two separate lists: nothing here checks that they have the same length, so don't index one
    // by the other without a test.
    grant.scopes = texts(json, "scopes");
    grant.scopesText = texts(json, "scopes_text");
    grant.grantedAt = optionalText(json, "granted_at");
    grant.expiresAt = optionalText(json, "expires_at");
    grant.revokedAt = optionalText(json, "revoked_at");
    grant.grantedBy = optionalText(json, "granted_by");
    if (const boost::json::object* application = objectOrAbsent(json, "application")) {
        // The values are matched to GrantApplication by position, so a change in the order of its
        // fields must be repeated here; being of one type, swapped fields would still compile.
        // Without an application, all its fields stay unset.
        grant.application = {optionalText(*application, "id"), optionalText(*application, "name"),
                             optionalText(*application, "kind"),
                             optionalText(*application, "organization"),
                             optionalText(*application, "privacy_url")};
    }
    grant.accessCount = integerOrAbsent(json, "access_count");
    grant.lastAccessAt = optionalText(json, "last_access_at");
    return grant;
}

// Skips absent and empty names so that no stray blank remains: given "Ana" without a family name
// gives "Ana". With neither name the result is empty, and the caller must supply its own fallback.
QString MyPatient::displayName() const {
    QStringList parts;
    for (const std::optional<QString>& part : {given, family}) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u' ');
}

MyPatient MyPatient::fromJson(const boost::json::object& json) {
    // Filled by position, in the order of the struct's fields. The relationship is read more
    // strictly than its neighbours: a number there throws, while a number as birth date is kept as
    // text.
    return {requiredText(json, "id"), optionalText(json, "given"), optionalText(json, "family"),
            optionalText(json, "birth_date"), textOrAbsent(json, "relationship")};
}

AccessEntry AccessEntry::fromJson(const boost::json::object& json) {
    // Also filled by position. The order must follow AccessEntry's fields, since neighbouring
    // optional texts could be swapped without a compile error.
    return {requiredText(json, "ts"),
            requiredText(json, "action"),
            optionalText(json, "resource_type"),
            optionalText(json, "resource_id"),
            optionalText(json, "status"),
            optionalText(json, "actor"),
            optionalText(json, "actor_ref")};
}

} // namespace zivazivu::sdk
