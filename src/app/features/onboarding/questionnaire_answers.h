// The health questionnaire's options and the answer body built from the
// choices: always the seven keys, null for what was not answered.
#pragma once

#include "l10n/app_localizations.h"

#include <boost/json/object.hpp>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zivazivu {

using CatalogueText = QString (AppLocalizations::*)() const;

struct QuestionnaireOption {
    const char* value;
    CatalogueText label;
};

struct AllergyOption {
    const char* id;
    CatalogueText label;
    const char* category; // "medication", "food", "environment"
};

// In the order shown; the pregnancy goal only while pregnancy is allowed.
const QList<QuestionnaireOption>& goalOptions();
// The condition chips after the pregnancy one; their value is their id.
const QList<QuestionnaireOption>& conditionOptions();
const QList<AllergyOption>& allergyOptions();
// The value sent for each frequency chip; none is "no fixed schedule".
const QList<std::pair<std::optional<QString>, CatalogueText>>& frequencyOptions();
// The label of a frequency the server keeps ("2x/zi"); the value itself when
// it is none of the offered ones.
QString frequencyLabel(const QString& value, const AppLocalizations& texts);
const QList<QuestionnaireOption>& deviceOptions();

inline constexpr const char* kPregnancy = "pregnancy";
inline constexpr const char* kNoDevice = "none";

struct QuestionnaireMedication {
    QString name;
    std::optional<QString> frequency;
    friend bool operator==(const QuestionnaireMedication&,
                           const QuestionnaireMedication&) = default;
};

struct QuestionnaireChoices {
    QStringList goals;
    // "pregnancy" or a condition chip's id, in the order chosen.
    QStringList conditions;
    QString otherCondition;
    std::optional<QDate> dueDate;
    // Allergy chip ids, in the order chosen.
    QStringList allergies;
    QString otherAllergy;
    QList<QuestionnaireMedication> medications;
    std::optional<QString> device;
    bool answeredOnce = false;
};

// The chips' names in the catalogue's language.
boost::json::object questionnaireAnswers(const QuestionnaireChoices& choices,
                                         const AppLocalizations& texts);

} // namespace zivazivu
