#include "features/home_stats/home_stats_rules.h"

#include "core/with_timeout.h"
#include "services/settled.h"

#include <set>

namespace zivazivu {
namespace {

// The birthday of a year, the day lowered to the end of a shorter month.
QDate birthdayIn(QDate birth, int year) {
    const QDate first(year, birth.month(), 1);
    return first.addDays(std::min(birth.day(), first.daysInMonth()) - 1);
}

} // namespace

std::array<int, 7> symptomsPerDay(const std::vector<SymptomEntry>& notes, const QDateTime& now) {
    std::array<int, 7> counts{};
    const QDate today = now.toLocalTime().date();
    for (const SymptomEntry& note : notes) {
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
    if (next < today)
        next = birthdayIn(birth, today.year() + 1);
    return static_cast<int>(today.daysTo(next));
}

QCoro::Task<AttachmentCounts> countAttachmentKinds(std::vector<MedicalDocumentEntry> documents,
                                                   MediaLookup lookup,
                                                   std::chrono::milliseconds limit) {
    std::set<qint64> ids;
    for (const MedicalDocumentEntry& document : documents)
        ids.insert(document.attachments.begin(), document.attachments.end());
    std::vector<QCoro::Task<Outcome<UploadedMedia>>> lookups;
    for (const qint64 id : ids) {
        QCoro::Task<UploadedMedia> one = lookup(id);
        lookups.push_back(settle(withTimeout(std::move(one), limit)));
    }
    AttachmentCounts counts;
    for (QCoro::Task<Outcome<UploadedMedia>>& pending : lookups) {
        const Outcome<UploadedMedia> outcome = co_await std::move(pending);
        if (!outcome.value)
            continue;
        const QString mime = outcome.value->mime.toLower();
        if (mime.startsWith(u"image/"))
            ++counts.photo;
        else if (mime == u"application/pdf")
            ++counts.pdf;
    }
    co_return counts;
}

} // namespace zivazivu
