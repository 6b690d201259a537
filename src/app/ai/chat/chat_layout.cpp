/*
 * Works out how wide a bubble may grow and which quota warning, if one is due, the chat shows.
 */
#include "ai/chat/chat_layout.h"

#include "l10n/app_localizations.h"

#include <algorithm>

namespace zivazivu {

double bubbleWidth(double windowWidth, bool user) {
    // A window 500 wide gives the person 390 and the assistant 440; at 1000 both are cut to 680.
    return std::clamp(windowWidth * (user ? 0.78 : 0.88), 220.0, 680.0);
}

std::optional<QuotaLine> quotaLine(const std::optional<ChatQuota>& quota,
                                   const AppLocalizations& t) {
    if (!quota || !quota->isLow())
        return std::nullopt;
    if (quota->used >= *quota->limit)
        return QuotaLine{t.acsAiFolositToateMesajeleDin(), true};
    return QuotaLine{t.acsMaiAiP1MesajeIn(int(*quota->remaining())), false};
}

} // namespace zivazivu
