/*
 * Works out a person's daily energy and nutrient targets and gives a reading of an uploaded meal
 * photo. Targets come from the stored person and the latest weigh-in, or from a flat 2000 kcal
 * when any of the needed facts is missing. A photo is looked up in the media library, checked
 * against its owner and the day's quota, and only then read: first against the demo plates, then
 * for text, then by a simple estimate. The counts of reads live in memory, shared by the calls of
 * one registered route.
 */
#include "standin/nutrition_routes.h"

#include "standin/caller.h"
#include "standin/demo_plates.h"
#include "standin/json_io.h"
#include "standin/media_reader.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <utility>

namespace zivazivu::standin {

namespace {

using boost::json::object;
using boost::json::value;

// Past this many words a photo reads as a document.
constexpr int kDocumentWords = 4;

// The shares used by targetsOf, 20, 50 and 30 percent, lie inside these ranges; a change to one
// side should keep that true.
object defaultRanges() {
    return {{"protein", {{"min", 15}, {"max", 25}}},
            {"carbs", {{"min", 45}, {"max", 60}}},
            {"fat", {{"min", 20}, {"max", 35}}}};
}

// For 2000 kcal this gives 100 g of protein, 250 g of carbs and 67 g of fat. Each figure is
// rounded by itself, so the grams need not add up to exactly the same energy.
object targetsOf(double kcal, const char* basis) {
    // 20 % protein and 50 % carbs at 4 kcal a gram, 30 % fat at 9.
    return {{"kcal", std::round(kcal)},
            {"protein_g", std::round(kcal * 0.20 / 4)},
            {"carbs_g", std::round(kcal * 0.50 / 4)},
            {"fat_g", std::round(kcal * 0.30 / 9)},
            {"basis", basis},
            {"ranges", defaultRanges()}};
}

// Compares the `created_at` texts, which follows time as long as the stamps share one year-first
// form. On a tie the earlier entry in the list stays. The result points at the entry itself, not a
// copy, and is null when there is no weigh-in.
const object* latestWeighIn(PersonRecords& records, qint64 person) {
    const object* latest = nullptr;
    for (const value& entry : records.entries("bmi", QString::number(person))) {
        if (!entry.is_object())
            continue;
        const object& weighIn = entry.as_object();
        if (!latest || textOf(weighIn, "created_at") > textOf(*latest, "created_at"))
            latest = &weighIn;
    }
    return latest;
}

// A missing or non-numeric field reads as 0, which targetsFor takes as unknown.
double numberOf(const object& entry, std::string_view key) {
    const value* found = entry.if_contains(key);
    return found && found->is_number() ? found->to_number<double>() : 0;
}

// Mifflin-St Jeor at a light activity for an adult with a weigh-in, a
// birth date and a sex; the general figures otherwise.
object targetsFor(PersonRecords& records, qint64 person) {
    const value* persons = std::as_const(records.store()).find("persons");
    const value* found = persons && persons->is_object()
                             ? persons->as_object().if_contains(std::to_string(person))
                             : nullptr;
    const object* weighIn = latestWeighIn(records, person);
    if (!found || !found->is_object() || !weighIn)
        return targetsOf(2000, "default");
    const QDate born = QDate::fromString(textOf(found->as_object(), "birth_date"), Qt::ISODate);
    const QString gender = textOf(found->as_object(), "gender");
    const double weight = numberOf(*weighIn, "weight_kg");
    const double height = numberOf(*weighIn, "height_cm");
    const QDate today = records.now().toLocalTime().date();
    const int age =
        born.isValid() ? today.year() - born.year() - (today.dayOfYear() < born.dayOfYear() ? 1 : 0)
                       : 0;
    const bool male = gender == u"Masculin";
    // An unreadable birth date has left the age at 0 and a missing weight or height is 0, so those
    // cases also end in the general figures.
    if (age < 18 || weight <= 0 || height <= 0 || (!male && gender != u"Feminin"))
        return targetsOf(2000, "default");
    // A man of 30 with 80 kg and 180 cm: 800 + 1125 - 150 + 5 = 1780 at rest, times 1.4 makes 2492
    // kcal.
    const double rest = 10 * weight + 6.25 * height - 5 * age + (male ? 5 : -161);
    return targetsOf(rest * 1.4, "profile");
}

// A word is a run of at least two letters of any alphabet, so digits and single letters do not
// count: "2 kg a pan" has two words.
int wordsIn(const QString& text) {
    static const QRegularExpression kWord(QStringLiteral(R"(\p{L}{2,})"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    int words = 0;
    for (auto it = kWord.globalMatch(text); it.hasNext(); it.next())
        ++words;
    return words;
}

// A simple estimate that stays the same for the same photo.
object simpleReading(const QByteArray& digest) {
    static const char* const kHeaviness[] = {"light", "moderate", "heavy"};
    static const int kKcal[] = {350, 560, 820};
    // The first byte of the digest picks the row: 200 % 3 = 2 gives "heavy" and 820 kcal. The cast
    // to unsigned matters, since a negative char would give a negative index. Both tables must
    // keep three entries.
    const int which = int(quint8(digest.at(0)) % 3);
    return {{"level", "simple"},
            {"is_food", true},
            {"confidence", 0.55},
            {"kcal", kKcal[which]},
            {"heaviness", kHeaviness[which]}};
}

// The demo plates are matched by content before the slower text reading is tried. When no text can
// be read, the word count is 0 and the photo falls through to the simple estimate.
object readingOf(const StoredMedia& stored) {
    const QByteArray digest = QCryptographicHash::hash(stored.bytes, QCryptographicHash::Sha256);
    for (const DemoPlate& plate : demoPlates())
        if (QCryptographicHash::hash(plate.bytes, QCryptographicHash::Sha256) == digest)
            return plate.analysis;
    const QString text =
        readMediaText(stored.bytes, fromJson(stored.record.at("mime").as_string()));
    // Four words still pass as food; the fifth makes it a document.
    if (wordsIn(text) > kDocumentWords)
        return {{"level", "simple"}, {"is_food", false}, {"confidence", 0.9}, {"kcal", 0}};
    return simpleReading(digest);
}

} // namespace

void addNutritionRoutes(Router& router, PersonRecords& records, const MediaLibrary& media) {
    router.add("GET", QStringLiteral("/nutrition/targets"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   requireCaller(exchange.request());
                   respondJson(exchange, 200,
                               targetsFor(records, records.personOf(exchange.request())));
               });
    struct Reads {
        QHash<QString, int> today; // by caller and local day
        qint64 nextId = 7001;
    };
    // Held by a shared pointer because the handler outlives this function and keeps the counts
    // between requests.
    auto reads = std::make_shared<Reads>();
    router.add("POST", QStringLiteral("/nutrition/analyze"),
               [&records, &media, reads](http::Exchange& exchange, const PathParams&) {
                   const QString caller = requireCaller(exchange.request()).email;
                   const object body = requestObject(exchange.request());
                   const value* id = body.if_contains("media_id");
                   // An id that is no integer, an unknown id and another account's photo all end
                   // in the same 404, so the answer does not tell whether someone else's photo
                   // exists.
                   const StoredMedia* stored =
                       id && id->is_int64() ? media.find(id->as_int64()) : nullptr;
                   if (!stored || stored->owner != caller)
                       throw HttpError(404, {{"detail", "media_not_found"}});
                   // With the date in the key, a new local day starts from 0 without any reset.
                   const QString day =
                       caller + u' ' + records.now().toLocalTime().date().toString(Qt::ISODate);
                   if (reads->today.value(day) >= kMealPhotoQuota)
                       throw HttpError(
                           429, {{"detail", {{"level", "detailed"}, {"limit", kMealPhotoQuota}}}});
                   // Counted before the reading, whatever that turns out to be. The first photo
                   // leaves 4, the fifth leaves 0 and the sixth is refused above.
                   const int used = ++reads->today[day];
                   object answer{{"analysis_id", reads->nextId++}, {"media_id", id->as_int64()}};
                   const object reading = readingOf(*stored);
                   // A range insert skips keys already present, so a reading cannot replace
                   // `analysis_id` or `media_id`.
                   answer.insert(reading.begin(), reading.end());
                   answer["quota"] = {{"remaining", kMealPhotoQuota - used}};
                   respondJson(exchange, 200, answer);
               });
}

} // namespace zivazivu::standin
