/*
 * Ties the route "/bmi" to WeighInPage.qml through ShellPages::add, which needs
 * registerWeighInPages to be called.
 */
#include "features/weighin/weighin_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerWeighInPages() {
    ShellPages::add(QStringLiteral("/bmi"), QStringLiteral("Zivazivu.Features.WeighIn"),
                    QStringLiteral("WeighInPage.qml"));
}

} // namespace zivazivu
