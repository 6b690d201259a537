// The shell's pages: the routes of its page table in order, the aliases
// applied before a look-up, the routes a live change keeps or leaves alone,
// and each route's header (breadcrumb after the product name, subtitle).
#pragma once

#include <QString>
#include <QStringList>

namespace zivazivu::shell_routes {

inline const QString kHome = QStringLiteral("/home");
inline const QString kChat = QStringLiteral("/chat");
inline const QString kConditions = QStringLiteral("/conditions");
inline const QString kSettings = QStringLiteral("/settings");

// The 25 routes in table order: the order of pre-warming and of the stack.
const QStringList& pageTable();
int indexOf(const QString& route);
bool contains(const QString& route);
// The route an alias stands for; any other text unchanged.
QString resolveAlias(const QString& route);
// Kept on a live change: "/chat", "/settings", "/profile".
bool keptOnLiveChange(const QString& route);
// Never recreated by a live change: the kept ones and "/conditions".
bool neverRefreshed(const QString& route);

// The page a route is reached from and goes back to: "/settings" for the
// pages of the settings page, none for the others.
QString parentOf(const QString& route);

struct ScreenMeta {
    QStringList breadcrumb;
    QString subtitle;
};
// In the current language; "/home"'s header for a route without one.
ScreenMeta screenMeta(const QString& route);

} // namespace zivazivu::shell_routes
