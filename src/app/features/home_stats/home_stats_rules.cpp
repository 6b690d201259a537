/*
 * Does the date arithmetic and the attachment counting behind the stats. The date functions get
 * the day or time from the caller and read no clock. The counting is a coroutine: several takers
 * work through one list of ids, sharing an index and the counts, which live in the frame of
 * countAttachmentKinds().
 */
#include "features/home_stats/home_stats_rules.h"

#include "core/with_timeout.h"
#include "services/settled.h"

#include <set>

namespace zivazivu {
namespace {

// The birthday of a year, the day lowered to the end of a shorter month.
QDate birthdayIn(QDate birth, int year) {
    // Built from the first of the month, because 29 February 2023 would be an invalid date; here
    // it gives 1 February plus 27 days, the 28th.
    const QDate first(year, birth.month(), 1);
    return first.addDays(std::min(birth.day(), first.daysInMonth()) - 1);
}

} // namespace

std::array<int, 7> symptomsPerDay(const std::vector<SymptomEntry>& notes, const QDateTime& now) {
    std::array<int, 7> counts{};
    const QDate today = now.toLocalTime().date();
    for (const SymptomEntry& note : notes) {
        // Days before today: yesterday is 1 and goes to count 5, and a note from a later day is
        // negative.
        const qint64 index = note.createdAt.toLocalTime().date().daysTo(today);
        if (index >= 0 && index < 7)
            ++counts[6 - index];
    }
    return counts;
}

AgeBreakdown ageBreakdown(QDate birth, QDate today) {
    AgeBreakdown age;
    if (!birth.isValid() || !today.isValid() || birth > today)
        return age;
    // One month too many while the day of the month is not yet reached. Born 31 January 2000, on 1
    // March 2024: 290 months lead to 31 March, so 289 remain, ending on 29 February: 24 years, 1
    // month, 1 day.
    int months = (today.year() - birth.year()) * 12 + today.month() - birth.month();
    if (birth.addMonths(months) > today)
        --months;
    age.years = months / 12;
    age.months = months % 12;
    age.days = static_cast<int>(birth.addMonths(months).daysTo(today));
    return age;
}

int daysToBirthday(QDate birth, const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    QDate next = birthdayIn(birth, today.year());
    // Only a birthday already past moves to next year, so today's gives 0.
    if (next < today)
        next = birthdayIn(birth, today.year() + 1);
    return static_cast<int>(today.daysTo(next));
}

namespace {

// Takes the next id until none is left; the ids and counts belong to the
// count, which waits for every taker.
QCoro::Task<void> lookUpInTurn(const std::vector<qint64>& ids, std::size_t& next,
                               const MediaLookup& lookup, std::chrono::milliseconds limit,
                               AttachmentCounts& counts) {
    while (next < ids.size()) {
        // The index moves on before the wait below, so another taker resuming meanwhile gets a
        // different id.
        const qint64 id = ids[next++];
        QCoro::Task<UploadedMedia> one = lookup(id);
        const Outcome<UploadedMedia> outcome = co_await settle(withTimeout(std::move(one), limit));
        // A failed or timed-out lookup is skipped, and the taker goes on with the next id.
        if (!outcome.value)
            continue;
        const QString mime = outcome.value->mime.toLower();
        if (mime.startsWith(u"image/"))
            ++counts.photo;
        else if (mime == u"application/pdf")
            ++counts.pdf;
    }
}

} // namespace

QCoro::Task<AttachmentCounts> countAttachmentKinds(std::vector<MedicalDocumentEntry> documents,
                                                   MediaLookup lookup,
                                                   std::chrono::milliseconds limit, int atOnce) {
    std::set<qint64> unique;
    for (const MedicalDocumentEntry& document : documents)
        unique.insert(document.attachments.begin(), document.attachments.end());
    const std::vector<qint64> ids(unique.begin(), unique.end());
    std::size_t next = 0;
    AttachmentCounts counts;
    std::vector<QCoro::Task<void>> takers;
    // At least one taker even if atOnce is 0 or less, and no more takers than ids.
    const std::size_t takerCount = std::min(ids.size(), std::size_t(std::max(atOnce, 1)));
    // A QCoro task starts running when it is created, so the takers are all under way before the
    // first is awaited.
    for (std::size_t taker = 0; taker < takerCount; ++taker)
        takers.push_back(lookUpInTurn(ids, next, lookup, limit, counts));
    // Each taker holds references into this frame, so none may still be running when it returns.
    for (QCoro::Task<void>& taker : takers)
        co_await std::move(taker);
    co_return counts;
}

} // namespace zivazivu
