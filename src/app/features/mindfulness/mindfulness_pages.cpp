#include "features/mindfulness/mindfulness_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerMindfulnessPages() {
    ShellPages::add(QStringLiteral("/mindfulness"), QStringLiteral("Zivazivu.Features.Mindfulness"),
                    QStringLiteral("MindfulnessScreen.qml"));
}

} // namespace zivazivu
