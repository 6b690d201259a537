// The chat's measures and its quota line, apart from the views that draw
// them.
#pragma once

#include "ai/services/chat_stream_event.h"

#include <QString>

#include <optional>

namespace zivazivu {

class AppLocalizations;

// The widest a bubble may be: 78 % of the window for the person, 88 % for
// the assistant, within 220 and 680.
double bubbleWidth(double windowWidth, bool user);

struct QuotaLine {
    QString text;
    // All messages of the period used: the line is red, the composer off.
    bool exhausted = false;
};

// Shown from five messages left; none without a quota or a limit.
std::optional<QuotaLine> quotaLine(const std::optional<ChatQuota>& quota,
                                   const AppLocalizations& t);

} // namespace zivazivu
