// Text in the interface's font falling back on the Arabic script's font for
// the length of a test, as once the application has loaded that font: its
// lines stand taller than Latin ones.
#pragma once

#include <QFont>
#include <QString>

namespace zivazivu::testing {

class ArabicFallback {
public:
    ArabicFallback() {
        QFont::insertSubstitution(QStringLiteral("Inter"), QStringLiteral("Noto Sans Arabic"));
    }
    ~ArabicFallback() { QFont::removeSubstitutions(QStringLiteral("Inter")); }
    ArabicFallback(const ArabicFallback&) = delete;
    ArabicFallback& operator=(const ArabicFallback&) = delete;
};

} // namespace zivazivu::testing
