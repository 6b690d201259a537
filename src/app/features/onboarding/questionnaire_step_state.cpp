/*
 * Drives the questionnaire from page to page, records the answers and submits them after the last
 * page. A tap in a list model calls back into a method here, which edits the choices and emits
 * changed; that signal rebuilds the rows of all the models, so the models hold no answers of their
 * own. Explicit "none" flags and real answers on a page push each other out. Pregnancy is offered
 * from the start and withdrawn if the profile's gender rules it out.
 */
#include "features/onboarding/questionnaire_step_state.h"

#include "core/clock.h"
#include "features/onboarding/onboarding_requests.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "state/pregnancy_relevance.h"
#include "theme/glyphs.h"

#include <QPointer>

namespace zivazivu {
namespace {

Choice option(const QString& value, const QString& label, const QString& icon, bool selected) {
    return {value, label, icon, selected};
}

// Goals and devices share this one table, so a value used in both lists would get the same icon. A
// value not in the table gives an empty string.
QString iconOf(const char* value) {
    static const Glyphs glyphs;
    static const QHash<QString, QString> icons = {
        {u"treatment"_qs, glyphs.pill},     {u"fitness"_qs, glyphs.watch},
        {u"pregnancy"_qs, glyphs.baby},     {u"condition"_qs, glyphs.folderHeart},
        {u"general"_qs, glyphs.fileHeart},  {u"apple_watch"_qs, glyphs.watch},
        {u"galaxy_watch"_qs, glyphs.watch}, {u"other"_qs, glyphs.tabletSmartphone},
        {u"none"_qs, glyphs.ban},
    };
    return icons.value(QString::fromLatin1(value));
}

} // namespace

// The date is a function, not a stored value, so the due-date limits are worked out from the
// current day when read.
QuestionnaireStepState::Dependencies QuestionnaireStepState::defaultDependencies() {
    return {
        readProfileGender,
        submitQuestionnaire,
        [] { return Clock::instance().now().toLocalTime().date(); },
    };
}

QuestionnaireStepState::QuestionnaireStepState(QObject* parent)
    : QuestionnaireStepState(defaultDependencies(), parent) {}

// The callbacks capture this; the models are members, so they do not outlive the object they call.
QuestionnaireStepState::QuestionnaireStepState(Dependencies dependencies, QObject* parent)
    : OnboardingStepState("QuestionnaireStep: trimiterea a eșuat: ", parent)
    , m_dependencies(std::move(dependencies))
    , m_goalRows([this](const QString& value) { toggleGoal(value); })
    , m_conditionChips([this](const QString& value) { toggleCondition(value); })
    , m_allergyChips([this](const QString& value) { toggleAllergy(value); })
    , m_frequencyChips([this](const QString& value) { choosePendingFrequency(value); })
    , m_deviceRows([this](const QString& value) { chooseDevice(value); })
    , m_medicationChips([this](const QString& value) { removeMedication(value.toInt()); }) {
    // Methods that edit answers rely on this connection: they emit changed and do not touch the
    // models themselves.
    connect(this, &OnboardingStepState::changed, this, &QuestionnaireStepState::refreshChoices);
    // No signal has been emitted yet, so the first rows have to be filled directly.
    refreshChoices();
}

// Runs while the user may already be answering, so a late result has to undo pregnancy choices as
// well as hide the option. With an unknown gender or a failed request nothing changes.
QCoro::Task<void> QuestionnaireStepState::checkGender() {
    QPointer<QuestionnaireStepState> self(this);
    const auto gender = m_dependencies.gender;
    try {
        const std::optional<QString> sex = co_await gender();
        // The object may be gone after the wait, so self is tested before a member is touched.
        if (!self || !sex)
            co_return;
        m_pregnancyAllowed = pregnancyRelevant(sex);
        if (!m_pregnancyAllowed) {
            m_choices.goals.removeAll(QLatin1String(kPregnancy));
            m_choices.conditions.removeAll(QLatin1String(kPregnancy));
        }
        Q_EMIT changed();
    } catch (...) {
        // Pregnancy stays offered.
    }
}

// An explicit "none" counts as an answer on pages 1 to 3. The default case is the device page,
// where "none" is an ordinary value.
bool QuestionnaireStepState::answered() const {
    switch (m_page) {
    case 0:
        return !m_choices.goals.isEmpty();
    case 1:
        return m_noConditions || !m_choices.conditions.isEmpty() ||
               !m_choices.otherCondition.trimmed().isEmpty();
    case 2:
        return m_noAllergies || !m_choices.allergies.isEmpty() ||
               !m_choices.otherAllergy.trimmed().isEmpty();
    case 3:
        return m_noMedications || !m_choices.medications.isEmpty();
    default:
        return m_choices.device.has_value();
    }
}

// Rebuilds the lists from scratch, taking labels from the current catalogue and selection marks
// from m_choices.
void QuestionnaireStepState::refreshChoices() {
    const auto texts = T();
    QList<Choice> rows;
    for (const QuestionnaireOption& goal : goalOptions()) {
        const QString value = QString::fromLatin1(goal.value);
        if (value == QLatin1String(kPregnancy) && !m_pregnancyAllowed)
            continue;
        rows.append(option(value, (texts.get()->*goal.label)(), iconOf(goal.value),
                           m_choices.goals.contains(value)));
    }
    m_goalRows.setChoices(rows);

    QList<Choice> chips;
    if (m_pregnancyAllowed)
        chips.append(option(QString::fromLatin1(kPregnancy), texts->hqPregnancy(),
                            iconOf(kPregnancy), pregnancyChosen()));
    for (const QuestionnaireOption& condition : conditionOptions()) {
        const QString value = QString::fromLatin1(condition.value);
        chips.append(option(value, (texts.get()->*condition.label)(), {},
                            m_choices.conditions.contains(value)));
    }
    m_conditionChips.setChoices(chips);

    chips.clear();
    for (const AllergyOption& allergy : allergyOptions()) {
        const QString value = QString::fromLatin1(allergy.id);
        chips.append(option(value, (texts.get()->*allergy.label)(), {},
                            m_choices.allergies.contains(value)));
    }
    m_allergyChips.setChoices(chips);

    chips.clear();
    // No fixed schedule is shown as an empty value, which choosePendingFrequency() turns back into
    // an empty optional.
    for (const auto& [value, label] : frequencyOptions())
        chips.append(option(value.value_or(QString()), (texts.get()->*label)(), {},
                            value == m_pendingFrequency));
    m_frequencyChips.setChoices(chips);

    rows.clear();
    for (const QuestionnaireOption& device : deviceOptions()) {
        const QString value = QString::fromLatin1(device.value);
        rows.append(option(value, (texts.get()->*device.label)(), iconOf(device.value),
                           m_choices.device == value));
    }
    m_deviceRows.setChoices(rows);

    chips.clear();
    static const Glyphs glyphs;
    // The chip's value is its position in the list, which removeMedication() gets back on a tap.
    // Removing entry 0 makes the old entry 1 the new 0, so the chips have to be rebuilt after a
    // removal.
    for (qsizetype i = 0; i < m_choices.medications.size(); ++i) {
        const QuestionnaireMedication& medication = m_choices.medications.at(i);
        chips.append(option(QString::number(i),
                            medication.frequency ? medication.name + QStringLiteral(" · ") +
                                                       frequencyLabel(*medication.frequency, *texts)
                                                 : medication.name,
                            glyphs.cross, true));
    }
    m_medicationChips.setChoices(chips);
}

bool QuestionnaireStepState::pregnancyChosen() const {
    return m_choices.conditions.contains(QLatin1String(kPregnancy));
}

QString QuestionnaireStepState::dueDateText() const {
    return m_choices.dueDate
               ? LocaleFormat::current().skeleton(*m_choices.dueDate, QStringLiteral("yMMMMd"))
               : QString();
}

// Without a chosen date the wheel starts 120 days ahead, which lies between the limits of 30 days
// back and 300 ahead.
QDate QuestionnaireStepState::dueDateStart() const {
    return m_choices.dueDate.value_or(m_dependencies.today().addDays(120));
}

// removeOne() reports whether it found the value, so one call both tests and removes. A value
// deselected and chosen again moves to the end.
void QuestionnaireStepState::toggle(QStringList& list, const QString& value) {
    if (!list.removeOne(value))
        list.append(value);
}

void QuestionnaireStepState::setOtherCondition(const QString& text) {
    // This test also protects the "none" answer: toggleNoConditions() empties the text, and a
    // field writing that empty text back must not reset the flag below.
    if (m_choices.otherCondition == text)
        return;
    m_choices.otherCondition = text;
    m_noConditions = false;
    Q_EMIT changed();
}

void QuestionnaireStepState::setOtherAllergy(const QString& text) {
    if (m_choices.otherAllergy == text)
        return;
    m_choices.otherAllergy = text;
    m_noAllergies = false;
    Q_EMIT changed();
}

void QuestionnaireStepState::setMedicationName(const QString& text) {
    if (m_medicationName == text)
        return;
    m_medicationName = text;
    m_noMedications = false;
    Q_EMIT changed();
}

void QuestionnaireStepState::toggleGoal(const QString& value) {
    toggle(m_choices.goals, value);
    Q_EMIT changed();
}

// Switching "none" on wipes the page's answers, due date included; switching it off does not bring
// them back.
void QuestionnaireStepState::toggleNoConditions() {
    m_noConditions = !m_noConditions;
    if (m_noConditions) {
        m_choices.conditions.clear();
        m_choices.otherCondition.clear();
        m_choices.dueDate.reset();
    }
    Q_EMIT changed();
}

void QuestionnaireStepState::toggleCondition(const QString& value) {
    toggle(m_choices.conditions, value);
    m_noConditions = false;
    Q_EMIT changed();
}

void QuestionnaireStepState::chooseDueDate(const QDate& date) {
    if (!date.isValid())
        return;
    // A date 400 days ahead is stored as 300 days ahead, and one 60 days back as 30 days back.
    m_choices.dueDate = std::clamp(date, dueDateFirst(), dueDateLast());
    Q_EMIT changed();
}

void QuestionnaireStepState::toggleNoAllergies() {
    m_noAllergies = !m_noAllergies;
    if (m_noAllergies) {
        m_choices.allergies.clear();
        m_choices.otherAllergy.clear();
    }
    Q_EMIT changed();
}

void QuestionnaireStepState::toggleAllergy(const QString& value) {
    toggle(m_choices.allergies, value);
    m_noAllergies = false;
    Q_EMIT changed();
}

void QuestionnaireStepState::toggleNoMedications() {
    m_noMedications = !m_noMedications;
    if (m_noMedications)
        m_choices.medications.clear();
    Q_EMIT changed();
}

void QuestionnaireStepState::choosePendingFrequency(const QString& value) {
    m_pendingFrequency = value.isEmpty() ? std::nullopt : std::optional(value);
    Q_EMIT changed();
}

// A blank name adds nothing and keeps the pending frequency. After an add, both pending fields are
// cleared so the next medication starts fresh.
void QuestionnaireStepState::addMedication() {
    const QString name = m_medicationName.trimmed();
    if (name.isEmpty())
        return;
    m_choices.medications.append({name, m_pendingFrequency});
    m_medicationName.clear();
    m_pendingFrequency.reset();
    m_noMedications = false;
    Q_EMIT changed();
}

// The index comes from a chip's text, so it is checked against the current list before use.
void QuestionnaireStepState::removeMedication(int index) {
    if (index < 0 || index >= m_choices.medications.size())
        return;
    m_choices.medications.removeAt(index);
    Q_EMIT changed();
}

void QuestionnaireStepState::chooseDevice(const QString& value) {
    m_choices.device = value;
    Q_EMIT changed();
}

// Skipping a page keeps whatever was chosen on it; it just does not set answeredOnce. Once set,
// that flag stays, so one confirmed page is enough for the answers not to be marked as skipped.
void QuestionnaireStepState::next(bool answered) {
    if (saving())
        return;
    if (answered)
        m_choices.answeredOnce = true;
    if (m_page < kLastPage) {
        ++m_page;
        Q_EMIT changed();
        return;
    }
    // The function and the finished answers are copied into the work, which therefore does not
    // depend on this object or on later edits.
    const auto submit = m_dependencies.submit;
    const boost::json::object answers = questionnaireAnswers(m_choices, *T());
    reportWhenSaved(save([=]() { return submit(answers); }));
}

// Refuses while a save is running, so the page cannot change under a submission.
bool QuestionnaireStepState::back() {
    if (m_page == 0 || saving())
        return false;
    --m_page;
    Q_EMIT changed();
    return true;
}

} // namespace zivazivu

#include "moc_questionnaire_step_state.cpp"
