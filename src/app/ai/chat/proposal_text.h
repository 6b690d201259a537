// The words of a proposal card: what accepting does, the summary of the
// values, and the confirmation after an accept.
#pragma once

#include "ai/chat/chat_proposal.h"

#include <boost/json/value.hpp>

#include <QString>

#include <optional>

namespace zivazivu {

class AppLocalizations;

// A whole JSON number without decimals (36.0 as 36), any other number
// with one decimal as `localeTag` writes it (37.26 as 37,3 in Romanian);
// anything else as its text.
QString proposalNumber(const boost::json::value& value, const QString& localeTag);

// The values joined by " · "; none when nothing is there to show. Dates
// are shown as written, under `localeTag`.
std::optional<QString> proposalSubtitle(const ChatProposal& proposal, const AppLocalizations& t,
                                        const QString& localeTag);

// The question of the card; it names the condition while the proposal is
// open and the link to it is kept.
QString proposalActionLine(const ChatProposal& proposal, bool linkCondition,
                           const AppLocalizations& t);

QString proposalConfirmation(const ChatProposal& proposal, const AppLocalizations& t);

} // namespace zivazivu
