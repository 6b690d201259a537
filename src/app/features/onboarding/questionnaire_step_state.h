// The health questionnaire: five skippable pages whose answers go to the
// server in one request at the end.
#pragma once

#include "features/onboarding/choice_list_model.h"
#include "features/onboarding/onboarding_step_state.h"
#include "features/onboarding/questionnaire_answers.h"

#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// State behind the questionnaire's QML pages. Almost all properties share the one changed signal,
// so after an edit QML reads them again together, and the models are refilled on the same signal.
// As a QQmlParserStatus it waits for componentComplete() before it asks for the gender, by which
// time the initial property values are set.
class QuestionnaireStepState : public zivazivu::OnboardingStepState, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool pregnancyAllowed READ pregnancyAllowed NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    // Rows and chips of the pages; a tap toggles or chooses the answer, and
    // on a medication chip removes it.
    Q_PROPERTY(zivazivu::ChoiceListModel* goalRows READ goalRows CONSTANT)
    Q_PROPERTY(zivazivu::ChoiceListModel* conditionChips READ conditionChips CONSTANT)
    Q_PROPERTY(zivazivu::ChoiceListModel* allergyChips READ allergyChips CONSTANT)
    Q_PROPERTY(zivazivu::ChoiceListModel* frequencyChips READ frequencyChips CONSTANT)
    Q_PROPERTY(zivazivu::ChoiceListModel* deviceRows READ deviceRows CONSTANT)
    Q_PROPERTY(zivazivu::ChoiceListModel* medicationChips READ medicationChips CONSTANT)
    Q_PROPERTY(bool hasMedications READ hasMedications NOTIFY changed)
    Q_PROPERTY(bool noConditions READ noConditions NOTIFY changed)
    Q_PROPERTY(bool noAllergies READ noAllergies NOTIFY changed)
    Q_PROPERTY(bool noMedications READ noMedications NOTIFY changed)
    Q_PROPERTY(bool pregnancyChosen READ pregnancyChosen NOTIFY changed)
    // "yMMMMd", or empty.
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY changed)
    // The due-date wheel's start and bounds, at local midnight.
    Q_PROPERTY(QDateTime dueDateStart READ dueDateStartTime NOTIFY changed)
    Q_PROPERTY(QDateTime dueDateFirst READ dueDateFirstTime CONSTANT)
    Q_PROPERTY(QDateTime dueDateLast READ dueDateLastTime CONSTANT)
    Q_PROPERTY(QString otherCondition READ otherCondition WRITE setOtherCondition NOTIFY changed)
    Q_PROPERTY(QString otherAllergy READ otherAllergy WRITE setOtherAllergy NOTIFY changed)
    Q_PROPERTY(QString medicationName READ medicationName WRITE setMedicationName NOTIFY changed)
public:
    // Pages run from 0 to 4. answered() has a case for each of the first four and treats the rest
    // as the device page, so a new page needs changes in both places.
    static constexpr int kLastPage = 4;

    // The outside calls the step makes, passed in so that the server and the clock can be
    // replaced.
    struct Dependencies {
        // An empty result means the gender is unknown, and pregnancy then stays offered.
        std::function<QCoro::Task<std::optional<QString>>()> gender;
        std::function<QCoro::Task<void>(boost::json::object)> submit;
        // Read anew for each limit, so the limits and the default start count from the same
        // source.
        std::function<QDate()> today;
    };
    static Dependencies defaultDependencies();

    explicit QuestionnaireStepState(QObject* parent = nullptr);
    QuestionnaireStepState(Dependencies dependencies, QObject* parent = nullptr);

    int page() const { return m_page; }
    bool pregnancyAllowed() const { return m_pregnancyAllowed; }
    bool answered() const;
    ChoiceListModel* goalRows() { return &m_goalRows; }
    ChoiceListModel* conditionChips() { return &m_conditionChips; }
    ChoiceListModel* allergyChips() { return &m_allergyChips; }
    ChoiceListModel* frequencyChips() { return &m_frequencyChips; }
    ChoiceListModel* deviceRows() { return &m_deviceRows; }
    ChoiceListModel* medicationChips() { return &m_medicationChips; }
    // Counts medications already added, not a name still being typed.
    bool hasMedications() const { return !m_choices.medications.isEmpty(); }
    bool noConditions() const { return m_noConditions; }
    bool noAllergies() const { return m_noAllergies; }
    bool noMedications() const { return m_noMedications; }
    bool pregnancyChosen() const;
    QString dueDateText() const;
    QDate dueDateStart() const;
    // Together with dueDateLast() this is the range chooseDueDate() clamps to. It allows a date up
    // to 30 days past.
    QDate dueDateFirst() const { return m_dependencies.today().addDays(-30); }
    QDate dueDateLast() const { return m_dependencies.today().addDays(300); }
    // QML gets a QDateTime, so the date is given as the start of that day in local time.
    QDateTime dueDateStartTime() const { return dueDateStart().startOfDay(); }
    QDateTime dueDateFirstTime() const { return dueDateFirst().startOfDay(); }
    QDateTime dueDateLastTime() const { return dueDateLast().startOfDay(); }
    QString otherCondition() const { return m_choices.otherCondition; }
    void setOtherCondition(const QString& text);
    QString otherAllergy() const { return m_choices.otherAllergy; }
    void setOtherAllergy(const QString& text);
    QString medicationName() const { return m_medicationName; }
    void setMedicationName(const QString& text);
    const QuestionnaireChoices& choices() const { return m_choices; }

    Q_INVOKABLE void toggleGoal(const QString& value);
    Q_INVOKABLE void toggleNoConditions();
    Q_INVOKABLE void toggleCondition(const QString& value);
    void chooseDueDate(const QDate& date);
    // Drops the time of day and keeps the date as it reads in the value's own time zone.
    Q_INVOKABLE void chooseDueDate(const QDateTime& time) { chooseDueDate(time.date()); }
    Q_INVOKABLE void toggleNoAllergies();
    Q_INVOKABLE void toggleAllergy(const QString& value);
    Q_INVOKABLE void toggleNoMedications();
    // Empty for no fixed schedule.
    Q_INVOKABLE void choosePendingFrequency(const QString& value);
    Q_INVOKABLE void addMedication();
    Q_INVOKABLE void removeMedication(int index);
    Q_INVOKABLE void chooseDevice(const QString& value);
    // Confirms (answered) or skips the page; after the last page submits.
    Q_INVOKABLE void next(bool answered);
    // The previous page; false on the first, where the flow goes back.
    Q_INVOKABLE bool back();

    QCoro::Task<void> checkGender();

    void classBegin() override {}
    // The task is not awaited; checkGender() catches its own exceptions and checks that the object
    // still exists.
    void componentComplete() override { checkGender(); }

private:
    static void toggle(QStringList& list, const QString& value);
    // The rows of every page from the choices, in the current language.
    void refreshChoices();

    Dependencies m_dependencies;
    // Stays between 0 and kLastPage: next() stops raising it at the last page and back() stops at
    // 0.
    int m_page = 0;
    // Starts true so that the option is there before the gender is known, and stays so if it
    // cannot be read.
    bool m_pregnancyAllowed = true;
    // The single source for the rows, the answered state and the submitted body.
    QuestionnaireChoices m_choices;
    // The three "none" flags stay in the app. In the submitted body a page marked "none" and a
    // page left blank both give an empty array.
    bool m_noConditions = false;
    bool m_noAllergies = false;
    bool m_noMedications = false;
    // Name and frequency of the medication being entered; they reach m_choices through
    // addMedication(), so an entry not yet added is not submitted.
    QString m_medicationName;
    // Empty means no fixed schedule, which is also the state after an add.
    std::optional<QString> m_pendingFrequency;
    // QML holds pointers to these models through CONSTANT properties, so they are refilled in
    // place and not replaced.
    ChoiceListModel m_goalRows;
    ChoiceListModel m_conditionChips;
    ChoiceListModel m_allergyChips;
    ChoiceListModel m_frequencyChips;
    ChoiceListModel m_deviceRows;
    ChoiceListModel m_medicationChips;
};

} // namespace zivazivu
