/*
 * Answers questions by matching words, without a language model, and turns accepted proposals into
 * record entries. answerQuestion() deals with attachments first, then with statements worth
 * recording, then with a lookup by topic, and falls back to a list of what it can do. Answering
 * adds no entry to the record: statements come back as proposals, whose payload applyProposal()
 * reads once the user has accepted. The members written into a payload here must therefore keep
 * the names that applyProposal() looks for.
 */
#include "standin/assistant_rules.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"
#include "standin/written_forms.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Lower case without diacritics, so "Tensiunea" and "tensiune" meet.
QString folded(const QString& text) {
    // Decomposing splits "ă" into "a" and a combining mark, and the loop drops the mark. A
    // precomposed letter thus becomes exactly one plain letter, so positions in the folded text
    // fit the original, which proposeFromStatement() relies on to cut out the user's own spelling.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString plain;
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

// A plain substring test, so the words must be lower case and without diacritics, like the folded
// text they are sought in. Stems match their endings, as "alergi" does "alergiile"; a word with
// spaces around it matches only when it stands alone.
bool hasAny(const QString& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// Overlapping finds count as well, so " my my " holds " my " twice although the two share a space.
int countOf(const QString& text, std::initializer_list<const char*> words) {
    int count = 0;
    for (const char* word : words)
        count += int(text.count(QLatin1String(word)));
    return count;
}

// Romanian unless the question has more English marker words than Romanian
// ones; a Romanian letter settles it.
bool isEnglish(const QString& question) {
    // Matched against the lower-case question and not the folded one, since folding removes the
    // very letters sought. The s and t appear with comma and with cedilla, as both spellings are
    // in use.
    static const QRegularExpression kRomanianLetters(QStringLiteral("[ăâîșțşţ]"));
    if (kRomanianLetters.match(question.toLower()).hasMatch())
        return false;
    static const QRegularExpression kNonLetters(QStringLiteral("[^a-z0-9]+"));
    // Runs of punctuation become a space and the ends are padded, so the marker words match whole
    // words even at the edges. "What's my pulse?" becomes " what s my pulse ", with two English
    // markers and no Romanian one.
    const QString text = u' ' + folded(question).replace(kNonLetters, QStringLiteral(" ")) + u' ';
    const int english =
        countOf(text, {" what ", " my ",   " the ", " which ", " do ",  " i ",     " remember ",
                       " is ",   " are ",  " how ", " hello ", " hi ",  " there ", " please ",
                       " when ", " have ", " did ", " took ",  " was ", " me ",    " about "});
    const int romanian =
        countOf(text, {" ce ",   " care ", " meu ",  " mea ", " mele ", " sunt ",  " am ",
                       " tine ", " cum ",  " este ", " e ",   " buna ", " salut ", " cand ",
                       " imi ",  " iau ",  " si ",   " la ",  " de ",   " pe ",    " mi "});
    // A tie is Romanian, so a bare "Hemoglobin?", with no marker on either side, is answered in
    // Romanian.
    return english > romanian;
}

// The two members have different sources: the sentence follows the language of the question, while
// numbers and days follow the language of the account.
struct Words {
    bool english;
    WrittenForms forms;
    // Both texts of a pair need the same placeholders, because the caller fills in whichever one
    // comes back.
    QString pick(const char* ro, const char* en) const {
        return QString::fromUtf8(english ? en : ro);
    }
};

// A missing or null member gives an empty string, which callers take as "leave it out". Twelve
// significant digits hide the noise of binary fractions, so 0.1 + 0.2 reads 0.3; integers and
// other values keep their JSON form.
QString text(const object& entry, std::string_view key) {
    const value* v = entry.if_contains(key);
    if (!v || v->is_null())
        return {};
    // Blanks around a name are no part of it ("  Durere în GÂT ").
    if (v->is_string())
        return fromJson(v->as_string()).trimmed();
    // As a person writes a number: 2.32, 0.4, 4.
    if (v->is_double())
        return QString::number(v->as_double(), 'g', 12);
    return QString::fromStdString(boost::json::serialize(*v));
}

// The first ten characters of an ISO time are its day, so times of the same day compare equal.
QString day(const object& entry, std::string_view key) {
    return text(entry, key).left(10);
}

// A member as the answer writes it: a day, or a number.
QString writtenDay(const Words& w, const object& entry, std::string_view key) {
    return w.forms.day(day(entry, key));
}

QString writtenNumber(const Words& w, const object& entry, std::string_view key) {
    return w.forms.number(text(entry, key));
}

// The name is what answerFromRecord() branches on, so a new topic needs a branch there too. The
// words are matched as they stand against the folded question.
struct Topic {
    const char* name;
    std::initializer_list<const char*> words;
};

const Topic kTopics[] = {
    {"doses", {"doz", "dose", "cat iau", "how much"}},
    {"medications",
     {"medicament", "pastil", "tratament", "medication", "medicine", "pill", "drug"}},
    {"allergies", {"alergi", "allerg"}},
    {"vitals",
     {"tensiun", "puls", "glicemi", "temperatur", "saturat", "pressure", "pulse", "glucose",
      "vital", "masurat"}},
    {"labs", {"analiz", "tsh", "hemoglobin", "laborator", "lab ", "labs", "test result"}},
    {"appointments", {"programar", "consultati", "appointment", "visit", "control"}},
    {"documents", {"document", "scrisoar", "letter", "report", "raport"}},
    {"symptoms", {"simptom", "durer", "doare", "symptom", "pain", "ache"}},
    {"vaccines", {"vaccin"}},
    {"conditions", {"boal", "afectiun", "diagnost", "condition", "disease", "illness"}},
};

QString topicOf(const QString& question) {
    // The added space lets "lab ", which must not match inside "label", still match a question
    // that ends in "lab".
    const QString text = folded(question) + u' ';
    for (const Topic& topic : kTopics) {
        if (hasAny(text, topic.words))
            return QString::fromLatin1(topic.name);
    }
    return {};
}

// The reference doubles as the title. The number "n" is not set here but by AiRoutes::stream(),
// which knows the order of the citations.
object citation(const QString& reference, const QString& organization, int page,
                const QString& url) {
    return {{"reference", toJson(reference)},
            {"title", toJson(reference)},
            {"organization", toJson(organization)},
            {"page", page},
            {"url", toJson(url)}};
}

object leaflet(const AssistantTurn& turn, const object& medication) {
    const QString name = text(medication, "name");
    // The name becomes a part of the path, so it is percent-encoded: "Vitamina D" gives
    // "Vitamina%20D", and a "/" or "?" in a name cannot break up the link.
    return citation(QStringLiteral("Prospect ") + name, QStringLiteral("ANMDMR"), 2,
                    turn.sourceBase + QStringLiteral("/sources/leaflets/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(name)) +
                        QStringLiteral("?page=2"));
}

object documentSource(const AssistantTurn& turn, const object& document) {
    // The link uses the document's id, while the title is what the reader sees.
    return citation(text(document, "title"), text(document, "issuer"), 1,
                    turn.sourceBase + QStringLiteral("/sources/documents/") + text(document, "id") +
                        QStringLiteral("?page=1"));
}

QString joined(const QStringList& items) {
    return items.join(QStringLiteral("; "));
}

// Each known topic sets a text, also when its list is empty. An unknown or empty topic leaves the
// text empty, and answerQuestion() takes that as the sign to say what it can answer.
void answerFromRecord(const QString& topic, const AssistantTurn& turn, AssistantRecord& record,
                      const Words& w, AssistantReply& reply) {
    const QString name = record.displayName();
    QStringList items;
    if (topic == u"medications" || topic == u"doses") {
        for (const value& m : record.list("medications")) {
            const object& med = m.as_object();
            if (text(med, "status") != u"active")
                continue;
            // A scanned box's name already holds its strength, and it may
            // have no dose or frequency yet.
            QString item = text(med, "name");
            // With the strength "500 mg", the name "Paracetamol" becomes "Paracetamol 500 mg",
            // while a name that already ends in it stays as it is.
            const QString strength = text(med, "strength");
            if (!strength.isEmpty() && !item.endsWith(strength))
                item += u' ' + strength;
            // The joining space is trimmed off, or a missing dose and unit would not count as
            // empty below.
            const QString dose =
                (writtenNumber(w, med, "dose_value") + u' ' + text(med, "dose_unit")).trimmed();
            if (!dose.isEmpty())
                item += QStringLiteral(", ") + dose;
            if (const QString frequency = text(med, "frequency"); !frequency.isEmpty())
                item += QStringLiteral(" (") + frequency + u')';
            items << item;
            reply.citations.push_back(leaflet(turn, med));
        }
        // arg() with two arguments fills both places in one pass, so a "%2" inside a name is not
        // taken for a placeholder.
        reply.text =
            items.isEmpty()
                ? w.pick("%1 nu are medicamente active.", "%1 has no active medications.").arg(name)
                : w.pick("%1 ia acum: %2.", "%1 currently takes: %2.").arg(name, joined(items));
    } else if (topic == u"conditions") {
        for (const value& d : record.list("diseases"))
            items << text(d.as_object(), "name") + QStringLiteral(" (") +
                         writtenDay(w, d.as_object(), "onset_date") + u')';
        reply.text = items.isEmpty() ? w.pick("Nu am găsit afecțiuni în fișa lui %1.",
                                              "I found no conditions in %1's record.")
                                           .arg(name)
                                     : w.pick("Afecțiunile lui %1: %2.", "%1's conditions: %2.")
                                           .arg(name, joined(items));
    } else if (topic == u"allergies") {
        for (const value& a : record.list("allergies"))
            items << text(a.as_object(), "substance") + QStringLiteral(" (") +
                         text(a.as_object(), "reaction") + u')';
        reply.text =
            items.isEmpty()
                ? w.pick("%1 nu are alergii înregistrate.", "%1 has no recorded allergies.")
                      .arg(name)
                : w.pick("Alergiile lui %1: %2.", "%1's allergies: %2.").arg(name, joined(items));
    } else if (topic == u"vitals") {
        const array& vitals = record.list("vitals");
        if (vitals.empty()) {
            reply.text =
                w.pick("Nu am măsurători pentru %1.", "I have no measurements for %1.").arg(name);
        } else {
            // The newest reading comes first; a device leaves out what it does not measure.
            const object& latest = vitals.front().as_object();
            // The upper value decides whether the pair is written. A value missing from the newest
            // reading is not looked for in older ones.
            if (!text(latest, "bp_sys").isEmpty())
                items << w.pick("tensiune %1/%2 mmHg", "blood pressure %1/%2 mmHg")
                             .arg(writtenNumber(w, latest, "bp_sys"),
                                  writtenNumber(w, latest, "bp_dia"));
            // Pairs each member of a reading with its wording, in the order of the sentence. In
            // "%1%" only the "%1" is replaced; the last sign stays as the percent mark.
            const struct {
                const char* key;
                const char* ro;
                const char* en;
            } readings[] = {{"pulse", "puls %1/min", "pulse %1/min"},
                            {"spo2", "saturație %1%", "oxygen saturation %1%"},
                            {"glucose", "glicemie %1 mg/dL", "glucose %1 mg/dL"},
                            {"temperature", "temperatură %1 °C", "temperature %1 °C"}};
            for (const auto& reading : readings) {
                if (!text(latest, reading.key).isEmpty())
                    items << w.pick(reading.ro, reading.en)
                                 .arg(writtenNumber(w, latest, reading.key));
            }
            reply.text =
                w.pick("Ultima măsurare a lui %1 (%2): %3.", "%1's latest measurement (%2): %3.")
                    .arg(name, writtenDay(w, latest, "measured_at"),
                         items.join(QStringLiteral(", ")));
        }
    } else if (topic == u"labs") {
        // The newest panel: the results of the newest day, and the reports they came in.
        const array& labs = record.list("labs");
        // Counts on the newest result standing first in the list. Days are compared, not times, so
        // results of one panel measured minutes apart stay together.
        const QString newest =
            labs.empty() ? QString() : day(labs.front().as_object(), "measured_at");
        QStringList reports;
        for (const value& l : labs) {
            const object& lab = l.as_object();
            if (day(lab, "measured_at") != newest)
                continue;
            items << text(lab, "marker") + u' ' + writtenNumber(w, lab, "value") + u' ' +
                         text(lab, "unit") + QStringLiteral(" (") +
                         writtenNumber(w, lab, "ref_low") + QStringLiteral("–") +
                         writtenNumber(w, lab, "ref_high") + u')';
            // Several results usually come from one report, so each report is noted once.
            if (const QString report = text(lab, "document_id");
                !report.isEmpty() && !reports.contains(report))
                reports << report;
        }
        for (const value& d : record.list("documents")) {
            // Ids are compared as text, so a number in one list meets the same id kept as a string
            // in the other.
            if (reports.contains(text(d.as_object(), "id")))
                reply.citations.push_back(documentSource(turn, d.as_object()));
        }
        reply.text = items.isEmpty()
                         ? w.pick("%1 nu are analize.", "%1 has no lab results.").arg(name)
                         : w.pick("Ultimele analize ale lui %1 (%2): %3.",
                                  "%1's latest lab results (%2): %3.")
                               .arg(name, w.forms.day(newest), joined(items));
    } else if (topic == u"appointments") {
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        for (const value& e : record.list("calendar_events")) {
            const object& event = e.as_object();
            // ISO times sort as text, provided the start is in UTC and of the same form. The "Z"
            // is cut from the current time, so an event starting this very second, with its "Z",
            // is the longer string and still counts. An event without a start compares lower and
            // is left out.
            if (text(event, "start_time") >= now.left(19))
                items << text(event, "title") + QStringLiteral(" (") +
                             w.forms.utcDateTime(text(event, "start_time")) + u')';
        }
        reply.text = items.isEmpty() ? w.pick("%1 nu are programări viitoare.",
                                              "%1 has no upcoming appointments.")
                                           .arg(name)
                                     : w.pick("Programările lui %1: %2.", "%1's appointments: %2.")
                                           .arg(name, joined(items));
    } else if (topic == u"documents") {
        for (const value& d : record.list("documents")) {
            items << text(d.as_object(), "title") + QStringLiteral(" (") +
                         writtenDay(w, d.as_object(), "document_date") + u')';
            // Every document listed is also cited, in the same order.
            reply.citations.push_back(documentSource(turn, d.as_object()));
        }
        reply.text =
            items.isEmpty()
                ? w.pick("%1 nu are documente.", "%1 has no documents.").arg(name)
                : w.pick("Documentele lui %1: %2.", "%1's documents: %2.").arg(name, joined(items));
    } else if (topic == u"symptoms") {
        // The severity is written out of ten. The "10" goes through the same number forms as the
        // value, so both sides of the slash look alike.
        for (const value& s : record.list("symptoms"))
            items << text(s.as_object(), "name") + QStringLiteral(" (") +
                         writtenDay(w, s.as_object(), "created_at") + QStringLiteral(", ") +
                         writtenNumber(w, s.as_object(), "severity") + QStringLiteral("/") +
                         w.forms.number(QStringLiteral("10")) + u')';
        reply.text =
            items.isEmpty()
                ? w.pick("%1 nu are simptome notate.", "%1 has no logged symptoms.").arg(name)
                : w.pick("Simptomele notate ale lui %1: %2.", "%1's logged symptoms: %2.")
                      .arg(name, joined(items));
    } else if (topic == u"vaccines") {
        for (const value& i : record.list("immunizations"))
            items << text(i.as_object(), "name") + QStringLiteral(" (") +
                         writtenDay(w, i.as_object(), "date") + u')';
        reply.text =
            items.isEmpty()
                ? w.pick("%1 nu are vaccinuri.", "%1 has no vaccines.").arg(name)
                : w.pick("Vaccinurile lui %1: %2.", "%1's vaccines: %2.").arg(name, joined(items));
    }
}

// The kind must be one that applyProposal() or AiRoutes::decide() handles, or accepting it writes
// nothing. The id and the status are added by AiRoutes::stream() when the proposal is stored.
object proposal(const char* kind, const QString& title, object payload) {
    return {{"kind", kind}, {"title", toJson(title)}, {"payload", std::move(payload)}};
}

// The condition a symptom belongs to, by the words of its name.
std::optional<object> conditionFor(const QString& symptom, AssistantRecord& record) {
    // The local variable hides the function of the same name, hence the qualified calls here and
    // below.
    const QString folded = standin::folded(symptom);
    for (const value& d : record.list("diseases")) {
        const QString condition = standin::folded(text(d.as_object(), "name"));
        // Headaches hardly ever name the condition, so they get a rule of their own: "Mă doare
        // capul" contains "cap" and meets a condition called "Migrenă". Otherwise the condition's
        // whole name has to occur in the symptom.
        const bool headache =
            hasAny(folded, {"cap", "head", "migren"}) && condition.contains(u"migren");
        if (headache || folded.contains(condition))
            return d.as_object();
    }
    return std::nullopt;
}

// The condition a medication is taken for: the one it names, else by its purpose.
std::optional<object> conditionOf(const object& medication, AssistantRecord& record) {
    if (const value* ids = medication.if_contains("condition_ids"); ids && ids->is_array()) {
        for (const value& d : record.list("diseases")) {
            const object& condition = d.as_object();
            // The ids are compared as JSON values; the first condition in the person's list that
            // the medication names is taken.
            if (std::find(ids->as_array().begin(), ids->as_array().end(), condition.at("id")) !=
                ids->as_array().end())
                return condition;
        }
    }
    // Reached also when the named ids fit none of the person's conditions, so the purpose is the
    // fallback in both cases.
    return conditionFor(text(medication, "purpose"), record);
}

// Adds the id and the name together or neither, so a payload never has one without the other.
void addCondition(object& payload, const std::optional<object>& condition) {
    if (!condition)
        return;
    payload["condition_id"] = condition->at("id");
    payload["condition_name"] = condition->at("name");
}

// A statement of fact becomes the proposal of its kind; false when the
// question states nothing to record.
bool proposeFromStatement(const QString& question, AssistantRecord& record, const Words& w,
                          AssistantReply& reply) {
    const QString said = folded(question);
    static const QRegularExpression kRemember(
        QStringLiteral("^(tine minte|retine|remember)[ ,:]*(.*)$"));
    if (const QRegularExpressionMatch m = kRemember.match(said.trimmed()); m.hasMatch()) {
        // The pattern matched the folded text, so the fact is cut by its length from the end of
        // the original to keep capitals and diacritics: "Ține minte: îi place ceaiul" captures 15
        // characters, and the last 15 of the question are "îi place ceaiul".
        const QString fact = question.trimmed().right(m.capturedLength(2));
        object payload{{"text", toJson(fact)}};
        // A fact of one or two words is too thin to keep as it is, so the proposal asks for more.
        // The id "details" is the one under which AiRoutes::decide() looks for the answer.
        if (fact.split(u' ', Qt::SkipEmptyParts).size() < 3)
            payload["questions"] = array{object{
                {"id", "details"},
                {"question", toJson(w.pick("Poți spune mai exact ce să rețin?",
                                           "Can you say more exactly what I should remember?"))}}};
        reply.proposals.push_back(proposal("memory_fact", fact, std::move(payload)));
        reply.text = w.pick("Rețin asta despre %1, dacă ești de acord.",
                            "I'll remember this about %1 if you agree.")
                         .arg(record.displayName());
        return true;
    }
    static const QRegularExpression kPressure(QStringLiteral("(\\d{2,3})\\s*/\\s*(\\d{2,3})"));
    static const QRegularExpression kNumber(QStringLiteral("(\\d{2,3}(?:[.,]\\d)?)"));
    // Two or three digits are needed on both sides of the slash: "120/80" matches and "12/8" does
    // not. The members bear the names of the vitals entry, as applyProposal() copies them
    // unchanged.
    if (const QRegularExpressionMatch m = kPressure.match(said); m.hasMatch()) {
        reply.proposals.push_back(
            proposal("measurement",
                     w.pick("Tensiune %1/%2 mmHg", "Blood pressure %1/%2 mmHg")
                         .arg(m.captured(1), m.captured(2)),
                     {{"type", "blood_pressure"},
                      {"bp_sys", m.captured(1).toInt()},
                      {"bp_dia", m.captured(2).toInt()}}));
    } else if (hasAny(said, {"puls", "pulse", "glicemi", "glucose", "temperatur"}) &&
               hasAny(said, {" e ", " este ", " is ", " am ", " was ", " a fost ", ":"}) &&
               kNumber.match(said).hasMatch()) {
        const QString number = kNumber.match(said).captured(1).replace(u',', u'.');
        // One of the listed words is known to be present, so what is neither pulse nor glucose
        // must be temperature.
        const char* field = hasAny(said, {"puls", "pulse"})        ? "pulse"
                            : hasAny(said, {"glicemi", "glucose"}) ? "glucose"
                                                                   : "temperature";
        reply.proposals.push_back(
            proposal("measurement", QString::fromLatin1(field) + u' ' + w.forms.number(number),
                     {{"type", field}, {field, number.toDouble()}}));
    }
    // Any proposal here is a measurement: the branch for facts has returned, and answerQuestion()
    // returns before this call when there are attachments.
    if (!reply.proposals.empty()) {
        reply.text = w.pick("Am notat măsurarea. O adaug în fișa lui %1?",
                            "I noted the measurement. Shall I add it to %1's record?")
                         .arg(record.displayName());
        return true;
    }
    if (hasAny(said, {"am luat", "i took", "i've taken", "i have taken", "a luat"})) {
        for (const value& m : record.list("medications")) {
            const object& med = m.as_object();
            const QString medName = text(med, "name");
            if (!said.contains(folded(medName)) && !said.contains(folded(text(med, "dci"))))
                continue;
            // One statement gives two proposals, the dose now and a question about its effect
            // later, which the user decides separately. The loop ends at the first medication that
            // matches.
            reply.proposals.push_back(
                proposal("medication", w.pick("Doză luată: %1", "Dose taken: %1").arg(medName),
                         {{"action", "dose"},
                          {"medication_id", med.at("id")},
                          {"name", toJson(medName)},
                          {"dose_value", med.at("dose_value")},
                          {"dose_unit", med.at("dose_unit")}}));
            // The last answer is the server's own, beside the usual ones.
            object later{{"timing", "later"},
                         {"symptom", toJson(text(med, "purpose"))},
                         {"options", array{"better", "same", "worse",
                                           toJson(w.pick("somnolență", "drowsy"))}}};
            addCondition(later, conditionOf(med, record));
            // This payload has no severity, so applyProposal() records 5 and keeps the chosen
            // answers as the note.
            reply.proposals.push_back(
                proposal("symptom_update",
                         w.pick("Cum te simți după %1?", "How do you feel after %1?").arg(medName),
                         std::move(later)));
            reply.text = w.pick("Am notat doza de %1. Te întreb mai târziu cum te simți.",
                                "I noted the dose of %1. I'll ask later how you feel.")
                             .arg(medName);
            return true;
        }
    }
    static const QRegularExpression kAllergy(
        QStringLiteral("(?:alergic[a]? la|allergic to) ([^.,;!?]+)"));
    if (const QRegularExpressionMatch m = kAllergy.match(said); m.hasMatch()) {
        // The match was made in the folded but untrimmed question, so its position fits the
        // original and the substance keeps its own spelling.
        const QString substance = question.mid(m.capturedStart(1), m.capturedLength(1)).trimmed();
        reply.proposals.push_back(proposal(
            "allergy", substance, {{"substance", toJson(substance)}, {"kind", "allergy"}}));
        reply.text =
            w.pick("Adaug alergia la %1?", "Shall I add the allergy to %1?").arg(substance);
        return true;
    }
    if (hasAny(said, {"m-am vaccinat", "am facut vaccinul", "got vaccinated", "had my vaccine",
                      "got the vaccine"})) {
        // Flu is named when the text mentions it; any other vaccine gets the general name.
        const QString vaccine = hasAny(said, {"grip", "flu"})
                                    ? w.pick("Vaccin gripal", "Flu vaccine")
                                    : w.pick("Vaccin", "Vaccine");
        // The day is fixed now, so a proposal accepted tomorrow still records the day on which it
        // was stated.
        reply.proposals.push_back(
            proposal("immunization", vaccine,
                     {{"name", toJson(vaccine)},
                      {"date", QDate::currentDate().toString(Qt::ISODate).toStdString()}}));
        reply.text = w.pick("Adaug vaccinul de azi?", "Shall I add today's vaccine?");
        return true;
    }
    // A word for the appointment is not enough: "Which appointments are next?" has none of the
    // second group and goes on to the lookup.
    if (hasAny(said, {"programare", "appointment"}) &&
        hasAny(said, {"am o ", "am ", "i have", "i've got", "maine", "tomorrow"})) {
        // The day and the hour are fixed, not read from the question, and the reply spells them
        // out so that the user can judge before accepting.
        const QDateTime when = QDateTime(QDate::currentDate().addDays(1), QTime(9, 0), Qt::UTC);
        reply.proposals.push_back(proposal(
            "calendar_event", w.pick("Programare la medic", "Doctor's appointment"),
            {{"title", toJson(w.pick("Programare la medic", "Doctor's appointment"))},
             {"category", "appointment"},
             {"start_time", when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString()}}));
        reply.text =
            w.pick("Pun programarea în calendar pentru mâine la 09:00 UTC?",
                   "Shall I put the appointment in the calendar for tomorrow at 09:00 UTC?");
        return true;
    }
    if (hasAny(said, {"ma doare", "am dureri", "durere de", "am febra", "i have a headache",
                      "hurts", "i have a fever", "i feel sick"})) {
        // The whole sentence serves as the symptom's name, and 5 is a middle value on the scale of
        // ten, not something the user said.
        object payload{{"timing", "now"}, {"symptom", toJson(question.trimmed())}, {"severity", 5}};
        addCondition(payload, conditionFor(question, record));
        reply.proposals.push_back(
            proposal("symptom_update", w.pick("Simptom nou", "New symptom"), std::move(payload)));
        reply.text = w.pick("Notez simptomul în jurnalul lui %1?",
                            "Shall I log the symptom in %1's journal?")
                         .arg(record.displayName());
        return true;
    }
    // The reply is untouched at this point, so the caller can go on to the lookup with it.
    return false;
}

} // namespace

AssistantReply answerQuestion(const AssistantTurn& turn, AssistantRecord& record) {
    const Words w{isEnglish(turn.question), WrittenForms(turn.language)};
    AssistantReply reply;
    for (const AttachedText& attached : turn.attachments) {
        // Whitespace and line breaks shrink to single spaces before the cut, so the 160 characters
        // are spent on text. An empty excerpt means that nothing could be read, yet the file is
        // still offered as a document.
        const QString excerpt = attached.text.simplified().left(160);
        reply.proposals.push_back(proposal("document", attached.name,
                                           {{"media_id", attached.mediaId},
                                            {"title", toJson(attached.name)},
                                            {"summary", toJson(excerpt)}}));
        reply.citations.push_back(
            citation(attached.name, w.pick("Fișier atașat", "Attached file"), 1,
                     turn.sourceBase + QStringLiteral("/sources/media/") +
                         QString::number(attached.mediaId) + QStringLiteral("?page=1")));
        // Each sentence ends in a space, so those of further files and the closing question can
        // follow directly.
        reply.text +=
            excerpt.isEmpty()
                ? w.pick("Nu am putut citi %1. ", "I could not read %1. ").arg(attached.name)
                : w.pick("În %1 scrie: „%2”. ", "%1 says: \"%2\". ").arg(attached.name, excerpt);
    }
    // Attachments settle the answer: the question then decides only its language, and any
    // statement in it gives no proposal.
    if (!turn.attachments.empty()) {
        reply.text += w.pick("Îl adaug la documente?", "Shall I add it to the documents?");
        reply.topic = QStringLiteral("documents");
        return reply;
    }
    if (proposeFromStatement(turn.question, record, w, reply)) {
        // A statement has no topic of its own, so the earlier one is passed on and a follow-up
        // after it still works.
        reply.topic = turn.lastTopic;
        return reply;
    }
    reply.topic = topicOf(turn.question);
    // "And now?" names no topic and is answered on the last one: after a question about allergies
    // it lists the allergies again.
    if (reply.topic.isEmpty())
        reply.topic = turn.lastTopic;
    answerFromRecord(reply.topic, turn, record, w, reply);
    // Empty only when neither the question nor the last answer gave a known topic. The topic is
    // cleared so that an unknown one is not carried into the next question.
    if (reply.text.isEmpty()) {
        reply.topic.clear();
        reply.text =
            w.pick("Pot răspunde despre medicamente și doze, afecțiuni, alergii, analize, "
                   "tensiune și alte măsurători, simptome, vaccinuri, programări și documente.",
                   "I can answer about medications and doses, conditions, allergies, lab "
                   "results, blood pressure and other measurements, symptoms, vaccines, "
                   "appointments and documents.");
    }
    return reply;
}

// Returns the entry as stored, with its id, or null for a kind without a case here. A required
// member missing from the payload throws while the entry is being built, before anything is added
// to the record.
boost::json::value applyProposal(const object& proposal, const object& answers,
                                 AssistantRecord& record) {
    const QString kind = text(proposal, "kind");
    const object& payload = proposal.at("payload").as_object();
    const std::string now = serverNow();
    if (kind == u"measurement") {
        // The reading is dated by the moment of acceptance, not by that of the question.
        object entry{{"measured_at", now}, {"source", "chat"}};
        // Only the members present are copied, so a blood pressure brings its two values and no
        // empty pulse, which answerFromRecord() would otherwise have to skip.
        for (const char* field : {"bp_sys", "bp_dia", "pulse", "glucose", "temperature"}) {
            if (const value* v = payload.if_contains(field))
                entry[field] = *v;
        }
        return record.add("vitals", std::move(entry));
    }
    // The dose is logged as an intake that points to the medication; the medication itself is not
    // changed.
    if (kind == u"medication")
        return record.add("intakes", {{"medication_id", payload.at("medication_id")},
                                      {"taken_at", now},
                                      {"dose_value", payload.at("dose_value")},
                                      {"dose_unit", payload.at("dose_unit")}});
    if (kind == u"symptom_update") {
        const value* severity = payload.if_contains("severity");
        // The answers are kept as JSON text in the note, and a symptom accepted without answers
        // has a null note.
        object entry{
            {"name", payload.at("symptom")},
            {"severity", severity && !severity->is_null() ? *severity : value(5)},
            {"note", answers.empty() ? value(nullptr) : value(boost::json::serialize(answers))},
            {"source", "chat"},
            {"photos", array()}};
        return record.add("symptoms", std::move(entry));
    }
    // The entry also names its person, although the list is already chosen by person.
    if (kind == u"calendar_event")
        return record.add("calendar_events", {{"title", payload.at("title")},
                                              {"category", "appointment"},
                                              {"start_time", payload.at("start_time")},
                                              {"profile_id", record.personId()}});
    if (kind == u"immunization")
        return record.add(
            "immunizations",
            {{"name", payload.at("name")}, {"date", payload.at("date")}, {"source", "chat"}});
    if (kind == u"allergy")
        return record.add("allergies", {{"substance", payload.at("substance")},
                                        {"kind", "allergy"},
                                        {"status", "active"},
                                        {"source", "chat"}});
    // The first ten characters of the server's time date the document by its acceptance. The
    // uploaded file is tied to it by its media id, and the summary is the excerpt taken when the
    // question was answered.
    if (kind == u"document")
        return record.add("documents", {{"title", payload.at("title")},
                                        {"document_type", "other"},
                                        {"document_date", now.substr(0, 10)},
                                        {"summary", payload.at("summary")},
                                        {"attachments", array{payload.at("media_id")}}});
    // Tells AiRoutes::decide() that nothing was written, so it sets no result.
    return nullptr;
}

} // namespace zivazivu::standin
