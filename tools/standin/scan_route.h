// The AI server's "/ai/scan": reads the caller's uploaded pages (pdftotext,
// tesseract) and answers what a document scan finds in them: a kind, a
// title, the text read and the lab values written as "Name value unit".
// Each account has a demo quota of scans; past it the answer is 429.
#pragma once

#include "standin/media_library.h"
#include "standin/router.h"

namespace zivazivu::standin {

inline constexpr int kScanQuota = 10;

void addScanRoute(Router& router, const MediaLibrary& media);

// The values of lines such as "TSH 2,32 mUI/L (0,4 - 4)".
boost::json::array labValuesIn(const QString& text);

} // namespace zivazivu::standin
