/*
 * Turns the parsed answer of the server into ImmunityData. ImmunityData::fromJson hands each part
 * to a from() function or a local helper, and these read their fields through json:: and the small
 * readers at the top. The nested() and listOf() readers treat an absent group or list as empty,
 * while a wrong kind ends in fail(), whose exception abandons the whole read. Unordered JSON
 * groups that are shown in sequence are copied into vectors of pairs, which keep the order of the
 * answer.
 */
#include "features/immunity/immunity_data.h"

#include "models/json_fields.h"

#include <boost/json.hpp>

namespace zivazivu {

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Being noreturn, it lets callers go straight on to get_object() or get_array() after their check,
// since a wrong kind never gets past it.
[[noreturn]] void fail(std::string_view key, const char* expected) {
    throw TypeFailure("\"" + std::string(key) + "\": expected " + expected);
}

qint64 integerOr(const object& from, std::string_view key, qint64 fallback) {
    return json::optionalInteger(from, key).value_or(fallback);
}

double realOr(const object& from, std::string_view key, double fallback) {
    return json::optionalReal(from, key).value_or(fallback);
}

// A nested object: absent or null is empty, another kind fails.
const object& nested(const value* member, std::string_view key) {
    // Static because a reference to it is returned and must outlive the call.
    static const object kEmpty;
    if (!member || member->is_null())
        return kEmpty;
    if (!member->is_object())
        fail(key, "an object");
    return member->get_object();
}

const object& nested(const object& from, std::string_view key) {
    return nested(from.if_contains(key), key);
}

// The returned reference points into the parsed answer or to the static empty list, so it can be
// looped over directly without copying but must not be kept beyond the answer's life.
const array& listOf(const object& from, std::string_view key) {
    static const array kEmpty;
    const value* member = json::member(from, key);
    if (!member)
        return kEmpty;
    if (!member->is_array())
        fail(key, "a list");
    return member->get_array();
}

// The key is that of the enclosing list and serves only the error text, as an element has no key
// of its own.
const object& objectElement(const value& element, std::string_view key) {
    if (!element.is_object())
        fail(key, "a list of objects");
    return element.get_object();
}

QString textElement(const value& element, std::string_view key) {
    if (!element.is_string())
        fail(key, "a list of texts");
    return json::fromUtf8(element.get_string());
}

QStringList texts(const object& from, std::string_view key) {
    QStringList out;
    for (const value& element : listOf(from, key))
        out.append(textElement(element, key));
    return out;
}

// Taken as given: a time without a zone is local time.
QDateTime dateTimeOf(const QString& text, std::string_view key) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text that does not read as a date with time is tried as a plain day and becomes the first
    // moment of that day in local time. startOfDay() also copes with days whose midnight is
    // skipped by a clock change.
    if (!time.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            time = day.startOfDay();
    }
    if (!time.isValid())
        throw FormatFailure("\"" + std::string(key) + "\": not a date: " + text.toStdString());
    return time;
}

// Takes the day as written, without converting to the device's zone: "2024-05-01T23:30:00Z" gives
// 1 May everywhere.
QDate dateOf(const QString& text, std::string_view key) {
    return dateTimeOf(text, key).date();
}

std::vector<QDate> dates(const object& from, std::string_view key) {
    std::vector<QDate> out;
    for (const value& element : listOf(from, key))
        out.push_back(dateOf(textElement(element, key), key));
    return out;
}

QDateTime requiredDateTime(const object& from, std::string_view key) {
    return dateTimeOf(json::string(from, key), key);
}

// Null, 1 or "true" count as false instead of failing the answer, unlike most readers here.
bool exactlyTrue(const value& element) {
    return element.is_bool() && element.get_bool();
}

QStringList driverKeys(const object& from, std::string_view key) {
    QStringList out;
    for (const value& element : listOf(from, key))
        out.append(json::string(objectElement(element, key), "key"));
    return out;
}

ImmunityWatch watchFrom(const object& from) {
    const object& watch = nested(from, "watch");
    // Only a literal false turns primary off; an absent key, null or another kind leaves it true.
    const value* primary = watch.if_contains("primary");
    return {json::flag(watch, "available"),
            !(primary && primary->is_bool() && !primary->get_bool())};
}

ImmunityLabs labsFrom(const object& from) {
    const object& labs = nested(from, "labs");
    ImmunityLabs out;
    for (const value& element : listOf(labs, "items"))
        out.items.push_back(ImmunityLab::from(objectElement(element, "items")));
    out.missing = texts(labs, "missing");
    return out;
}

ImmunitySymptoms symptomsFrom(const object& from) {
    const object& symptoms = nested(from, "symptoms");
    ImmunitySymptoms out;
    out.days = dates(symptoms, "days");
    // Each symptom key maps to its own list of day flags. A null in place of the list fails here,
    // whereas a null day inside it reads as false.
    for (const auto& [key, days] : nested(symptoms, "week")) {
        if (!days.is_array())
            fail("week", "lists of flags");
        std::vector<bool> flags;
        for (const value& day : days.get_array())
            flags.push_back(exactlyTrue(day));
        out.week.emplace_back(json::fromUtf8(key), std::move(flags));
    }
    for (const value& element : listOf(symptoms, "months")) {
        const object& month = objectElement(element, "months");
        // The server gives a month without a day, so "2024-03" becomes "2024-03-01" to parse as a
        // date.
        out.months.emplace_back(
            dateOf(json::string(month, "month") + QStringLiteral("-01"), "month"),
            json::flag(month, "episode"));
    }
    // A missing count reads as 0, but a missing average stays empty, so the view can leave it out
    // rather than show 0 days.
    out.episodes_12m = integerOr(symptoms, "episodes_12m", 0);
    out.avg_episode_days = json::optionalReal(symptoms, "avg_episode_days");
    return out;
}

ImmunityRecovery recoveryFrom(const object& from) {
    const object& recovery = nested(from, "recovery");
    ImmunityRecovery out;
    for (const value& element : listOf(recovery, "past")) {
        const object& past = objectElement(element, "past");
        // The start is read without a fallback, while bounce_days may be missing; the entry is
        // kept either way and the bars view filters it later.
        out.past.push_back(
            {requiredDateTime(past, "start"), json::optionalInteger(past, "bounce_days")});
    }
    out.usual_days = json::optionalInteger(recovery, "usual_days");
    // The fallback is the member's own initial value, so the default is stated only in the struct.
    // ImmunityMed::from does the same for category and effect.
    out.resilience = json::optionalString(recovery, "resilience").value_or(out.resilience);
    out.see_doctor = json::flag(recovery, "see_doctor");
    return out;
}

} // namespace

// The comparison is exact and case-sensitive, so "Acute" falls through to equilibrium just as null
// or a number does.
ImmunityLevel immunityLevel(const value* level) {
    if (level && level->is_string()) {
        const std::string_view name = level->get_string();
        if (name == "vulnerability")
            return ImmunityLevel::vulnerability;
        if (name == "acute")
            return ImmunityLevel::acute;
        if (name == "convalescence")
            return ImmunityLevel::convalescence;
    }
    return ImmunityLevel::equilibrium;
}

// An absent or null ring becomes 0 of 0, the mark for a layer without data. A ring of the wrong
// kind is reported under "rings", like the group itself.
ImmunityRing ImmunityRing::from(const value* ring) {
    const object& from = nested(ring, "rings");
    return {integerOr(from, "part", 0), integerOr(from, "of", 0)};
}

ImmunityRings ImmunityRings::from(const value* rings) {
    const object& from = nested(rings, "rings");
    // Aggregate initialisation fills the members by position, so this order must follow their
    // declaration in ImmunityRings.
    return {ImmunityRing::from(from.if_contains("labs")),
            ImmunityRing::from(from.if_contains("signals")),
            ImmunityRing::from(from.if_contains("symptoms")),
            ImmunityRing::from(from.if_contains("states")),
            ImmunityRing::from(from.if_contains("meds"))};
}

ImmunityStates ImmunityStates::from(const value* states) {
    const object& from = nested(states, "states");
    ImmunityStates out;
    out.days = dates(from, "days");
    // A null keeps its place as an empty entry, because stress is matched to days by index: [3,
    // null, 2] leaves 2 on the third day. The lengths of days, stress and tense are not compared
    // here; statesView checks the index instead.
    for (const value& element : listOf(from, "stress"))
        out.stress.push_back(element.is_null()
                                 ? std::nullopt
                                 : std::optional(json::truncatedInteger(element, "stress")));
    for (const value& element : listOf(from, "tense"))
        out.tense.push_back(exactlyTrue(element));
    for (const auto& [key, count] : nested(from, "counts"))
        out.counts.emplace_back(json::fromUtf8(key), json::truncatedInteger(count, "counts"));
    const object& today = nested(from, "today");
    out.today.stress = json::optionalInteger(today, "stress");
    // Three outcomes are kept apart: no answer leaves the optional empty, while true and false are
    // both answers.
    if (const value* rested = json::member(today, "rested")) {
        if (!rested->is_bool())
            fail("rested", "true, false or null");
        out.today.rested = rested->get_bool();
    }
    return out;
}

// A key the server did not send counts as 0. The search is linear in order to keep the server's
// order in counts.
qint64 ImmunityStates::count(const QString& key) const {
    for (const auto& [name, count] : counts)
        if (name == key)
            return count;
    return 0;
}

ImmunityMed ImmunityMed::from(const object& from) {
    ImmunityMed out;
    out.name = json::optionalString(from, "name").value_or(QString());
    out.category = json::optionalString(from, "category").value_or(out.category);
    out.effect = json::optionalString(from, "effect").value_or(out.effect);
    out.days_taken_7 = integerOr(from, "days_taken_7", 0);
    out.tail_days_left = json::optionalInteger(from, "tail_days_left");
    return out;
}

std::optional<ImmunityCapacity> ImmunityCapacity::from(const value* capacity) {
    // Unlike nested(), a value that is not an object means "no capacity" and does not fail. Once
    // it is an object, its fields are read with the usual strictness.
    if (!capacity || !capacity->is_object())
        return std::nullopt;
    const object& from = capacity->get_object();
    // Without numbers the result is an empty fill under a full ceiling, 0 and 1, the same as the
    // struct's defaults.
    return ImmunityCapacity{realOr(from, "fill", 0), realOr(from, "ceiling", 1),
                            driverKeys(from, "down"), driverKeys(from, "up")};
}

// The key is passed in because it is the member name in the "signals" object, not a field of the
// signal.
ImmunitySignal ImmunitySignal::from(const QString& key, const object& from) {
    ImmunitySignal out;
    out.key = key;
    out.value = json::real(from, "value");
    out.baseline = json::real(from, "baseline");
    out.delta = realOr(from, "delta", 0);
    out.delta_pct = json::optionalReal(from, "delta_pct");
    out.flag = json::flag(from, "flag");
    out.nights = integerOr(from, "nights", 0);
    // Every point must be an object, but one without a value still takes a slot. sparkView derives
    // the horizontal position from the index, so dropping it would shift the later points.
    for (const boost::json::value& point : listOf(from, "series"))
        out.series.push_back(json::optionalReal(objectElement(point, "series"), "value"));
    return out;
}

std::optional<ImmunityEpisode> ImmunityEpisode::from(const value* episode) {
    if (!episode || !episode->is_object())
        return std::nullopt;
    const object& from = episode->get_object();
    // An episode that does not say its day counts as being on day 1, not day 0.
    return ImmunityEpisode{integerOr(from, "day", 1), json::optionalInteger(from, "usual_days"),
                           integerOr(from, "signals_back", 0), integerOr(from, "signals_total", 0)};
}

ImmunityLab ImmunityLab::from(const object& from) {
    ImmunityLab out;
    out.kind = json::string(from, "kind");
    out.value = json::real(from, "value");
    out.unit = json::optionalString(from, "unit");
    // The bounds are independent: a lab may have only a low, only a high, or neither.
    out.low = json::optionalReal(from, "low");
    out.high = json::optionalReal(from, "high");
    out.ok = json::flag(from, "ok");
    out.measured_at = requiredDateTime(from, "measured_at");
    return out;
}

// Returns a pointer into week, or nullptr for a symptom that was not sent. It stays valid only
// while this object lives and week is unchanged.
const std::vector<bool>* ImmunitySymptoms::weekOf(const QString& key) const {
    for (const auto& [name, days] : week)
        if (name == key)
            return &days;
    return nullptr;
}

// Everything is collected in a local object, so an exception from any reader leaves the caller
// with no partly filled result. The reads do not depend on each other's order.
ImmunityData ImmunityData::fromJson(const object& from) {
    ImmunityData out;
    out.level = immunityLevel(from.if_contains("level"));
    out.luteal = json::flag(from, "luteal");
    out.states = ImmunityStates::from(from.if_contains("states"));
    for (const value& element : listOf(from, "meds"))
        out.meds.push_back(ImmunityMed::from(objectElement(element, "meds")));
    out.capacity = ImmunityCapacity::from(from.if_contains("capacity"));
    out.watch = watchFrom(from);
    // The member names become the signals' keys, which signal() later searches for.
    for (const auto& [key, signal] : nested(from, "signals"))
        out.signals_.push_back(
            ImmunitySignal::from(json::fromUtf8(key), objectElement(signal, "signals")));
    out.episode = ImmunityEpisode::from(from.if_contains("episode"));
    out.labs = labsFrom(from);
    out.conditions = texts(from, "conditions");
    out.symptoms = symptomsFrom(from);
    out.recovery = recoveryFrom(from);
    out.rings = ImmunityRings::from(from.if_contains("rings"));
    return out;
}

// Returns a pointer into signals_, or nullptr when the server sent no such signal; copying or
// changing the vector does not carry the pointer along.
const ImmunitySignal* ImmunityData::signal(const QString& key) const {
    for (const ImmunitySignal& entry : signals_)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

} // namespace zivazivu
