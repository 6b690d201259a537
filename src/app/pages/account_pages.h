// Puts the personal information and settings pages on their shell routes.
#pragma once

namespace zivazivu {

void registerAccountPages();

} // namespace zivazivu
