// The about step: birth date and sex, stored in the personal profile.
#pragma once

#include "features/onboarding/onboarding_step_state.h"

#include <QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class AboutStepState : public zivazivu::OnboardingStepState {
    Q_OBJECT
    QML_ELEMENT
    // "yMMMMd" in the application's locale, or empty.
    Q_PROPERTY(QString birthDateText READ birthDateText NOTIFY changed)
    // One of "Feminin", "Masculin", "Nespecificat", or empty.
    Q_PROPERTY(QString sex READ sex WRITE setSex NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // Where the birth-date wheel starts and its bounds.
    // (Local midnight: QML knows dates as date-times.)
    Q_PROPERTY(QDateTime wheelStart READ wheelStartTime NOTIFY changed)
    Q_PROPERTY(QDateTime earliest READ earliestTime CONSTANT)
    Q_PROPERTY(QDateTime latest READ latestTime NOTIFY changed)
public:
    explicit AboutStepState(QObject* parent = nullptr);
    AboutStepState(SaveProfile save, std::function<QDate()> today, QObject* parent = nullptr);

    QString birthDateText() const;
    const std::optional<QDate>& birthDate() const { return m_birth; }
    QString sex() const { return m_sex; }
    void setSex(const QString& sex);
    bool ready() const { return m_birth && !m_sex.isEmpty(); }
    QDate wheelStart() const;
    QDate earliest() const { return QDate(1900, 1, 1); }
    QDate latest() const { return m_today(); }
    QDateTime wheelStartTime() const { return wheelStart().startOfDay(); }
    QDateTime earliestTime() const { return earliest().startOfDay(); }
    QDateTime latestTime() const { return latest().startOfDay(); }

    // Keeps the local calendar date.
    void chooseBirthDate(const QDate& date);
    Q_INVOKABLE void chooseBirthDate(const QDateTime& time) { chooseBirthDate(time.date()); }
    // "data_nasterii" as "yyyy-MM-dd" and "gen".
    QCoro::Task<bool> saveAbout();
    Q_INVOKABLE void continueStep();

private:
    SaveProfile m_save;
    std::function<QDate()> m_today;
    std::optional<QDate> m_birth;
    QString m_sex;
};

} // namespace zivazivu
