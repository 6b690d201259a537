// The terms page: the box to tick and the acceptance sent to the server.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class TermsAcceptancePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // Today, year-month-day, for the "Last updated: " line.
    Q_PROPERTY(QString lastUpdated READ lastUpdated CONSTANT)
public:
    using Save = std::function<QCoro::Task<void>()>;

    explicit TermsAcceptancePageState(QObject* parent = nullptr);
    TermsAcceptancePageState(Save save, QObject* parent = nullptr);

    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    bool saving() const { return m_saving; }
    QString lastUpdated() const;

    Q_INVOKABLE void acceptAndContinue();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> save();

    Save m_save;
    bool m_accepted = false;
    bool m_saving = false;
};

} // namespace zivazivu
