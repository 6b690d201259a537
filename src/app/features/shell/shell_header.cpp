/*
 * Turns a route into the title and subtitle of its page by asking screenMeta afresh on each call,
 * so a language change needs no more than the changed signal to renew both.
 */
#include "features/shell/shell_header.h"

#include "features/shell/shell_routes.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

namespace zivazivu {

ShellHeader::ShellHeader(QObject* parent)
    : QObject(parent) {
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &ShellHeader::changed);
}

QString ShellHeader::title() const {
    // The assistant's page has no header of its own.
    if (m_route == shell_routes::kChat)
        return T()->dsAsistent();
    // "/devices" has two parts, the settings page's name and its own, and only the second becomes
    // the title.
    const QStringList parts = shell_routes::screenMeta(m_route).breadcrumb;
    return parts.isEmpty() ? QString() : parts.last();
}

QString ShellHeader::subtitle() const {
    if (m_route == shell_routes::kChat)
        return {};
    return shell_routes::screenMeta(m_route).subtitle;
}

} // namespace zivazivu

#include "moc_shell_header.cpp"
