// What the app server keeps of a typed text: a name or a title of at most a
// line, a note or a description of at most a page. A longer one is refused
// with 422 {"detail": "too_long", "field": key, "max_length": limit}, as the
// real server refuses it, rather than stored whole.
#pragma once

#include <boost/json.hpp>

namespace zivazivu::standin {

inline constexpr std::size_t kNameLength = 200;
inline constexpr std::size_t kNoteLength = 2000;

// Throws HttpError 422 for the first text member of `body`, at any depth,
// that is longer than its kind keeps.
void refuseOverlongTexts(const boost::json::object& body);

} // namespace zivazivu::standin
