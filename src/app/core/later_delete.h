// A deleter for owning pointers to objects whose own signals may still be on
// the stack when they are let go: they are deleted later, never at once.
#pragma once

#include <QObject>

namespace zivazivu {

struct LaterDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace zivazivu
