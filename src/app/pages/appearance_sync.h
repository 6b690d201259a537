// Tells the host the theme mode whenever it changes, so that the window's
// appearance and its backdrop follow the application's theme.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class AppearanceSync : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
public:
    using QObject::QObject;

    QString mode() const { return m_mode; }
    void setMode(const QString& mode);

Q_SIGNALS:
    void modeChanged();

private:
    QString m_mode;
};

} // namespace zivazivu
