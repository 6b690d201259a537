// The record page's doctors section: the care contacts assigned to the
// active person. An answer to an older load never replaces a newer one.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class MyDoctorsSectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "error", "loading", "empty" or "contacts".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // Card views (see careContactView), in the server's order.
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY changed)
    // The number shown beside the title; empty while loading or when none.
    Q_PROPERTY(QString count READ count NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QVariantList preselected READ preselected NOTIFY changed)
public:
    explicit MyDoctorsSectionState(QObject* parent = nullptr);

    Q_INVOKABLE void load();

    QString content() const;
    QVariantList contacts() const { return m_contacts.value_or(QVariantList()); }
    QString count() const;
    QString emptyText() const;
    QVariantList preselected() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch(quint64 request);

    std::optional<QVariantList> m_contacts;
    bool m_error = false;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
};

} // namespace zivazivu
