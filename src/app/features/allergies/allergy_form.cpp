/*
 * Moves an allergy between its shapes, with AllergyForm as the middle value. A form starts from
 * the sheet's map, a stored entry or a fact remembered from chat; toSheet fills the sheet, and the
 * confirmed sheet comes back through fromSheet to become a create input or an update body.
 * allergyCard works straight from the entry, without a form, and uses the label and colour helpers
 * below it. Category, kind, severity and status travel as fixed lower-case words and are
 * translated only for display.
 */
#include "features/allergies/allergy_form.h"

#include "features/allergies/allergy_facts.h"
#include "features/medical_history/record_form_values.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QStringList>

namespace zivazivu {

using namespace Qt::StringLiterals;

using namespace record_values;

// The only route here that can refuse: fromEntry and fromFact always give a form, even with an
// empty substance.
std::optional<AllergyForm> AllergyForm::fromSheet(const QVariantMap& values) {
    AllergyForm form;
    form.substance = values.value(u"substance"_s).toString().trimmed();
    if (form.substance.isEmpty())
        return std::nullopt;
    // The form's own default serves as the fallback, but only when the key is absent. A key that
    // is present with an empty string gives an empty category, not "other"; kind and status behave
    // the same way.
    form.category = values.value(u"category"_s, form.category).toString();
    form.kind = values.value(u"kind"_s, form.kind).toString();
    form.reaction = textOrNone(values.value(u"reaction"_s));
    form.severity = textOrNone(values.value(u"severity"_s));
    form.status = values.value(u"status"_s, form.status).toString();
    form.since = dayOrNone(values.value(u"since"_s));
    form.note = textOrNone(values.value(u"note"_s));
    return form;
}

AllergyForm AllergyForm::fromEntry(const AllergyEntry& entry) {
    AllergyForm form;
    form.substance = entry.substance;
    form.category = entry.category;
    form.kind = entry.kind;
    form.reaction = entry.reaction;
    form.severity = entry.severity;
    form.status = entry.status;
    // The form keeps a plain day, so the time of day and the entry's onset precision are not
    // carried over.
    if (entry.onsetDate)
        form.since = entry.onsetDate->date();
    form.note = entry.note;
    return form;
}

// A fact fills the substance and the start date only. The rest keeps the defaults, so the sheet
// opens on category "other", kind "allergy" and status "active".
AllergyForm AllergyForm::fromFact(const MemoryFact& fact) {
    AllergyForm form;
    form.substance = substanceFromFact(fact.text);
    form.since = sinceFromFact(fact);
    return form;
}

// The keys must match those read by fromSheet. An absent text goes out as an empty string, which
// fromSheet reads back as none, so an untouched field survives the round trip.
QVariantMap AllergyForm::toSheet() const {
    return {{u"substance"_s, substance},
            {u"category"_s, category},
            {u"kind"_s, kind},
            {u"reaction"_s, reaction.value_or(QString())},
            {u"severity"_s, severity.value_or(QString())},
            {u"status"_s, status},
            {u"since"_s, dayText(since)},
            {u"note"_s, note.value_or(QString())}};
}

boost::json::object AllergyForm::updateBody() const {
    boost::json::object body;
    body["substance"] = substance.toStdString();
    body["category"] = category.toStdString();
    body["kind"] = kind.toStdString();
    body["reaction"] = wire(reaction);
    body["severity"] = wire(severity);
    body["status"] = status.toStdString();
    // What the sheet calls "since" is "onset_date" on the wire.
    body["onset_date"] = wire(since);
    body["note"] = wire(note);
    return body;
}

AllergyInput AllergyForm::createInput(std::optional<qint64> memoryFactId) const {
    AllergyInput input;
    input.substance = substance;
    input.category = category;
    input.kind = kind;
    input.reaction = reaction;
    input.severity = severity;
    input.onsetDate = since;
    input.note = note;
    // The id's presence decides the source, not its value: an id of 0 still counts as "chat".
    // Status is the one form field that the input does not receive.
    input.source = memoryFactId ? u"chat"_s : u"manual"_s;
    input.memoryFactId = memoryFactId;
    return input;
}

QString categoryLabel(const QString& category) {
    const auto t = T();
    if (category == u"food")
        return t->recCatFood();
    if (category == u"medication")
        return t->recCatMedication();
    if (category == u"environment")
        return t->recCatEnvironment();
    if (category == u"biologic")
        return t->recCatBiologic();
    return t->cdKindOther();
}

QString severityLabel(const std::optional<QString>& severity) {
    const auto t = T();
    // An empty optional compares unequal to each word, so none falls through to the empty result
    // without being unwrapped first.
    if (severity == u"mild")
        return t->recSevMild();
    if (severity == u"moderate")
        return t->recSevModerate();
    if (severity == u"severe")
        return t->recSevSevere();
    return {};
}

QString severityColor(const std::optional<QString>& severity) {
    if (severity == u"severe")
        return u"#D93B3B"_s;
    if (severity == u"moderate")
        return u"#E08A1E"_s;
    if (severity == u"mild")
        return u"#2E9E6B"_s;
    return {};
}

QVariantMap allergyCard(const AllergyEntry& entry, const LocaleFormat& format) {
    const auto t = T();
    QStringList parts;
    // Only details that tell something enter the line: category "other" and the ordinary kind
    // "allergy" are left out. A food intolerance with a reaction gives three parts joined by " ·
    // "; with no parts the line is empty.
    if (entry.category != u"other")
        parts.append(categoryLabel(entry.category));
    if (entry.kind == u"intolerance")
        parts.append(t->recIntoleranceTag());
    if (entry.reaction && !entry.reaction->isEmpty())
        parts.append(*entry.reaction);
    // A date known only to the year shows the year alone, so that the card does not suggest a
    // month nobody gave. Any other precision shows month and year, never the day.
    if (entry.onsetDate)
        parts.append(
            format.skeleton(entry.onsetDate->date(),
                            entry.onsetPrecision == DatePrecision::Year ? u"y"_s : u"yMMM"_s));
    if (entry.external)
        parts.append(entry.externalSource.value_or(t->recExternalSource()));
    const bool resolved = entry.status == u"resolved";
    return {{u"key"_s, u"allergy-%1"_s.arg(entry.id)},
            {u"id"_s, entry.id},
            {u"substance"_s, entry.substance},
            {u"resolved"_s, resolved},
            {u"intolerance"_s, entry.kind == u"intolerance"},
            {u"severityLabel"_s, severityLabel(entry.severity)},
            {u"severityColor"_s, severityColor(entry.severity)},
            {u"line"_s, parts.join(u" · "_s)},
            {u"note"_s, entry.note.value_or(QString())},
            {u"external"_s, entry.external}};
}

} // namespace zivazivu
