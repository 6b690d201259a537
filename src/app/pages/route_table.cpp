/*
 * Answers questions about a route name from one fixed table that pairs each name with a screen
 * and, for shell screens, a shell page. The lookups go through find(), which compares the whole
 * name exactly, so "/chat/" is unknown although "/chat" is listed. The guard decision depends on
 * the screen alone.
 */
#include "pages/route_table.h"

#include <QHash>

namespace zivazivu {
namespace {

struct Entry {
    RouteTable::Screen screen;
    QString shellRoute;
};

const QList<std::pair<QString, Entry>>& table() {
    using S = RouteTable::Screen;
    static const QList<std::pair<QString, Entry>> entries = [] {
        QList<std::pair<QString, Entry>> list{
            {QStringLiteral("/splash"), {S::Splash, {}}},
            {QStringLiteral("/login"), {S::Login, {}}},
            {QStringLiteral("/register"), {S::Register, {}}},
            {QStringLiteral("/home"), {S::Home, {}}},
            {QStringLiteral("/family"), {S::Family, {}}},
        };
        // Route on the left, shell page on the right. Several routes may share a page: "/question"
        // opens "/chat" and "/mood-history" opens "/mindfulness", so an alias takes just one more
        // row.
        const std::pair<const char*, const char*> shell[] = {
            {"/calendar", "/calendar"},
            {"/medical-history", "/medical-history"},
            {"/mood-history", "/mindfulness"},
            {"/mindfulness", "/mindfulness"},
            {"/sleep", "/sleep"},
            {"/activity", "/activity"},
            {"/activity-sleep", "/activity"},
            {"/nutrition", "/nutrition"},
            {"/immunity", "/immunity"},
            {"/devices", "/devices"},
            {"/calendar-sync", "/calendar-sync"},
            {"/reminders", "/reminders"},
            {"/connections", "/connections"},
            {"/symptoms", "/symptoms"},
            {"/reports", "/reports"},
            {"/personal-info", "/profile"},
            {"/profile", "/profile"},
            {"/bmi", "/bmi"},
            {"/vitals", "/vitals"},
            {"/chat", "/chat"},
            {"/question", "/chat"},
            {"/settings", "/settings"},
            {"/impact", "/impact"},
            {"/medications", "/medications"},
            {"/care-team", "/care-team"},
            {"/home-settings", "/home-settings"},
            {"/conditions", "/conditions"},
            {"/documents", "/documents"},
        };
        for (const auto& [route, page] : shell)
            list.append({QString::fromLatin1(route), {S::Shell, QString::fromLatin1(page)}});
        return list;
    }();
    return entries;
}

const Entry* find(const QString& route) {
    // The binding must stay a reference: the returned address then points into the static table
    // and remains valid after the loop, where a copy would leave it dangling.
    for (const auto& [name, entry] : table()) {
        if (name == route)
            return &entry;
    }
    return nullptr;
}

} // namespace

QStringList RouteTable::routes() {
    QStringList names;
    for (const auto& entry : table())
        names.append(entry.first);
    return names;
}

RouteTable::Screen RouteTable::screenOf(const QString& route) {
    const Entry* entry = find(route);
    return entry ? entry->screen : Screen::Unknown;
}

// Empty for "/home" and "/login" as well as for an unknown name; screenOf() tells these apart.
QString RouteTable::shellRouteOf(const QString& route) {
    const Entry* entry = find(route);
    return entry ? entry->shellRoute : QString();
}

// An unknown route yields false, because Screen::Unknown is not listed. A new signed-in screen has
// to be added here to be guarded.
bool RouteTable::isGuarded(const QString& route) {
    const Screen screen = screenOf(route);
    return screen == Screen::Home || screen == Screen::Family || screen == Screen::Shell;
}

} // namespace zivazivu

#include "moc_route_table.cpp"
