/*
 * Compares the Patients of a bundle with one profile and collects the names found and, among them,
 * those of other people. peopleOf takes a name for each Patient and asks isAnotherPerson, which
 * tries the birth date first and the words of the name second. Missing or mistyped fields are
 * skipped or read as empty, so they count as no evidence of a difference.
 */
#include "features/export/import_patient.h"

#include "models/json_fields.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace zivazivu {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Absent and non-object values both give null, so one test covers a lookup and its type.
const object* objectIn(const value* element) {
    return element && element->is_object() ? &element->get_object() : nullptr;
}

QString textIn(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && found->is_string() ? json::textForm(*found) : QString();
}

std::vector<const object*> patientsOf(const object& bundle) {
    // The pointers lead into `bundle` and hold only while it lives unchanged.
    std::vector<const object*> patients;
    const value* entries = bundle.if_contains("entry");
    if (!entries || !entries->is_array())
        return patients;
    for (const value& entry : entries->get_array()) {
        const object* in = objectIn(&entry);
        const object* resource = in ? objectIn(in->if_contains("resource")) : nullptr;
        if (resource && textIn(*resource, "resourceType") == u"Patient")
            patients.push_back(resource);
    }
    return patients;
}

// The words of a name, lower-cased and without diacritics.
QSet<QString> wordsOf(const QString& name) {
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    static const QRegularExpression blanks(QStringLiteral("[\\s,.-]+"));
    // Decomposition splits "ă" into "a" and a combining mark, which the next line removes.
    // "Ștefan-Ion" ends as the words "stefan" and "ion", in no order and each once.
    QString plain = name.normalized(QString::NormalizationForm_D);
    plain.remove(marks);
    const QStringList words = plain.toCaseFolded().split(blanks, Qt::SkipEmptyParts);
    return {words.begin(), words.end()};
}

// The first name entry's given names and family name, else its text.
QString fileName(const object& patient) {
    const value* names = patient.if_contains("name");
    if (!names || !names->is_array() || names->get_array().empty())
        return {};
    const object* name = objectIn(&names->get_array().front());
    if (!name)
        return {};
    QStringList parts;
    if (const value* given = name->if_contains("given"); given && given->is_array())
        for (const value& part : given->get_array())
            if (part.is_string())
                parts.append(json::textForm(part));
    parts.append(textIn(*name, "family"));
    // Trimming removes the space that an empty family name leaves behind, and makes a name without
    // any parts empty, so that "text" is used.
    const QString joined = parts.join(u' ').trimmed();
    return joined.isEmpty() ? textIn(*name, "text") : joined;
}

// Dates as far as both give them: "1972" against "1972-03-04" compares years.
bool sameDay(const QString& file, const QString& kept) {
    const qsizetype common = std::min(file.size(), kept.size());
    // Under four shared characters there is no full year to compare, which counts as no conflict.
    // "1972-05" against "1972-03-04" compares seven characters and differs.
    return common < 4 || file.left(common) == kept.left(common);
}

bool isAnotherPerson(const object& patient, const PatientProfile& person) {
    const QString born = textIn(patient, "birthDate");
    // Differing dates settle the matter alone; equal ones do not, and the names are still
    // compared.
    if (person.birthDate && !born.isEmpty() &&
        !sameDay(born, person.birthDate->date().toString(Qt::ISODate)))
        return true;
    const QSet<QString> file = wordsOf(fileName(patient));
    const QSet<QString> kept = wordsOf(person.displayName);
    if (file.isEmpty() || kept.isEmpty())
        return false;
    // One set must hold the whole other: "Ana Popescu" fits "Ana Maria Popescu", but "Ana Popescu"
    // and "Ana Ionescu" are two people despite the shared word.
    return !file.contains(kept) && !kept.contains(file);
}

// A nameless patient goes by its birth date.
QString shownName(const object& patient) {
    const QString name = fileName(patient);
    return name.isEmpty() ? textIn(patient, "birthDate") : name;
}

} // namespace

BundlePeople peopleOf(const object& bundle, const PatientProfile& person) {
    BundlePeople people;
    for (const object* patient : patientsOf(bundle)) {
        const QString name = shownName(*patient);
        if (!people.names.contains(name))
            people.names.append(name);
        // Patients of the same name share one entry, and the name counts as a stranger's as soon
        // as one of them differs from the person.
        if (isAnotherPerson(*patient, person) && !people.strangers.contains(name))
            people.strangers.append(name);
    }
    return people;
}

} // namespace zivazivu
