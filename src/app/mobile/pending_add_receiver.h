// Placed in a screen that owns an add sheet: reports `received` once when
// the screen's key is pending while the screen is on screen: when it is
// created as the current page, or when the shell shows it again.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PendingAddReceiver : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString key MEMBER m_key NOTIFY keyChanged)
public:
    explicit PendingAddReceiver(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void keyChanged();
    // What the writer set with the key; empty when nothing.
    void received(const QVariant& arguments);

private:
    void tryTake();

    QString m_key;
};

} // namespace zivazivu
