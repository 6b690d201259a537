// The fixed week-by-week guide of a pregnancy, in English and Romanian: the
// baby's size and development, the mother's body, two tips a week, the 17
// milestones of the pregnancy calendar and the warning signs. Read once per
// language from the module's data files and kept for the process.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

enum class MilestoneKind { visit, test, scan, vaccine, prep };

struct PregnancyWeek {
    int week = 0;
    QString size;                 // empty for weeks 1 to 3
    std::optional<double> length; // centimetres
    std::optional<double> weight; // grams
    QString baby;
    QString body;
    QStringList tips;
};

struct PregnancyMilestone {
    QString key; // stored by the server when ticked: never changes
    int fromWeek = 0;
    int toWeek = 0;
    MilestoneKind kind = MilestoneKind::visit;
    QString title;
    QString body;
    bool optional = false;
};

struct PregnancyGuide {
    QHash<int, PregnancyWeek> weeks;
    std::vector<PregnancyMilestone> milestones;
    QStringList warnings;

    // Clamped to 1..42.
    const PregnancyWeek& week(int number) const;
    const PregnancyMilestone* milestone(const QString& key) const;
};

// The Romanian guide for "ro", the English one for any other code.
const PregnancyGuide& pregnancyGuide(const QString& languageCode);

// The local calendar days from the first day of `fromWeek` to the last of
// `toWeek`, counted from the last period 280 days before the due date.
std::pair<QDate, QDate> milestoneWindow(const PregnancyMilestone& milestone, QDate dueDate);

} // namespace zivazivu
