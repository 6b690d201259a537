/*
 * Adds the documents screen to the shell's pages, so that the route "/documents" opens its QML
 * file.
 */
#include "features/documents/documents_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerDocumentsPages() {
    ShellPages::add(QStringLiteral("/documents"), QStringLiteral("Zivazivu.Features.Documents"),
                    QStringLiteral("DocumentsScreen.qml"));
}

} // namespace zivazivu
