/*
 * Fills one person's health records with seven days of meals that end today, and holds the two
 * analysed plates their lunches show. The plates are built once and shared; each run stores their
 * pictures in the media library and links the lunches to the new media ids. Meals of an earlier
 * run are found by their "demo_meal" key and removed before the new ones are added, so repeated
 * starts don't pile them up.
 */
#include "standin/demo_plates.h"

#include "standin/json_io.h"

#include <QFile>

namespace zivazivu::standin {

namespace {

using boost::json::array;
using boost::json::object;

// The account name owns the stored pictures, while the person id below selects whose records get
// the meals.
constexpr auto kHolder = "demo@zivazivu.test";
constexpr auto kHolderPerson = "101";
constexpr std::string_view kCollection = "health_records";

object item(const char* name, double grams, double kcal, double protein, double carbs, double fat) {
    return {{"name", name},         {"grams", grams},   {"kcal", kcal},
            {"protein_g", protein}, {"carbs_g", carbs}, {"fat_g", fat}};
}

// A resource that can't be opened gives empty bytes, not an error, so the plate and its analysis
// still exist without a picture.
QByteArray plateBytes(const QString& fileName) {
    QFile file(QStringLiteral(":/standin/plates/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<DemoPlate> makePlates() {
    std::vector<DemoPlate> plates;
    // The plate's totals are the sums of its items, so change them together: 25 + 92 + 12 + 16 +
    // 106 + 59 gives the 310 kcal, and the six weights give the 450 grams.
    plates.push_back({QStringLiteral("vegetable_soup.jpg"),
                      plateBytes(QStringLiteral("vegetable_soup.jpg")),
                      object{{"level", "detailed"},
                             {"is_food", true},
                             {"dish", "Ciorbă de legume"},
                             {"confidence", 0.86},
                             {"kcal", 310},
                             {"protein_g", 9.5},
                             {"carbs_g", 38},
                             {"fat_g", 12.5},
                             {"grams", 450},
                             {"items", array{item("Morcov", 60, 25, 0.6, 5.8, 0.1),
                                             item("Cartof", 120, 92, 2.2, 20.6, 0.1),
                                             item("Ardei gras", 40, 12, 0.4, 2.4, 0.1),
                                             item("Fasole verde", 50, 16, 0.9, 3.5, 0.1),
                                             item("Ulei de floarea-soarelui", 12, 106, 0, 0, 12),
                                             item("Supă de legume", 168, 59, 5.4, 5.7, 0.1)}}}});
    // Again the items add up to the totals: 248 + 233 + 14 + 88 is 583 kcal, and 150 + 180 + 80 +
    // 10 is 420 grams.
    plates.push_back({QStringLiteral("chicken_rice_salad.jpg"),
                      plateBytes(QStringLiteral("chicken_rice_salad.jpg")),
                      object{{"level", "detailed"},
                             {"is_food", true},
                             {"dish", "Piept de pui cu orez și salată"},
                             {"confidence", 0.91},
                             {"kcal", 583},
                             {"protein_g", 51.6},
                             {"carbs_g", 53},
                             {"fat_g", 16.1},
                             {"grams", 420},
                             {"items", array{item("Piept de pui la grătar", 150, 248, 46.5, 0, 5.4),
                                             item("Orez fiert", 180, 233, 4.3, 50.4, 0.5),
                                             item("Salată verde cu roșii", 80, 14, 0.8, 2.6, 0.2),
                                             item("Ulei de măsline", 10, 88, 0, 0, 10)}}}});
    return plates;
}

// Converts to UTC but writes no zone mark, so a reader has to know that the text is UTC. With
// local time two hours ahead, a lunch at 13:20 is written with the time 11:20:00.
QString serverTime(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Hour and minute are local time. The calories become the record's value, while the name, type and
// nutrients go into its data.
struct PlainMeal {
    const char* name;
    const char* type;
    int hour;
    int minute;
    double kcal;
    double protein;
    double carbs;
    double fat;
};

// Breakfasts and dinners entered by hand, in turn.
const PlainMeal kBreakfasts[] = {
    {"Omletă cu legume", "BREAKFAST", 8, 10, 380, 22, 8, 28},
    {"Iaurt cu ovăz și afine", "BREAKFAST", 7, 50, 340, 16, 48, 9},
    {"Pâine integrală cu brânză", "BREAKFAST", 8, 25, 410, 19, 45, 16},
};
const PlainMeal kDinners[] = {
    {"Paste cu sos de roșii", "DINNER", 19, 40, 560, 18, 86, 14},
    {"Pește la cuptor cu legume", "DINNER", 19, 15, 470, 38, 22, 24},
    {"Salată cu ton", "DINNER", 20, 5, 390, 30, 14, 22},
};

} // namespace

const std::vector<DemoPlate>& demoPlates() {
    // Built on the first call and kept until the program ends, so references into the list stay
    // valid and the pictures are read from the resources once.
    static const std::vector<DemoPlate> plates = makePlates();
    return plates;
}

void addDemoMeals(PersonRecords& records, MediaLibrary& media) {
    // A reference into the records themselves: assigning to it below replaces the person's list in
    // place.
    array& stored = records.entries(kCollection, QString::fromLatin1(kHolderPerson));
    array kept;
    // The presence of the key decides, whatever its value. Entries without it, such as meals the
    // user added, are moved over in their old order.
    for (boost::json::value& entry : stored)
        if (!(entry.is_object() && entry.as_object().contains("demo_meal")))
            kept.push_back(std::move(entry));
    stored = std::move(kept);
    // Read once, so that the days and the test for future meals agree on the same moment. The date
    // is taken in local time because the meal hours are local too.
    const QDateTime now = records.now();
    const QDate today = now.toLocalTime().date();
    // Holds the media ids in the order of demoPlates(), so one index picks both a plate's analysis
    // and its picture.
    std::vector<qint64> plateMedia;
    for (const DemoPlate& plate : demoPlates())
        plateMedia.push_back(media
                                 .keep(plate.bytes, plate.fileName, "image/jpeg",
                                       QString::fromLatin1(kHolder), QStringLiteral("meal"))
                                 .at("id")
                                 .as_int64());
    const auto add = [&](const QDateTime& start, double kcal, object data) {
        // Leaves out meals still to come: at noon today's breakfast is added, but neither its
        // lunch of 13:20 nor its dinner.
        if (start > now)
            return;
        // The "demo_meal" mark set here is what the next run looks for; without it these meals
        // would stay and be doubled.
        records.add(kCollection, QString::fromLatin1(kHolderPerson),
                    object{{"kind", "meal"},
                           {"start_at", toJson(serverTime(start))},
                           {"end_at", nullptr},
                           {"value", kcal},
                           {"unit", "kcal"},
                           {"data", std::move(data)},
                           {"source", "manual"},
                           {"created_at", toJson(serverTime(start))},
                           {"demo_meal", true}});
    };
    // Oldest first, so that the newest is listed first.
    for (int back = 6; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        // The remainder must match the table's length of three. From six days back to today the
        // indices run 0, 2, 1, 0, 2, 1, 0.
        const PlainMeal& breakfast = kBreakfasts[back % 3];
        add(QDateTime(day, QTime(breakfast.hour, breakfast.minute)), breakfast.kcal,
            {{"name", breakfast.name},
             {"meal_type", breakfast.type},
             {"protein_g", breakfast.protein},
             {"carbs_g", breakfast.carbs},
             {"fat_g", breakfast.fat}});
        // Lunch photographed: one plate or the other.
        const std::size_t which = std::size_t(back % 2);
        // Only read here: its values are copied into the lunch, since the shared plate serves
        // several days.
        const object& analysis = demoPlates()[which].analysis;
        object lunch{{"name", analysis.at("dish")},
                     {"meal_type", "LUNCH"},
                     {"media_id", plateMedia[which]},
                     {"analysis_id", 6000 + back},
                     {"analysis", "detailed"},
                     {"portion", 1},
                     {"protein_g", analysis.at("protein_g")},
                     {"carbs_g", analysis.at("carbs_g")},
                     {"fat_g", analysis.at("fat_g")},
                     {"grams", analysis.at("grams")},
                     {"items", analysis.at("items")}};
        // The calories are stored as a JSON integer, so they are converted to a double;
        // as_double() would reject them.
        add(QDateTime(day, QTime(13, 20)), analysis.at("kcal").to_number<double>(),
            std::move(lunch));
        // Two days get no dinner, so a full run has at most 7 breakfasts, 7 lunches and 5 dinners.
        if (back == 3 || back == 5)
            continue;
        const PlainMeal& dinner = kDinners[back % 3];
        add(QDateTime(day, QTime(dinner.hour, dinner.minute)), dinner.kcal,
            {{"name", dinner.name},
             {"meal_type", dinner.type},
             {"protein_g", dinner.protein},
             {"carbs_g", dinner.carbs},
             {"fat_g", dinner.fat}});
    }
}

} // namespace zivazivu::standin
