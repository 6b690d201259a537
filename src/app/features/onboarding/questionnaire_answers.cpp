/*
 * Holds the fixed option lists of the questionnaire and turns the collected choices into the JSON
 * object sent to the server. The lists pair a stored value with a pointer to a translation method,
 * so labels are looked up in whichever catalogue the caller passes. Goals and devices go out as
 * their stored values, while conditions and allergies go out as their translated labels, found
 * again from the chip id. The lists are function-local statics, built on first use and then shared
 * by reference.
 */
#include "features/onboarding/questionnaire_answers.h"

#include "models/json_reading.h"

#include <boost/json/array.hpp>

namespace zivazivu {
namespace {

boost::json::value text(const QString& value) {
    return json::fromQString(value);
}

// Returns a pointer into the given list, so the list has to outlive the result; the static option
// lists do. An unknown id gives nullptr.
template <class Option> const Option* find(const QList<Option>& options, const QString& id) {
    for (const Option& option : options) {
        if (id == QLatin1String(option.value))
            return &option;
    }
    return nullptr;
}

// Separate from find() because AllergyOption keeps its key in id, not value.
const AllergyOption* findAllergy(const QString& id) {
    for (const AllergyOption& option : allergyOptions()) {
        if (id == QLatin1String(option.id))
            return &option;
    }
    return nullptr;
}

} // namespace

// These values are sent unchanged, so renaming one changes what the server receives.
const QList<QuestionnaireOption>& goalOptions() {
    static const QList<QuestionnaireOption> options = {
        {"treatment", &AppLocalizations::hqGoalTreatment},
        {"fitness", &AppLocalizations::hqGoalFitness},
        {kPregnancy, &AppLocalizations::hqGoalPregnancy},
        {"condition", &AppLocalizations::hqGoalCondition},
        {"general", &AppLocalizations::hqGoalGeneral},
    };
    return options;
}

// The ids serve to match chips within the app; the answer carries the label instead. Pregnancy is
// not listed because it has its own kind and an optional due date.
const QList<QuestionnaireOption>& conditionOptions() {
    static const QList<QuestionnaireOption> options = {
        {"qsHipertensiune", &AppLocalizations::qsHipertensiune},
        {"qsDiabet", &AppLocalizations::qsDiabet},
        {"qsAstm", &AppLocalizations::qsAstm},
        {"qsTiroida", &AppLocalizations::qsTiroida},
        {"qsMigrena", &AppLocalizations::qsMigrena},
        {"qsReflux", &AppLocalizations::qsReflux},
        {"qsColesterolMarit", &AppLocalizations::qsColesterolMarit},
        {"qsAnxietate", &AppLocalizations::qsAnxietate},
    };
    return options;
}

const QList<AllergyOption>& allergyOptions() {
    static const QList<AllergyOption> options = {
        {"qsPenicilina", &AppLocalizations::qsPenicilina, "medication"},
        {"qsIbuprofen", &AppLocalizations::qsIbuprofen, "medication"},
        {"qsPolen", &AppLocalizations::qsPolen, "environment"},
        {"qsPraf", &AppLocalizations::qsPraf, "environment"},
        {"qsParDeAnimale", &AppLocalizations::qsParDeAnimale, "environment"},
        {"qsLactoza", &AppLocalizations::qsLactoza, "food"},
        {"qsGluten", &AppLocalizations::qsGluten, "food"},
        {"qsArahide", &AppLocalizations::qsArahide, "food"},
        {"qsOua", &AppLocalizations::qsOua, "food"},
    };
    return options;
}

// The entry without a value stands for no fixed schedule; a medication with it is sent without a
// frequency key.
const QList<std::pair<std::optional<QString>, CatalogueText>>& frequencyOptions() {
    static const QList<std::pair<std::optional<QString>, CatalogueText>> options = {
        {std::nullopt, &AppLocalizations::hqFreqNone},
        {QStringLiteral("1x/zi"), &AppLocalizations::hqFreq1},
        {QStringLiteral("2x/zi"), &AppLocalizations::hqFreq2},
        {QStringLiteral("3x/zi"), &AppLocalizations::hqFreq3},
        {QStringLiteral("4x/zi"), &AppLocalizations::hqFreq4},
    };
    return options;
}

// An empty optional does not equal a string, so the first entry cannot match here. "2x/zi" gives
// the hqFreq2 text, while "5x/zi" comes back unchanged.
QString frequencyLabel(const QString& value, const AppLocalizations& texts) {
    for (const auto& [offered, label] : frequencyOptions())
        if (offered == value)
            return (texts.*label)();
    return value;
}

const QList<QuestionnaireOption>& deviceOptions() {
    static const QList<QuestionnaireOption> options = {
        {"apple_watch", &AppLocalizations::hqDeviceApple},
        {"galaxy_watch", &AppLocalizations::hqDeviceGalaxy},
        {"other", &AppLocalizations::hqDeviceOther},
        {kNoDevice, &AppLocalizations::hqDeviceNone},
    };
    return options;
}

// Condition and allergy ids missing from the lists are dropped silently, but goals are copied
// without a check.
boost::json::object questionnaireAnswers(const QuestionnaireChoices& choices,
                                         const AppLocalizations& texts) {
    boost::json::array goals;
    for (const QString& goal : choices.goals)
        goals.push_back(text(goal));

    boost::json::array conditions;
    for (const QString& id : choices.conditions) {
        // The due date is written just here, so one left over after pregnancy was deselected is
        // not sent.
        if (id == QLatin1String(kPregnancy)) {
            boost::json::object pregnancy{{"name", text(texts.hqPregnancy())},
                                          {"kind", "pregnancy"}};
            if (choices.dueDate)
                pregnancy["due_date"] =
                    text(choices.dueDate->toString(QStringLiteral("yyyy-MM-dd")));
            conditions.push_back(std::move(pregnancy));
        } else if (const QuestionnaireOption* option = find(conditionOptions(), id)) {
            conditions.push_back({{"name", text((texts.*option->label)())}, {"kind", "illness"}});
        }
    }
    // Text made of spaces alone trims to nothing and adds no entry.
    if (const QString other = choices.otherCondition.trimmed(); !other.isEmpty())
        conditions.push_back({{"name", text(other)}, {"kind", "illness"}});

    boost::json::array allergies;
    for (const QString& id : choices.allergies) {
        if (const AllergyOption* option = findAllergy(id))
            allergies.push_back(
                {{"substance", text((texts.*option->label)())}, {"category", option->category}});
    }
    if (const QString other = choices.otherAllergy.trimmed(); !other.isEmpty())
        allergies.push_back({{"substance", text(other)}, {"category", "other"}});

    boost::json::array medications;
    for (const QuestionnaireMedication& medication : choices.medications) {
        boost::json::object entry{{"name", text(medication.name)}};
        if (medication.frequency)
            entry["frequency"] = text(*medication.frequency);
        medications.push_back(std::move(entry));
    }

    // An unanswered device also makes this false, so the fields below test choices.device as well.
    // Unanswered gives has_device null and device null; "none" gives false and null; "apple_watch"
    // gives true and "apple_watch".
    const bool noDevice = choices.device == QLatin1String(kNoDevice);
    return {
        {"goals", std::move(goals)},
        {"conditions", std::move(conditions)},
        {"allergies", std::move(allergies)},
        {"medications", std::move(medications)},
        {"has_device", choices.device ? boost::json::value(!noDevice) : boost::json::value()},
        {"device", choices.device && !noDevice ? text(*choices.device) : boost::json::value()},
        {"skipped", !choices.answeredOnce},
    };
}

} // namespace zivazivu
