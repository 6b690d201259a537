/*
 * Turns the emergency card's JSON object into the texts and numbers drawn from it. The constructor
 * resolves the nested objects once and keeps references to them, so the card passed in must
 * outlive the view and stay unchanged while it is used. The accessors then look up single keys and
 * answer a missing or wrongly typed one with an empty text, an empty list or no value, so callers
 * need no checks of their own. The two free functions hold no state: one forms a medication's
 * line, the other builds the change that stores a contact.
 */
#include "features/connections/emergency_card_view.h"

#include "models/json_reading.h"
#include "models/read_failure.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// The static object lives until the program ends, so a view may keep a reference to it as a
// member; a temporary would be gone after the constructor.
const boost::json::object& emptyObject() {
    static const boost::json::object empty;
    return empty;
}

const boost::json::object& objectIn(const boost::json::object& parent, std::string_view key) {
    const boost::json::value* member = parent.if_contains(key);
    return member && member->is_object() ? member->as_object() : emptyObject();
}

QString textOf(const boost::json::object& object, std::string_view key) {
    return json::textForm(object, key).value_or(QString());
}

// The text each object element of the list gives; other elements skipped.
template <class Read>
QStringList itemTexts(const boost::json::object& preview, std::string_view key, Read read) {
    QStringList texts;
    const boost::json::value* list = preview.if_contains(key);
    if (!list || !list->is_array())
        return texts;
    for (const boost::json::value& item : list->as_array())
        if (item.is_object())
            texts.append(read(item.as_object()));
    return texts;
}

} // namespace

// m_identity is read out of m_preview, so m_preview must stay declared before it in the class:
// members are initialised in declaration order, not in the order written here.
EmergencyCardView::EmergencyCardView(const boost::json::object& card)
    : m_card(card)
    , m_switches(objectIn(card, "switches"))
    , m_preview(objectIn(card, "preview"))
    , m_identity(objectIn(m_preview, "identity")) {}

bool EmergencyCardView::switchOn(std::string_view key) const {
    const boost::json::value* value = m_switches.if_contains(key);
    return !(value && value->is_bool() && !value->as_bool());
}

std::optional<QString> EmergencyCardView::link() const {
    const boost::json::value* url = m_card.if_contains("url");
    if (!url || !url->is_string() || url->as_string().empty())
        return std::nullopt;
    return json::toQString(url->as_string());
}

QString EmergencyCardView::name() const {
    return textOf(m_identity, "name");
}

std::optional<qint64> EmergencyCardView::age() const {
    const boost::json::value* age = m_identity.if_contains("age");
    if (!age || !age->is_number())
        return std::nullopt;
    try {
        return json::truncatedInteger(*age, "age");
    } catch (const TypeFailure&) {
        // Past a whole number's range it is no age.
        return std::nullopt;
    }
}

std::optional<QString> EmergencyCardView::bloodType() const {
    const boost::json::value* code = m_preview.if_contains("blood_type");
    if (!code || !code->is_string() || code->as_string().empty())
        return std::nullopt;
    return json::toQString(code->as_string());
}

QStringList EmergencyCardView::allergies() const {
    QStringList texts = itemTexts(m_preview, "allergies", [](const boost::json::object& item) {
        return textOf(item, "text");
    });
    // An item without "text" comes out of itemTexts as an empty string and is dropped here. The
    // lists of medications and conditions keep such entries.
    texts.removeAll(QString());
    return texts;
}

QStringList EmergencyCardView::medications() const {
    return itemTexts(m_preview, "medications", medicationLine);
}

QStringList EmergencyCardView::conditions() const {
    return itemTexts(m_preview, "conditions",
                     [](const boost::json::object& item) { return textOf(item, "name"); });
}

// Blank parts leave no separator behind: name "Ana" and phone "0700" without a relation give "Ana
// · 0700". A contact object whose parts are all blank gives an empty string, not none.
std::optional<QString> EmergencyCardView::contactLine() const {
    const boost::json::value* contact = m_preview.if_contains("emergency_contact");
    if (!contact || !contact->is_object())
        return std::nullopt;
    QStringList parts;
    for (std::string_view key : {"name", "relation", "phone"}) {
        const QString part = textOf(contact->as_object(), key);
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(u" · "_s);
}

// The result has three entries in a fixed order, blank where a key is missing, so a caller can go
// by index.
QStringList EmergencyCardView::storedContact() const {
    const boost::json::object& contact = objectIn(m_card, "emergency_contact");
    return {textOf(contact, "name"), textOf(contact, "relation"), textOf(contact, "phone")};
}

QString medicationLine(const boost::json::object& item) {
    const QString name = textOf(item, "name");
    const QString dose = textOf(item, "dose");
    // The comparison ignores case: "Paracetamol 500 MG" with dose "500 mg" stays as it is, while
    // "Paracetamol" with the same dose becomes "Paracetamol 500 mg".
    if (dose.isEmpty() || name.toLower().contains(dose.toLower()))
        return name;
    return name + u' ' + dose;
}

boost::json::object contactChange(const QString& name, const QString& relation,
                                  const QString& phone) {
    // A field left blank is still included, as an empty string.
    return {{"contact_name", json::fromQString(name.trimmed())},
            {"contact_relation", json::fromQString(relation.trimmed())},
            {"contact_phone", json::fromQString(phone.trimmed())},
            {"show_emergency_contact", true}};
}

} // namespace zivazivu
