// Puts the calendar and its two phone-linking screens on their routes of the
// shell.
#pragma once

namespace zivazivu {

void registerCalendarPages();

} // namespace zivazivu
