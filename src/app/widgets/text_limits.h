// What the servers keep of a typed line (a name, a title, a place): a field
// takes no more, so that nothing is cut on the way and a pasted page does
// not tie the window up.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class TextLimits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int line READ line CONSTANT)
public:
    // The catalogue's seFieldFull names this number.
    static constexpr int kLine = 200;

    using QObject::QObject;

    static int line() { return kLine; }
};

} // namespace zivazivu
