// Puts the weigh-in page on its route of the shell.
#pragma once

namespace zivazivu {

void registerWeighInPages();

} // namespace zivazivu
