// The AI server's photo reading. "/ai/scan" reads the caller's uploaded
// photos (tesseract, pdftotext) into an extraction of products, checked
// against the demo register, and documents with their lab values and
// diagnoses; the extraction waits until "/ai/extractions/{id}/confirm"
// writes the chosen part into the person's record or "/discard" drops it.
// "/ai/scan/quota" tells the allowance; past it a scan answers 429.
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"
#include "standin/person_records.h"
#include "standin/router.h"

namespace zivazivu::standin {

inline constexpr int kScanQuota = 30;
// Scans each account has used when the stand-in starts.
inline constexpr int kScansUsedAtStart = 3;
inline constexpr int kScanMaxPhotos = 5;

void addScanRoutes(Router& router, const MediaLibrary& media, JsonStore& store,
                   PersonRecords& records);

// The values of lines such as "TSH 2,32 mUI/L (0,4 - 4)".
boost::json::array labValuesIn(const QString& text);

} // namespace zivazivu::standin
