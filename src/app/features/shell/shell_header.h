// The header of one route for views other than the top bar: the last part
// of its breadcrumb as a title, and its subtitle.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ShellHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString route MEMBER m_route NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
public:
    explicit ShellHeader(QObject* parent = nullptr);

    QString title() const;
    QString subtitle() const;

Q_SIGNALS:
    void changed();

private:
    QString m_route;
};

} // namespace zivazivu
