// The calculations of the home stats band: symptom notes per day of the
// last week, the age and the days to the next birthday, and the kinds of
// the documents' attachments. Days are calendar days between local dates,
// so a night when the clock changes moves nothing.
#pragma once

#include "models/medical_document_entry.h"
#include "models/symptom_entry.h"
#include "models/uploaded_media.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>

#include <array>
#include <functional>
#include <vector>

namespace zivazivu {

// Count 6 is today, count 0 six days ago; later and older notes are left out.
std::array<int, 7> symptomsPerDay(const std::vector<SymptomEntry>& notes, const QDateTime& now);

struct AgeBreakdown {
    int days = 0;
    int months = 0;
    int years = 0;
    friend bool operator==(const AgeBreakdown&, const AgeBreakdown&) = default;
};

// Whole years, then whole months added to the birth date (the day lowered
// to the month's end where the month is shorter), then the days left: never
// negative.
AgeBreakdown ageBreakdown(QDate birth, QDate today);

// 0 on the birthday; a birthday on 29 February falls on 28 February of a
// common year.
int daysToBirthday(QDate birth, const QDateTime& now);

struct AttachmentCounts {
    int pdf = 0;
    int photo = 0;
    friend bool operator==(const AttachmentCounts&, const AttachmentCounts&) = default;
};

using MediaLookup = std::function<QCoro::Task<UploadedMedia>(qint64 id)>;

// Lookups of the attachment count under way at once where the client keeps
// six connections to a server (HTTP/1.1), so that the page's own loads
// always find one free.
constexpr int kLookupsAtOnce = 4;
// Over one HTTP/2 connection: as many streams as servers commonly allow, so
// that no lookup waits in the client's queue while its time limit runs.
constexpr int kLookupsAtOnceMultiplexed = 100;

// Each attachment id once, `atOnce` looked up at a time; a lookup that fails, or does not end
// within `limit` of its start, counts for neither. Never fails.
QCoro::Task<AttachmentCounts> countAttachmentKinds(std::vector<MedicalDocumentEntry> documents,
                                                   MediaLookup lookup,
                                                   std::chrono::milliseconds limit, int atOnce);

} // namespace zivazivu
