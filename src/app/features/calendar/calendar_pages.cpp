/*
 * Registers the routes /calendar, /calendar-sync and /reminders with the shell, each tied to a QML
 * file of the one calendar module named below.
 */
#include "features/calendar/calendar_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerCalendarPages() {
    const QString module = QStringLiteral("Zivazivu.Features.Calendar");
    ShellPages::add(QStringLiteral("/calendar"), module, QStringLiteral("CalendarPage.qml"));
    ShellPages::add(QStringLiteral("/calendar-sync"), module,
                    QStringLiteral("CalendarSyncScreen.qml"));
    ShellPages::add(QStringLiteral("/reminders"), module, QStringLiteral("RemindersScreen.qml"));
}

} // namespace zivazivu
