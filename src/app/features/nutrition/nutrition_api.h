// The app server's nutrition calls: a person's targets for the day and the
// reading of a meal photo uploaded before.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zivazivu {

// Integer percentages of the day's energy.
struct EnergyRange {
    int min = 0;
    int max = 0;
    friend bool operator==(const EnergyRange&, const EnergyRange&) = default;
};

struct NutritionTargets {
    qint64 kcal = 2000;
    qint64 proteinG = 100;
    qint64 carbsG = 250;
    qint64 fatG = 67;
    QString basis = QStringLiteral("default");
    // Protein, carbs and fat, in that order.
    std::array<EnergyRange, 3> ranges{{{15, 25}, {45, 60}, {20, 35}}};

    // Only targets worked out from the person's profile are their own.
    bool isDefault() const { return basis != u"profile"; }

    // A missing member takes its default; a member of the wrong JSON type
    // fails with TypeFailure.
    static NutritionTargets fromMap(const boost::json::object& map);
};

struct MealItem {
    QString name;
    double grams = 0;
    double kcal = 0;
    double proteinG = 0;
    double carbsG = 0;
    double fatG = 0;

    static MealItem fromMap(const boost::json::object& map);
    // Every number rounded to one decimal, halves away from zero.
    boost::json::object toMap() const;
};

struct MealAnalysis {
    qint64 analysisId = 0;
    qint64 mediaId = 0;
    bool detailed = false;
    bool isFood = false;
    std::optional<QString> dish;
    double confidence = 0;
    double kcal = 0;
    std::optional<double> proteinG;
    std::optional<double> carbsG;
    std::optional<double> fatG;
    std::optional<double> grams;
    std::vector<MealItem> items;
    std::optional<QString> heaviness;

    static MealAnalysis fromMap(const boost::json::object& map);
};

// The day's allowance of analyses of that level is used up.
class MealQuotaExceeded : public std::runtime_error {
public:
    explicit MealQuotaExceeded(QString level)
        : std::runtime_error("meal photo allowance used up")
        , m_level(std::move(level)) {}
    const QString& level() const { return m_level; }

private:
    QString m_level;
};

class NutritionApi {
public:
    NutritionApi() = delete;

    // GET "/nutrition/targets" within 15 s.
    static QCoro::Task<NutritionTargets> targets();
    // POST "/nutrition/analyze" {"media_id"} within 45 s. Every status is
    // read here, so a 401 refreshes nothing: MealQuotaExceeded on 429, a
    // ServiceFailure "Meal analysis: " with the status on anything but 200.
    static QCoro::Task<MealAnalysis> analyze(qint64 mediaId);
};

} // namespace zivazivu
