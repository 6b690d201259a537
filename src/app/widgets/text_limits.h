// What the servers keep of a typed line (a name, a title, a place) and of a
// note or a description: a field takes no more, so that nothing is cut on
// the way and a pasted book does not tie the window up.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class TextLimits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int line READ line CONSTANT)
    Q_PROPERTY(int note READ note CONSTANT)
public:
    // The catalogue's seFieldFull names this number.
    static constexpr int kLine = 200;
    // The catalogue's seNoteFull names this number.
    static constexpr int kNote = 2000;

    using QObject::QObject;

    static int line() { return kLine; }
    static int note() { return kNote; }
};

} // namespace zivazivu
