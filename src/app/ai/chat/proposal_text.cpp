/*
 * Builds the words of a proposal card from the proposal's kind and its JSON payload. The subtitle
 * gathers formatted pieces in a list, to which the helpers add nothing when a field is missing or
 * null, and joins them at the end. The action line and the confirmation choose a localized
 * sentence by kind. The functions share no state, and each of these three treats a kind it does
 * not name as a symptom, so a new kind needs its own branch in all three.
 */
#include "ai/chat/proposal_text.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/dose_units.h"
#include "models/iso_date_time.h"
#include "models/json_fields.h"

#include <QStringList>

#include <cmath>

namespace zivazivu {
namespace {

// An explicit null counts as missing. Callers rely on this check before at(), which throws for a
// key that is not there.
bool present(const json::Object& payload, std::string_view key) {
    const json::Value* value = payload.if_contains(key);
    return value && !value->is_null();
}

// How a written moment is shown: its day by a skeleton, so that each language
// orders and punctuates it its own way ("16. Dezember"), and perhaps its time.
struct DateForm {
    QString skeleton;
    bool withTime = false;
};

const DateForm kWeekdayAndTime{QStringLiteral("MMMMEEEEd"), true};
const DateForm kDayAndTime{QStringLiteral("MMMd"), true};
const DateForm kFullDay{QStringLiteral("yMMMMd")};

// Formats the written date and time fields, whatever zone they name.
std::optional<QString> writtenDate(const json::Object& payload, std::string_view key,
                                   const DateForm& form, const QString& localeTag) {
    const std::optional<QString> text = json::text(payload, key);
    if (!text)
        return std::nullopt;
    const std::optional<IsoDateTime> parsed = parseIsoDateTime(*text);
    if (!parsed)
        return std::nullopt;
    // Day and time are used as parsed, with no conversion to the device's zone, so the card shows
    // the clock time that was written.
    const QString day = LocaleFormat(localeTag).skeleton(parsed->date, form.skeleton);
    return form.withTime ? day + QStringLiteral(" · ") + parsed->time.toString(u"HH:mm") : day;
}

void addText(QStringList& parts, const json::Object& payload, std::string_view key) {
    if (present(payload, key))
        parts.append(json::textForm(payload.at(key)));
}

void addDate(QStringList& parts, const json::Object& payload, std::string_view key,
             const DateForm& form, const QString& localeTag) {
    // A date that cannot be parsed is left out, not shown raw.
    if (const std::optional<QString> date = writtenDate(payload, key, form, localeTag))
        parts.append(*date);
}

void addNumber(QStringList& parts, const json::Object& payload, std::string_view key,
               const QString& before, const QString& after, const QString& localeTag) {
    // The texts around the number bring their own spaces: "SpO₂ " and " %" around 97 give "SpO₂ 97
    // %".
    if (present(payload, key))
        parts.append(before + proposalNumber(payload.at(key), localeTag) + after);
}

// A dose with its unit as the medicines write it ("0,25 mg", "2 Tabletten");
// a dose that is not a number, and a unit the medicines do not know, are
// shown as they came.
QString doseShown(const boost::json::value& value, const QString& unit, const AppLocalizations& t,
                  const QString& localeTag) {
    if (value.is_number()) {
        // to_number takes signed, unsigned and floating values alike, so 2 and 2.0 are the same
        // dose. A value that is not finite falls through to the text form below.
        const double number = value.to_number<double>();
        if (std::isfinite(number))
            return doseAmount(number, unit, {}, t, localeTag);
    }
    // Should the unit's name come out empty, the outer trimmed() removes the space left after the
    // value.
    return (json::textForm(value) + u' ' + doseUnitName(unit.trimmed(), t)).trimmed();
}

QString medicationAction(const ChatProposal& proposal) {
    return json::text(proposal.payload, "action", QString());
}

} // namespace

QString proposalNumber(const boost::json::value& value, const QString& localeTag) {
    // Integers are printed without passing through a double, which would lose digits above 2^53.
    if (value.is_int64())
        return QString::number(value.as_int64());
    if (value.is_uint64())
        return QString::number(value.as_uint64());
    if (value.is_double()) {
        const double number = value.as_double();
        // The bound keeps the cast to qint64 in range and exact, as 1e15 lies below 2^53. Larger
        // whole numbers go to the locale's format, as do fractions.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return LocaleFormat(localeTag).number(number, 1, 1);
    }
    return json::textForm(value);
}

std::optional<QString> proposalSubtitle(const ChatProposal& proposal, const AppLocalizations& t,
                                        const QString& localeTag) {
    const json::Object& payload = proposal.payload;
    const QString& kind = proposal.kind;
    QStringList parts;
    if (kind == u"calendar_event") {
        addDate(parts, payload, "start_time", kWeekdayAndTime, localeTag);
    } else if (kind == u"measurement") {
        // Blood pressure needs both values: 120 and 80 give "120/80 mmHg", while one alone is left
        // out.
        if (present(payload, "bp_sys") && present(payload, "bp_dia")) {
            parts.append(proposalNumber(payload.at("bp_sys"), localeTag) + u'/' +
                         proposalNumber(payload.at("bp_dia"), localeTag) + QStringLiteral(" mmHg"));
        }
        addNumber(parts, payload, "pulse", {}, QStringLiteral(" bpm"), localeTag);
        addNumber(parts, payload, "temperature", {}, QStringLiteral(" °C"), localeTag);
        addNumber(parts, payload, "spo2", QStringLiteral("SpO₂ "), QStringLiteral(" %"), localeTag);
        addNumber(parts, payload, "glucose", {}, QStringLiteral(" mg/dL"), localeTag);
        addNumber(parts, payload, "weight_kg", {}, QStringLiteral(" kg"), localeTag);
        addDate(parts, payload, "measured_at", kDayAndTime, localeTag);
    } else if (kind == u"medication") {
        if (present(payload, "dose_value")) {
            parts.append(doseShown(payload.at("dose_value"),
                                   json::text(payload, "dose_unit", QString()), t, localeTag));
        }
        addText(parts, payload, "frequency");
        addText(parts, payload, "note");
        addDate(parts, payload, "taken_at", kDayAndTime, localeTag);
    } else if (kind == u"allergy") {
        addText(parts, payload, "reaction");
        addText(parts, payload, "severity");
    } else if (kind == u"immunization" || kind == u"document") {
        addDate(parts, payload, "date", kFullDay, localeTag);
        if (present(payload, "dose_number"))
            parts.append(t.pcDoza(json::textForm(payload.at("dose_number"))));
        addText(parts, payload, "note");
    } else {
        // Severity is put into a phrase as a degree out of ten here, while an allergy's is shown
        // as plain text.
        if (present(payload, "severity"))
            parts.append(t.intensityOf10(json::textForm(payload.at("severity"))));
        addText(parts, payload, "note");
    }
    if (parts.isEmpty())
        return std::nullopt;
    // Order in the list is order on the card: pressure 120 and 80, pulse 72 and no other field
    // give "120/80 mmHg · 72 bpm".
    return parts.join(QStringLiteral(" · "));
}

QString proposalActionLine(const ChatProposal& proposal, bool linkCondition,
                           const AppLocalizations& t) {
    const QString& kind = proposal.kind;
    // This comes before the choice by kind, because the sentence with the condition replaces the
    // plain one. Once the proposal is decided, or the link is given up, the plain sentence is
    // used.
    if (proposal.isOpen() && linkCondition) {
        if (const std::optional<QString> condition = proposal.conditionName()) {
            return kind == u"calendar_event" ? t.pcAdaugInCalendarSiIl(*condition)
                                             : t.pcNotezSimptomulSiIlLeg(*condition);
        }
    }
    if (kind == u"calendar_event")
        return t.pcAdaugInCalendar();
    if (kind == u"immunization")
        return t.pcNotezVaccinul();
    if (kind == u"document")
        return t.pcSalvezDocumentul();
    if (kind == u"measurement")
        return t.pcNotezMasuratoarea();
    if (kind == u"medication") {
        // A missing action reads as empty and, like any value other than "stop" and "dose", means
        // adding the medicine.
        const QString action = medicationAction(proposal);
        if (action == u"stop")
            return t.pcIncheiTratamentul();
        return action == u"dose" ? t.pcNotezDoza() : t.pcAdaugMedicamentul();
    }
    return kind == u"allergy" ? t.pcNotezAlergia() : t.pcNotezSimptomul();
}

// Follows the same kinds and medication actions as proposalActionLine. Change the two together, or
// a card would ask for one thing and confirm another.
QString proposalConfirmation(const ChatProposal& proposal, const AppLocalizations& t) {
    const QString& kind = proposal.kind;
    if (kind == u"calendar_event")
        return t.pcAdaugatInCalendar();
    if (kind == u"immunization")
        return t.pcVaccinNotat();
    if (kind == u"document")
        return t.pcDocumentSalvat();
    if (kind == u"measurement")
        return t.pcMasuratoareNotata();
    if (kind == u"medication") {
        const QString action = medicationAction(proposal);
        if (action == u"stop")
            return t.pcTratamentIncheiat();
        return action == u"dose" ? t.pcDozaNotata() : t.pcMedicamentAdaugat();
    }
    return kind == u"allergy" ? t.pcAlergieNotata() : t.pcSimptomNotat();
}

} // namespace zivazivu
