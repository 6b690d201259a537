// The nutrition screen's page in the shell.
#pragma once

namespace zivazivu {

void registerNutritionPages();

} // namespace zivazivu
