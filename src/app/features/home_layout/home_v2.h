// What the cards of the server-driven home share: the tolerant readers of
// their loosely typed data maps and the vocabulary of measure kinds.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

namespace homev2 {

// A number as it is; a text that reads as a finite integer or decimal;
// anything else (NaN, infinities and overflow included) gives none.
std::optional<double> num(const boost::json::value* value);
// `num` truncated toward zero, for the places that need a whole number.
std::optional<qint64> whole(const boost::json::value* value);
// A map as it is; anything else, none included, an empty map.
boost::json::object map(const boost::json::value* value);
// One map per element of a list, an element that is no map an empty one;
// anything else than a list gives an empty list.
std::vector<boost::json::object> list(const boost::json::value* value);
// A non-empty text as an instant in local time: without a zone designator
// it is UTC, the server's form. Anything else, or a text that does not
// parse, gives none.
std::optional<QDateTime> serverTime(const boost::json::value* value);
// The time of day ("Hm") under the application's locale tag.
QString clock(const QDateTime& time);

// "/bmi" for "weight", "/vitals" for any other kind or none.
QString measureRoute(const std::optional<QString>& kind);
QString measureLabel(const AppLocalizations& t, const std::optional<QString>& kind);
// The icon glyph of a kind: a heart monitor, a drop, a scale, else a heart.
QString measureIcon(const std::optional<QString>& kind);

} // namespace homev2
} // namespace zivazivu
