// The English catalogue, which rule tests read their expected texts from.
#pragma once

#include "l10n/t.h"

#include <QLocale>

#include <memory>

namespace zivazivu::testing {

inline std::shared_ptr<const AppLocalizations> english() {
    return localizationsFor(QLocale(QStringLiteral("en")));
}

} // namespace zivazivu::testing
