// Opens a cited source outside the application, through the launcher and
// only for an address it allows.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class CitationOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // False, and the user told, when the address is refused or could not be
    // opened.
    Q_INVOKABLE static bool open(const QString& url);
};

} // namespace zivazivu
