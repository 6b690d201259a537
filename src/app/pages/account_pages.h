// Puts the personal information, settings and symptom pages on their shell
// routes.
#pragma once

namespace zivazivu {

void registerAccountPages();

} // namespace zivazivu
