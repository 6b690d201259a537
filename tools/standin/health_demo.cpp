/*
 * Builds one person's uploads in a single pass over the days, oldest first. anaUploads() draws
 * figures from fixed sequences and hands them to Uploads, which drops entries that start after
 * now, numbers the rest and collects them; finish() then turns the records round and countsOf()
 * tallies both lists for the status. Special events hang on back, the number of days before today,
 * so they keep their distance from the current date. The order and number of draws matter: one
 * draw more or less in a sequence shifts the later figures taken from it.
 */
#include "standin/health_demo.h"

#include "standin/json_io.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>

namespace zivazivu::standin {

namespace {

constexpr qint64 kAna = 101;
// Today is one of the 30, so the first day lies 29 days back.
constexpr int kDays = 30;
// Ids of the uploads, apart from the seed's and what clients write.
constexpr qint64 kFirstId = 900'000;

// A fixed pseudo-random sequence, so that every start tells the same story.
class Sequence {
public:
    // A linear congruential generator whose product wraps modulo 2^64, as unsigned arithmetic
    // allows. The top 53 bits, the precision of a double, are divided by 2^53, which gives a value
    // from 0 up to but not including 1.
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }
    // A draw of 0.5 between -4 and 6 gives -4 + 10 * 0.5 = 1.
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t m_state = 20261215;
};

// Converts to UTC and drops the zone: local midnight at UTC+2 becomes 22:00:00 of the day before.
// The tz_offset_min of a bucket lets a reader find the local day again.
QString serverTime(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

double rounded(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

class Uploads {
public:
    explicit Uploads(const QDateTime& now)
        : m_now(now) {}

    void bucket(const char* metric, const QDateTime& start, const char* period, double min,
                double avg, double max, qint64 count, const char* unit) {
        // Any period but "4h" counts as a day. addDays() moves the calendar date, so a day bucket
        // ends at the next local midnight even when the clocks change and the day has 23 or 25
        // hours.
        const QDateTime end =
            std::string_view(period) == "4h" ? start.addSecs(4 * 3600) : start.addDays(1);
        // Only the start counts: at 10:00 the bucket from 08:00 to 12:00 is kept and the one from
        // 12:00 is dropped. A dropped entry takes no id, yet its arguments were already drawn by
        // the caller, so the hour of the start-up doesn't shift the random figures.
        if (start > m_now)
            return;
        out.aggregates.push_back({{"id", m_id++},
                                  {"metric", metric},
                                  {"period", period},
                                  {"period_start", toJson(serverTime(start))},
                                  {"period_end", toJson(serverTime(end))},
                                  {"tz_offset_min", start.offsetFromUtc() / 60},
                                  {"min", min},
                                  {"avg", avg},
                                  {"max", max},
                                  {"sum", nullptr},
                                  {"count", count},
                                  {"unit", unit},
                                  {"source", "apple_watch"}});
    }

    // A day's total of a counted metric (energy, minutes, floors, metres).
    void total(const char* metric, const QDateTime& midnight, double sum, const char* unit) {
        if (midnight > m_now)
            return;
        out.aggregates.push_back({{"id", m_id++},
                                  {"metric", metric},
                                  {"period", "day"},
                                  {"period_start", toJson(serverTime(midnight))},
                                  {"period_end", toJson(serverTime(midnight.addDays(1)))},
                                  {"tz_offset_min", midnight.offsetFromUtc() / 60},
                                  {"min", nullptr},
                                  {"avg", nullptr},
                                  {"max", nullptr},
                                  {"sum", sum},
                                  {"count", 24},
                                  {"unit", unit},
                                  {"source", "apple_watch"}});
    }

    // The value may be null for events without a measurement, such as a headache. Ids come from
    // the same counter as the aggregates', so none repeats across the two lists.
    void record(const char* kind, const QDateTime& start, boost::json::value value,
                const char* unit, boost::json::object data = {},
                const char* source = "apple_watch") {
        if (start > m_now)
            return;
        m_records.push_back({{"id", m_id++},
                             {"kind", kind},
                             {"start_at", toJson(serverTime(start))},
                             {"end_at", nullptr},
                             {"value", std::move(value)},
                             {"unit", unit},
                             {"data", std::move(data)},
                             {"source", source}});
    }

    // A meditation or breathing session, from the watch or entered by hand.
    void session(const QDateTime& start, double minutes, const char* source) {
        // Tested here as well as in record(): were the entry dropped there, back() would be an
        // earlier record, or nothing at all, and the lines below would overwrite it.
        if (start > m_now)
            return;
        record("mindfulness", start, minutes, "min");
        boost::json::object& entry = m_records.back().as_object();
        // 9.6 minutes become 576 seconds, so a session from 07:15:00 ends at 07:24:36.
        entry["end_at"] = toJson(serverTime(start.addSecs(qint64(minutes * 60))));
        entry["source"] = source;
    }

    // Records newest first, as the server lists them.
    void finish() {
        // Reverses the order of the calls and doesn't sort: the latest day comes first, while
        // entries of one day stand in reverse call order, whatever their hour. The entries are
        // moved out, so this runs once, after the last record.
        for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
            out.records.push_back(std::move(*it));
    }

    HealthUploads out;

private:
    QDateTime m_now;
    qint64 m_id = kFirstId;
    boost::json::array m_records;
};

// The group the server files each uploaded kind or metric under.
const char* groupOf(std::string_view key) {
    // Kinds of records and metrics of aggregates share this table. The keys are views of string
    // literals, which live as long as the program.
    static const std::map<std::string_view, const char*> groups{
        {"heart_rate", "heart"},
        {"resting_heart_rate", "heart"},
        {"walking_heart_rate", "heart"},
        {"hrv_sdnn", "heart"},
        {"hr_recovery", "heart"},
        {"ecg", "heart"},
        {"high_heart_rate_event", "heart"},
        {"irregular_rhythm_event", "heart"},
        {"spo2", "respiratory"},
        {"respiratory_rate", "respiratory"},
        {"fev1", "respiratory"},
        {"perfusion_index", "respiratory"},
        {"breathing_disturbances", "respiratory"},
        {"vo2_max", "activity"},
        {"wrist_temperature", "vitals"},
        {"insulin", "vitals"},
        {"body_fat", "body"},
        {"lean_mass", "body"},
        {"body_water", "body"},
        {"waist", "body"},
        {"active_energy", "activity"},
        {"basal_energy", "activity"},
        {"total_energy", "activity"},
        {"exercise_min", "activity"},
        {"flights", "activity"},
        {"distance", "activity"},
        {"workout", "activity"},
        {"menstruation", "cycle"},
    };
    const auto it = groups.find(key);
    // Keys without a row, such as meal, mindfulness and noise_exposure, are counted together under
    // "other".
    return it != groups.end() ? it->second : "other";
}

// Data points per group, as the status reports them.
boost::json::object countsOf(const HealthUploads& uploads) {
    boost::json::object counts;
    const auto add = [&counts](const boost::json::array& list, std::string_view field) {
        for (const boost::json::value& entry : list) {
            const boost::json::string& key = entry.at(field).as_string();
            // operator[] inserts a null for a new group; the is_int64() test reads it as 0, so the
            // first entry makes the count 1.
            boost::json::value& count = counts[groupOf({key.data(), key.size()})];
            count = (count.is_int64() ? count.as_int64() : 0) + 1;
        }
    };
    add(uploads.aggregates, "metric");
    add(uploads.records, "kind");
    counts["profile"] = 3;
    return counts;
}

// What the phone files under the other groups: a spirometer, an insulin
// pen, a smart scale, the cycle, headaches and the UV index of the day.
void groupRecords(Uploads& uploads, const QDateTime& midnight, qint64 back, Sequence& random) {
    // The day's oxygen for the imported list, beside the 4-hour buckets.
    uploads.bucket("spo2", midnight, "day", rounded(random.between(91, 94), 1),
                   rounded(random.between(96.5, 97.8), 1), 100, 288, "%");
    if (back % 7 == 2) {
        uploads.record("fev1", midnight.addSecs(8 * 3600), rounded(random.between(3.1, 3.5), 2),
                       "L");
        uploads.record("perfusion_index", midnight.addSecs(8 * 3600 + 5 * 60),
                       rounded(random.between(1.2, 4.5), 1), "%");
        uploads.record("body_fat", midnight.addSecs(7 * 3600), rounded(random.between(24, 25), 1),
                       "%");
        uploads.record("lean_mass", midnight.addSecs(7 * 3600), rounded(random.between(46, 47), 1),
                       "kg");
        uploads.record("body_water", midnight.addSecs(7 * 3600), rounded(random.between(33, 34), 1),
                       "kg");
    }
    if (back == 9)
        uploads.record("waist", midnight.addSecs(7 * 3600 + 2 * 60), 74, "cm");
    if (back % 10 == 3)
        uploads.record("insulin", midnight.addSecs(12 * 3600 + 40 * 60), 4, "IU",
                       {{"reason", "bolus"}});
    // Counting back runs against time, so 22 - back goes forward: 22 days back gives index 0,
    // LIGHT, 20 gives 2, HEAVY, and 18 gives 4, LIGHT. The range test keeps the index inside the
    // five flows.
    if (back >= 18 && back <= 22) {
        const char* flows[] = {"LIGHT", "MEDIUM", "HEAVY", "MEDIUM", "LIGHT"};
        uploads.record("menstruation", midnight.addSecs(8 * 3600), nullptr, "",
                       {{"flow", flows[22 - back]}});
    }
    if (back == 6 || back == 13)
        uploads.record("headache", midnight.addSecs(16 * 3600 + 30 * 60), nullptr, "",
                       {{"severity", back == 6 ? "moderate" : "mild"}});
    uploads.record("uv_index", midnight.addSecs(13 * 3600), std::round(random.between(1, 7)),
                   "index");
    if (back == 20)
        uploads.record("audiogram", midnight.addSecs(10 * 3600), nullptr, "");
}

HealthUploads anaUploads(const QDateTime& now) {
    // Each Sequence starts from the same state, so the three yield the same raw numbers and differ
    // only in the ranges and the moments they're used for.
    Sequence random;
    // The food log draws from its own sequence: the rest of the story stays.
    Sequence food;
    // A sequence of their own, so that the other groups leave the vitals as they were.
    Sequence others;
    Uploads uploads(now);
    const QDate today = now.toLocalTime().date();
    const QDate first = today.addDays(-(kDays - 1));
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        const QDateTime midnight = day.startOfDay();
        const qint64 back = day.daysTo(today);
        // Six slots of four hours from local midnight; slots 0 and 1, up to 08:00, count as night,
        // with a lower pulse and slower breathing.
        for (int slot = 0; slot < 6; ++slot) {
            const QDateTime start = midnight.addSecs(slot * 4 * 3600);
            const bool night = slot < 2;
            const double heart = (night ? 58 : 72) + random.between(-4, 6);
            uploads.bucket("heart_rate", start, "4h", std::round(heart - random.between(5, 9)),
                           rounded(heart, 1), std::round(heart + random.between(12, 40)), 240,
                           "bpm");
            const double oxygen = random.between(96, 98.5);
            // One night of shallow breathing three days ago.
            const double lowest = back == 3 && slot == 0 ? 90.0 : oxygen - random.between(1, 3);
            // The fixed 90 takes no draw, but it falls on the same slot at every start, so the
            // sequence stays reproducible.
            uploads.bucket("spo2", start, "4h", rounded(lowest, 1), rounded(oxygen, 1), 100, 48,
                           "%");
            const double breaths = (night ? 13.5 : 15.5) + random.between(-1, 1);
            uploads.bucket("respiratory_rate", start, "4h", rounded(breaths - 2, 1),
                           rounded(breaths, 1), rounded(breaths + 3, 1), 40, "rpm");
            if (!night) {
                // The concert a week ago was loud.
                const double loud = back == 7 && slot == 4 ? 88 : random.between(62, 76);
                // A loud slot of 88 dB gets an average of 70. The quietest draw, 62, still
                // averages 44, above the fixed minimum of 38.
                uploads.bucket("noise_exposure", start, "4h", 38, rounded(loud - 18, 0),
                               rounded(loud, 0), 30, "dB");
            }
        }
        // The rest of the day's figures are known once the night is over.
        const double resting = 58 + random.between(-2, 3) + (back < 3 ? 4 : 0);
        // One measurement a day, so minimum, average and maximum are the same. Today and the two
        // days before get 4 bpm more.
        uploads.bucket("resting_heart_rate", midnight, "day", rounded(resting, 0),
                       rounded(resting, 0), rounded(resting, 0), 1, "bpm");
        // Drops by 9 ms on the same three days on which the resting pulse rises by 4, so the two
        // change together.
        const double variability = 48 + random.between(-8, 8) - (back < 3 ? 9 : 0);
        uploads.bucket("hrv_sdnn", midnight, "day", rounded(variability - 14, 0),
                       rounded(variability, 0), rounded(variability + 20, 0), 12, "ms");
        const double walking = 96 + random.between(-5, 6);
        uploads.bucket("walking_heart_rate", midnight, "day", rounded(walking - 8, 0),
                       rounded(walking, 0), rounded(walking + 10, 0), 30, "bpm");
        uploads.bucket("respiratory_rate", midnight, "day", 12.5, 14.6, 18.1, 240, "rpm");
        if (back % 3 == 0)
            uploads.bucket("vo2_max", midnight, "day", 38.4,
                           rounded(38.6 + random.between(-0.6, 0.6), 1), 39.1, 1, "ml/kg/min");
        const QDateTime wake = midnight.addSecs(6 * 3600 + 40 * 60);
        uploads.record("wrist_temperature", wake, rounded(36.3 + random.between(-0.3, 0.3), 2),
                       "°C");
        // The value 12 days back stands out: 16.2, where the other days draw from 4 to 11.
        uploads.record("breathing_disturbances", wake,
                       rounded(back == 12 ? 16.2 : random.between(4, 11), 1), "/h");
        if (back % 5 == 2)
            uploads.record("hr_recovery", midnight.addSecs(18 * 3600 + 30 * 60),
                           rounded(random.between(22, 31), 0), "bpm");
        if (back == 1)
            uploads.record("ecg", midnight.addSecs(9 * 3600 + 12 * 60), 64, "bpm",
                           {{"classification", "SINUS_RHYTHM"}});
        if (back == 9)
            uploads.record("ecg", midnight.addSecs(21 * 3600 + 5 * 60), 61.4, "bpm",
                           {{"classification", "INCONCLUSIVE_POOR_READING"}});
        if (back == 5)
            uploads.record("high_heart_rate_event", midnight.addSecs(15 * 3600 + 20 * 60), 124,
                           "bpm");
        // A day's movement; today's so far is a third of a day.
        const double share = back == 0 ? 0.35 : 1.0;
        // Today's share is a fixed 0.35, whatever the hour: a draw of 400 kcal is reported as 140.
        uploads.total("active_energy", midnight, std::round(random.between(280, 520) * share),
                      "kcal");
        uploads.total("basal_energy", midnight, std::round(random.between(1380, 1460) * share),
                      "kcal");
        uploads.total("total_energy", midnight, std::round(random.between(1700, 1950) * share),
                      "kcal");
        // The phone's food log: its day totals on every other earlier day,
        // and an afternoon snack it records.
        if (back % 2 == 1) {
            uploads.total("dietary_energy", midnight, std::round(food.between(300, 450)), "kcal");
            uploads.total("protein", midnight, rounded(food.between(10, 18), 1), "g");
            uploads.total("carbs", midnight, rounded(food.between(35, 55), 1), "g");
            uploads.total("fat", midnight, rounded(food.between(8, 16), 1), "g");
        }
        if (back < 7) {
            // On odd days the four totals above are drawn first from the same sequence, so adding
            // or removing one changes the snacks too.
            uploads.record("meal", midnight.addSecs(16 * 3600 + 30 * 60),
                           std::round(food.between(180, 260)), "kcal",
                           {{"name", "Iaurt cu fructe"}, {"meal_type", "SNACK"}}, "apple_health");
        }
        uploads.total("exercise_min", midnight, std::round(random.between(12, 55) * share), "min");
        uploads.total("flights", midnight, std::round(random.between(3, 14) * share), "count");
        uploads.total("distance", midnight, std::round(random.between(3200, 7400) * share), "m");
        // Three kinds of workout in turn, every other day.
        if (back % 2 == 1) {
            // back is odd here, so halving it gives consecutive numbers: 5, 3 and 1 days back
            // become 2, 1 and 0, which are KICKBOXING, interval training and RUNNING.
            const int kind = int(back / 2) % 3;
            const char* types[] = {"RUNNING", "HIGH_INTENSITY_INTERVAL_TRAINING", "KICKBOXING"};
            const double minutes = rounded(random.between(28, 52), 1);
            boost::json::object data{{"type", types[kind]},
                                     {"calories", std::round(minutes * random.between(8, 10))}};
            // Only a run has a distance, and with it one more draw: 40 minutes at 110 metres a
            // minute make 4400 m.
            if (kind == 0)
                data["distance_m"] = std::round(minutes * random.between(105, 125));
            uploads.record("workout", midnight.addSecs(18 * 3600 + 10 * 60), minutes, "min",
                           std::move(data));
        }
        // Morning breathing on the watch every other day, an evening
        // meditation noted by hand now and then.
        if (back % 2 == 0)
            uploads.session(midnight.addSecs(7 * 3600 + 15 * 60), back == 4 ? 9.6 : 10,
                            "apple_watch");
        if (back % 5 == 1)
            uploads.session(midnight.addSecs(21 * 3600 + 30 * 60), 15, "manual");
        if (back == 16)
            uploads.record("irregular_rhythm_event", midnight.addSecs(3 * 3600 + 47 * 60), nullptr,
                           "");
        groupRecords(uploads, midnight, back, others);
    }
    // Has to come before countsOf() below, which reads out.records; until finish() runs that list
    // is empty.
    uploads.finish();
    // Boost.JSON turns a braced list into an object when each element is a pair that starts with a
    // string, and otherwise into an array: groups_enabled becomes an array, last_sync and consent
    // become objects.
    uploads.out.status = {
        {"connected", true},
        {"provider", "apple_health"},
        {"device_id", 7},
        {"status", "active"},
        {"last_sync_at", toJson(serverTime(now.addSecs(-18 * 60)))},
        {"groups_enabled", {"heart", "respiratory", "vitals", "sleep", "activity"}},
        // The body group's time came from an old phone build that wrote it wrongly.
        {"last_sync",
         {{"heart", toJson(serverTime(now.addSecs(-18 * 60)))},
          {"respiratory", toJson(serverTime(now.addSecs(-18 * 60)))},
          {"activity", toJson(serverTime(now.addSecs(-3 * 3600)))},
          {"body", "azi dimineață"}}},
        {"consent", {{"granted_at", toJson(serverTime(now.addDays(-400)))}}},
        {"counts", countsOf(uploads.out)}};
    return uploads.out;
}

} // namespace

std::map<qint64, HealthUploads> makeHealthUploads(const QDateTime& now) {
    std::map<qint64, HealthUploads> uploads;
    uploads.emplace(kAna, anaUploads(now));
    return uploads;
}

} // namespace zivazivu::standin
