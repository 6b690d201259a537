// The choices the shared elements take.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

namespace KitButtonVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Primary, Secondary, Text, Disabled };
Q_ENUM_NS(Value)
} // namespace KitButtonVariant

namespace KitPillState {
Q_NAMESPACE
QML_ELEMENT
enum Value { Normal, Selected, Unavailable };
Q_ENUM_NS(Value)
} // namespace KitPillState

// Only Violet is in use; the first value gives the blue accent, every later
// one the pink.
namespace FolderPalette {
Q_NAMESPACE
QML_ELEMENT
enum Value { Blue, Violet };
Q_ENUM_NS(Value)
} // namespace FolderPalette

} // namespace zivazivu
