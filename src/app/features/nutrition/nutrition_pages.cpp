/*
 * Registers the "/nutrition" route with the shell, pointing it at NutritionScreen.qml in its QML
 * module.
 */
#include "features/nutrition/nutrition_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerNutritionPages() {
    ShellPages::add(QStringLiteral("/nutrition"), QStringLiteral("Zivazivu.Features.Nutrition"),
                    QStringLiteral("NutritionScreen.qml"));
}

} // namespace zivazivu
