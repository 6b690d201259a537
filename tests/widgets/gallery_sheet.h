// One sheet of the gallery in a real window: shown from the test's
// resources with its initial properties, its animations stopped at a fixed
// phase, then compared with its kept picture. Its photos come from the
// pending-photo provider.
#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

namespace zivazivu::testing {

// Compares the sheet qrc:/gallery/<page>.qml with
// tests/widgets/reference/<name>.png; every line the engine or the app logs
// fails the test unless `expected` accepts it.
void expectSheetLooksLikeReference(const QString& page, const QVariantMap& properties,
                                   const QString& name,
                                   const std::function<bool(const QString&)>& expected = {});

} // namespace zivazivu::testing
