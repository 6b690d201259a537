/*
 * Registers the "/care-team" route with ShellPages, naming the QML module and file behind it.
 */
#include "features/careteam/care_team_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerCareTeamPages() {
    ShellPages::add(QStringLiteral("/care-team"), QStringLiteral("Zivazivu.Features.CareTeam"),
                    QStringLiteral("CareTeamScreen.qml"));
}

} // namespace zivazivu
