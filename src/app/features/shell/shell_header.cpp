#include "features/shell/shell_header.h"

#include "features/shell/shell_routes.h"
#include "l10n/current_locale.h"

namespace zivazivu {

ShellHeader::ShellHeader(QObject* parent)
    : QObject(parent) {
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &ShellHeader::changed);
}

QString ShellHeader::title() const {
    const QStringList parts = shell_routes::screenMeta(m_route).breadcrumb;
    return parts.isEmpty() ? QString() : parts.last();
}

QString ShellHeader::subtitle() const {
    return shell_routes::screenMeta(m_route).subtitle;
}

} // namespace zivazivu

#include "moc_shell_header.cpp"
