// The records of the classic arrangement's focus cards, read from a layout
// entry's data map with typed rules (a value of the wrong type leaves the
// card out), and the texts and fractions the cards show.
#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

struct ConditionFocusData {
    qint64 id = 0;
    QString name;
    QString kind = QStringLiteral("illness");
    std::optional<QString> color;
    qint64 symptoms7d = 0;
    qint64 symptomsPrev7d = 0;
    std::optional<QString> lastSymptom;

    // None without a numeric "id" or with a value of the wrong type.
    static std::optional<ConditionFocusData> fromJson(const boost::json::object& data);
};

struct DoseDay {
    QDateTime date;
    qint64 taken = 0;
    qint64 total = 0;
};

struct TreatmentData {
    qint64 dosesTotal = 0;
    qint64 dosesTaken = 0;
    std::vector<DoseDay> week;
    QStringList medications;
    std::optional<double> adherence7d;

    // None when a day has no readable "date" or a value has the wrong type.
    static std::optional<TreatmentData> fromJson(const boost::json::object& data);
    bool allTaken() const { return dosesTotal >= 1 && dosesTaken >= dosesTotal; }
};

struct FitnessData {
    bool connected = false;
    std::optional<qint64> stepsToday;
    qint64 stepsGoal = 8000;
    std::vector<qint64> stepsWeek;
    std::optional<qint64> sleepLastMin;
    std::optional<qint64> restingHr;
    std::optional<qint64> heartRate;

    static std::optional<FitnessData> fromJson(const boost::json::object& data);
    bool hasData() const { return stepsToday || sleepLastMin || restingHr || heartRate; }
};

enum class SymptomTrend { Fewer, Same, More };

QString conditionCardTitle(const AppLocalizations& t, const ConditionFocusData& data);
QString symptomsLabel(const AppLocalizations& t, qint64 count);
SymptomTrend symptomTrend(const ConditionFocusData& data);
QString symptomTrendText(const AppLocalizations& t, const ConditionFocusData& data);

// The adherence, then the first two medications and "+n" for the rest.
QString treatmentCaption(const AppLocalizations& t, const TreatmentData& data);
// taken ÷ total within 0..1, 0 for a day without planned doses.
double doseFraction(const DoseDay& day);

// "7h 05"; "—" without a night.
QString sleepText(const std::optional<qint64>& minutes);
// The resting rate, else the heart rate, and " bpm"; "—" with neither.
QString heartText(const FitnessData& data);
// Digits grouped by three with "." in every language: 12.345.
QString thousands(qint64 count);

struct StepBar {
    double fraction = 0;
    bool reachedGoal = false;
};
// Seven empty days without counts; a day without steps still shows a sliver.
std::vector<StepBar> stepBars(const std::vector<qint64>& counts, qint64 goal);

} // namespace zivazivu
