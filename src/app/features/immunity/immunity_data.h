// The immune state the server computes for the active person, copied out of
// one answer of GET "/immunity". Fields carry the names of their JSON keys;
// the groups "watch", "labs", "symptoms" and "recovery" are small records of
// their own. A value of the wrong kind fails the whole answer (TypeFailure,
// FormatFailure for a date that does not read), so that no screen shows a
// half-read state.
#pragma once

#include <boost/json/fwd.hpp>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

// In the order of the cycle's phases.
enum class ImmunityLevel { equilibrium, vulnerability, acute, convalescence };

// The level named exactly by a text; any other value (none included) is
// equilibrium.
ImmunityLevel immunityLevel(const boost::json::value* value);

// How many of a layer's items are fine (`part`) of how many it counts (`of`);
// `of` 0: the layer has no data.
struct ImmunityRing {
    qint64 part = 0;
    qint64 of = 0;

    static ImmunityRing from(const boost::json::value* value);
};

// The five layers, addressed everywhere by their index in `list`:
// 0 lab results, 1 watch signals, 2 symptoms and recovery, 3 feelings,
// 4 medicines.
struct ImmunityRings {
    ImmunityRing labs, signals_, symptoms, states, meds;

    static ImmunityRings from(const boost::json::value* value);
    std::array<ImmunityRing, 5> list() const { return {labs, signals_, symptoms, states, meds}; }
};

struct ImmunityToday {
    std::optional<qint64> stress; // 1-5
    std::optional<bool> rested;
};

// The feelings layer: stress by day and what the person noted.
struct ImmunityStates {
    std::vector<QDate> days;
    std::vector<std::optional<qint64>> stress; // null: no answer that day
    std::vector<bool> tense;
    std::vector<std::pair<QString, qint64>> counts; // in the server's order
    ImmunityToday today;

    static ImmunityStates from(const boost::json::value* value);
    qint64 count(const QString& key) const;
};

struct ImmunityMed {
    QString name;
    QString category = QStringLiteral("other");
    QString effect = QStringLiteral("supplement");
    qint64 days_taken_7 = 0;
    std::optional<qint64> tail_days_left;

    static ImmunityMed from(const boost::json::object& object);
};

struct ImmunityCapacity {
    double fill = 0;
    double ceiling = 1;
    QStringList down; // driver keys, in the server's order
    QStringList up;

    // None for any value that is not an object.
    static std::optional<ImmunityCapacity> from(const boost::json::value* value);
};

struct ImmunitySignal {
    QString key;
    double value = 0;
    double baseline = 0;
    double delta = 0;
    std::optional<double> delta_pct;
    bool flag = false;
    qint64 nights = 0;
    std::vector<std::optional<double>> series; // a null point is a gap

    static ImmunitySignal from(const QString& key, const boost::json::object& object);
};

struct ImmunityEpisode {
    qint64 day = 1;
    std::optional<qint64> usual_days;
    qint64 signals_back = 0;
    qint64 signals_total = 0;

    // None for any value that is not an object.
    static std::optional<ImmunityEpisode> from(const boost::json::value* value);
};

struct ImmunityLab {
    QString kind;
    double value = 0;
    std::optional<QString> unit;
    std::optional<double> low;
    std::optional<double> high;
    bool ok = false;
    QDateTime measured_at;

    static ImmunityLab from(const boost::json::object& object);
};

struct PastRecovery {
    QDateTime start;
    std::optional<qint64> bounce_days;
};

struct ImmunityWatch {
    bool available = false;
    bool primary = true; // false only when the server says exactly false
};

struct ImmunityLabs {
    std::vector<ImmunityLab> items;
    QStringList missing;
};

struct ImmunitySymptoms {
    std::vector<QDate> days;
    std::vector<std::pair<QString, std::vector<bool>>> week; // in the server's order
    std::vector<std::pair<QDate, bool>> months;              // first of the month, had an episode
    qint64 episodes_12m = 0;
    std::optional<double> avg_episode_days;

    const std::vector<bool>* weekOf(const QString& key) const;
};

struct ImmunityRecovery {
    std::vector<PastRecovery> past;
    std::optional<qint64> usual_days;
    QString resilience = QStringLiteral("unknown");
    bool see_doctor = false;
};

struct ImmunityData {
    ImmunityLevel level = ImmunityLevel::equilibrium;
    bool luteal = false;
    ImmunityStates states;
    std::vector<ImmunityMed> meds;
    std::optional<ImmunityCapacity> capacity;
    ImmunityWatch watch;
    std::vector<ImmunitySignal> signals_; // in the server's order of keys
    std::optional<ImmunityEpisode> episode;
    ImmunityLabs labs;
    QStringList conditions;
    ImmunitySymptoms symptoms;
    ImmunityRecovery recovery;
    ImmunityRings rings;

    static ImmunityData fromJson(const boost::json::object& object);
    const ImmunitySignal* signal(const QString& key) const;
};

} // namespace zivazivu
