/*
 * Maps codes from a FHIR file to words for the screen by hash lookup. Tables of words are built on
 * each call, because the words come from T() and follow the language of that moment. Lookups are
 * exact and case-sensitive, and fall back on the code or name passed in, so a code without a row
 * shows as raw text and not as a blank. fhirResourceLabel goes through importKindLabel where it
 * can, so that the two agree.
 */
#include "features/export/fhir_labels.h"

#include "core/platform/loinc_measures.h"
#include "l10n/t.h"

#include <QHash>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString importKindLabel(const QString& kind) {
    const auto t = T();
    const QHash<QString, QString> labels{
        {u"allergy"_s, t->recAllergyKindAllergy()},
        {u"immunization"_s, t->isVaccin()},
        {u"condition"_s, t->cdQuickAdd()},
        {u"medication"_s, t->cdKindTreatment()},
        {u"lab"_s, t->isAnaliza()},
        {u"vital"_s, t->isMasuratoare()},
        {u"document"_s, t->qasDocument()},
        {u"visit"_s, t->isConsultatieProgramare()},
        {u"platform"_s, t->isDirectInDosarPlatforma()},
    };
    // QHash returns the second argument when the key is absent: "device", which has no row, comes
    // back as "device".
    return labels.value(kind, kind);
}

QString importReasonLabel(const std::optional<QString>& reason) {
    // Only a missing reason gets the general word; an empty string counts as present, finds no row
    // and comes back empty.
    if (!reason)
        return u"sărit"_s;
    const auto t = T();
    const QHash<QString, QString> labels{
        {u"unsupported_type"_s, t->isTipNesuportatInca()},
        {u"entered_in_error"_s, t->isMarcatCaGresitInSursa()},
        {u"absent_unknown"_s, t->isNotaFaraInformatii()},
        {u"no_code"_s, t->isFaraDenumire()},
        {u"no_code_or_date"_s, t->isFaraDenumireSauData()},
        {u"no_medication"_s, t->isFaraMedicament()},
        {u"no_value"_s, t->isFaraValoare()},
        {u"unknown_vital"_s, t->isMasuratoareNecunoscuta()},
        {u"unsupported_category"_s, t->isCategorieNesuportata()},
        {u"no_attachment"_s, t->isFaraFisierAtasat()},
        {u"no_date"_s, t->isFaraData()},
        {u"refuted"_s, t->isInfirmatLaSursa()},
        {u"no_weight"_s, t->isFaraGreutateLaAceeasiData()},
    };
    return labels.value(*reason, *reason);
}

QString fhirResourceLabel(const QString& resourceType) {
    // This table can be static because it holds codes on both sides and no words, so a change of
    // language leaves it right. MedicationStatement and MedicationRequest share one kind.
    static const QHash<QString, QString> kinds{
        {u"AllergyIntolerance"_s, u"allergy"_s},
        {u"Condition"_s, u"condition"_s},
        {u"Immunization"_s, u"immunization"_s},
        {u"MedicationStatement"_s, u"medication"_s},
        {u"MedicationRequest"_s, u"medication"_s},
        {u"DocumentReference"_s, u"document"_s},
        {u"Encounter"_s, u"visit"_s},
    };
    // "Encounter" becomes "visit" and then the word a visit row shows; types without a kind go on
    // to the table below.
    if (const auto kind = kinds.find(resourceType); kind != kinds.end())
        return importKindLabel(*kind);
    const auto t = T();
    const QHash<QString, QString> labels{
        {u"Observation"_s, t->isTipObservatie()},
        {u"Procedure"_s, t->isTipProcedura()},
        {u"DiagnosticReport"_s, t->isTipRaportDiagnostic()},
        {u"DeviceUseStatement"_s, t->isTipDispozitivFolosit()},
        {u"CarePlan"_s, t->ipPlanDeIngrijire()},
        {u"Flag"_s, t->isTipAlerta()},
        {u"Consent"_s, t->isTipConsimtamant()},
        {u"Claim"_s, t->isTipCerereDecontare()},
        {u"ExplanationOfBenefit"_s, t->isTipDecontare()},
        {u"CareTeam"_s, t->isTipEchipaDeIngrijire()},
        {u"Goal"_s, t->isTipObiectiv()},
        {u"Provenance"_s, t->isTipProvenienta()},
        {u"ImagingStudy"_s, t->isTipStudiuImagistic()},
        {u"SupplyDelivery"_s, t->isTipLivrareMateriale()},
        {u"MedicationAdministration"_s, t->isTipAdministrareMedicament()},
    };
    return labels.value(resourceType, resourceType);
}

QString fhirStatusLabel(const QString& resourceType, const QString& code) {
    const auto t = T();
    // The resource type picks the table, since one code can need different words: "active" reads
    // differently for a medication and a condition, and "completed" for a medication and an
    // immunization.
    if (resourceType == u"MedicationStatement"_s || resourceType == u"MedicationRequest"_s) {
        const QHash<QString, QString> labels{
            {u"active"_s, t->cdStatusOngoing()},
            {u"completed"_s, t->ipStareIncheiat()},
            {u"stopped"_s, t->ipStareOprit()},
            {u"on-hold"_s, t->ipStareSuspendat()},
            {u"intended"_s, t->ipStarePlanificat()},
            {u"not-taken"_s, t->ipStareNeluat()},
            {u"unknown"_s, t->ipStareNecunoscuta()},
            {u"entered-in-error"_s, t->isMarcatCaGresitInSursa()},
        };
        return labels.value(code, code);
    }
    if (resourceType == u"Immunization"_s) {
        const QHash<QString, QString> labels{
            {u"completed"_s, t->ipStareAdministrat()},
            {u"not-done"_s, t->ipStareNeadministrat()},
            {u"entered-in-error"_s, t->isMarcatCaGresitInSursa()},
        };
        return labels.value(code, code);
    }
    // Clinical and verification statuses share this table. Some codes are merged: "unconfirmed",
    // "provisional" and "differential" read alike, as do "recurrence" and "relapse". A code from
    // outside it, such as "final", is shown unchanged.
    const QHash<QString, QString> labels{
        {u"active"_s, t->ipStareActiva()},
        {u"recurrence"_s, t->ipStareRecidiva()},
        {u"relapse"_s, t->ipStareRecidiva()},
        {u"inactive"_s, t->ipStareInactiva()},
        {u"remission"_s, t->ipStareInRemisie()},
        {u"resolved"_s, t->cdStatusResolved()},
        {u"unconfirmed"_s, t->ipStareNeconfirmata()},
        {u"provisional"_s, t->ipStareNeconfirmata()},
        {u"differential"_s, t->ipStareNeconfirmata()},
        {u"refuted"_s, t->isInfirmatLaSursa()},
        {u"entered-in-error"_s, t->isMarcatCaGresitInSursa()},
    };
    return labels.value(code, code);
}

QString ipsSectionTitle(const QString& loincCode, const QString& title) {
    const auto t = T();
    const QHash<QString, QString> titles{
        {u"48765-2"_s, t->recAllergiesTitle()},
        {u"11450-4"_s, t->cdTitle()},
        {u"10160-0"_s, t->fpMedications()},
        {u"11369-6"_s, t->recImmunizationsTitle()},
        {u"30954-2"_s, t->rsAnalize()},
        {u"8716-3"_s, t->hdVitalsTitle()},
        {u"47519-4"_s, t->ipSectiuneProceduri()},
        {u"46264-8"_s, t->ipSectiuneDispozitive()},
        {u"11348-0"_s, t->ipSectiuneAfectiuniTrecute()},
        {u"10162-6"_s, t->cdKindPregnancy()},
        {u"29762-2"_s, t->ipSectiuneStilDeViata()},
        {u"47420-5"_s, t->ipSectiuneStareFunctionala()},
        {u"18776-5"_s, t->ipPlanDeIngrijire()},
        {u"42348-3"_s, t->ipSectiuneDirectiveAnticipate()},
    };
    // The code wins over the file's own title: "8716-3" gets the vital signs heading whatever the
    // file calls it, while an unlisted or empty code keeps `title`.
    return titles.value(loincCode, title);
}

QString ipsObservationName(const QString& loincCode, const QString& name) {
    const auto t = T();
    const std::string code = loincCode.toStdString();
    // A pressure panel is answered before the single measures are looked up; `names` below has no
    // row for it.
    if (loinc::isPressurePanel(code))
        return t->hdBloodPressure();
    const loinc::Measure* measure = loinc::measureOf(code);
    if (!measure)
        return name;
    const QHash<QString, QString> names{
        {u"pulse"_s, t->heartRate()},  {u"temperature"_s, t->hdTemperature()},
        {u"spo2"_s, t->hdSpo2()},      {u"glucose"_s, t->hdGlucose()},
        {u"weight_kg"_s, t->weight()}, {u"height_cm"_s, t->height()},
        {u"bmi"_s, t->bmi()},
    };
    // The field is passed with its length, so no terminating zero is relied on. A measure found by
    // its code but without a row in `names` keeps the file's name.
    return names.value(QString::fromUtf8(measure->field.data(), qsizetype(measure->field.size())),
                       name);
}

} // namespace zivazivu
