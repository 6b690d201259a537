/*
 * Holds the conventions by which the app's own data is recognised in FHIR resources, and helpers
 * for reading coded elements. Local entries are found by identifiers under the app's URN systems,
 * and extra fields by extensions under the platform's canonical address. Resources without a local
 * identifier get a stable negative id from externalId instead. The helpers take missing elements
 * as none, but throw TypeFailure for a list item that is not an object.
 */
#include "core/platform/platform_conventions.h"

#include "core/deployment_settings.h"

namespace zivazivu::platform {

using namespace Qt::StringLiterals;

// The kind "vital" gives "urn:zivazivu:tamsel:vital"; identifiers are matched against the whole
// text.
QString identifierSystem(const char* kind) {
    return u"urn:zivazivu:tamsel:"_s + QLatin1String(kind);
}

QString extensionUrl(const char* kind) {
    return DeploymentSettings::instance().platformCanonical +
           u"/fhir/StructureDefinition/tamsel-"_s + QLatin1String(kind);
}

// "12:34" and "12" both give 12; an empty or non-numeric first part, or a number too large for 64
// bits, gives none.
std::optional<qint64> leadingInteger(const QString& value) {
    bool ok = false;
    const qint64 id = value.section(u':', 0, 0).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<qint64> localId(const Object& resource, const QString& system) {
    for (const Value& item : fhir::array(resource, "identifier")) {
        if (!item.is_object())
            throw TypeFailure("an identifier is not an object");
        const Object& identifier = item.get_object();
        if (fhir::text(identifier, "system") != system)
            continue;
        bool ok = false;
        const qint64 id = fhir::text(identifier, "value").value_or(QString()).toLongLong(&ok, 10);
        // The first identifier of the system decides, and its whole value must be a number:
        // "12:34" gives none here, unlike in leadingInteger.
        return ok ? std::optional<qint64>(id) : std::nullopt;
    }
    return std::nullopt;
}

qint64 externalId(const QString& resourceType, const QString& resourceId) {
    // FNV-1a: fixed across runs, so an entry keeps its id between reads.
    quint32 hash = 2166136261u;
    for (const char byte : (resourceType + u'/' + resourceId).toUtf8()) {
        // The cast keeps a byte above 0x7F from being sign-extended, which would change the upper
        // bits of the hash and with them the id.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    // The low 30 bits plus one, negated, give an id from -1 to -1073741824: never zero, and apart
    // from positive local ids.
    return -(static_cast<qint64>(hash & 0x3FFFFFFFu) + 1);
}

// Collects the nested extensions of each outer one with this url, keyed by their own url. A nested
// one with none of the listed elements is stored as null, which extValue reports as missing.
Extension nestedValues(const Object& resource, const QString& url,
                       std::initializer_list<std::string_view> elements) {
    Extension values;
    for (const Value& item : fhir::array(resource, "extension")) {
        if (!item.is_object())
            throw TypeFailure("an extension is not an object");
        const Object& outer = item.get_object();
        if (fhir::text(outer, "url") != url)
            continue;
        for (const Value& nestedItem : fhir::array(outer, "extension")) {
            if (!nestedItem.is_object())
                throw TypeFailure("a nested extension is not an object");
            const Object& nested = nestedItem.get_object();
            Value value = nullptr;
            // The order of the list is the order of preference: the first element present is
            // taken.
            for (const std::string_view element : elements) {
                if (const Value* found = json::member(nested, element)) {
                    value = *found;
                    break;
                }
            }
            values[fhir::text(nested, "url").value_or(QString()).toStdString()] = value;
        }
        // Set after the nested values, so the outer text wins over a nested extension named
        // "value".
        if (const Value* outerValue = json::member(outer, "valueString"))
            values["value"] = *outerValue;
    }
    return values;
}

Extension ext(const Object& resource, const QString& url) {
    return nestedValues(resource, url, {"valueString", "valueDecimal", "valueInteger"});
}

// The pointer leads into the map and is valid only as long as that entry is.
const Value* extValue(const Extension& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() || found->second.is_null() ? nullptr : &found->second;
}

std::optional<QString> knownCode(const Object* codeable, QLatin1String system,
                                 bool (*known)(const QString& code)) {
    if (!codeable)
        return std::nullopt;
    for (const Value& item : fhir::array(*codeable, "coding")) {
        if (!item.is_object())
            throw TypeFailure("a coding is not an object");
        const Object& coding = item.get_object();
        const std::optional<QString> codingSystem = fhir::text(coding, "system");
        // A coding that names no system is still tried; only one that names a different system is
        // passed over.
        if (codingSystem && *codingSystem != system)
            continue;
        const std::optional<QString> code = fhir::text(coding, "code");
        if (code && known(*code))
            return code;
    }
    return std::nullopt;
}

QString conceptText(const Object* codeable) {
    if (!codeable)
        return {};
    if (const std::optional<QString> text = fhir::text(*codeable, "text"))
        return *text;
    const boost::json::array& codings = fhir::array(*codeable, "coding");
    // All displays are tried before any code: for a first coding with only the code "A" and a
    // second with the display "Iron", the text is "Iron".
    for (const char* element : {"display", "code"}) {
        for (const Value& coding : codings) {
            if (!coding.is_object())
                throw TypeFailure("a coding is not an object");
            if (const std::optional<QString> text = fhir::text(coding.get_object(), element))
                return *text;
        }
    }
    return {};
}

// A missing or unlisted status counts as active.
QString statusFromFhir(const std::optional<QString>& status) {
    if (status == u"stopped"_s || status == u"completed"_s)
        return u"stopped"_s;
    if (status == u"intended"_s)
        return u"inventory"_s;
    return u"active"_s;
}

std::optional<QString> derivedDocument(const Object& resource) {
    static const QString prefix = u"DocumentReference/"_s;
    for (const Value& item : fhir::array(resource, "derivedFrom")) {
        if (!item.is_object())
            throw TypeFailure("a derivedFrom item is not an object");
        const QString reference = fhir::text(item.get_object(), "reference").value_or(QString());
        // "DocumentReference/abc" gives "abc"; references that do not begin with the prefix are
        // passed over, and the first match is taken.
        if (reference.startsWith(prefix))
            return reference.mid(prefix.size());
    }
    return std::nullopt;
}

} // namespace zivazivu::platform
