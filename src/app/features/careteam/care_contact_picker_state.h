// The account's care team to choose a contact from, the active person's
// contacts first: the condition form picks a condition's doctor here.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class CareContactPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // Card views (see careContactView) with "chip": the active person's
    // first name when the contact is assigned to them, else empty.
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY changed)
    Q_PROPERTY(QVariantList preselected READ preselected NOTIFY changed)
public:
    explicit CareContactPickerState(QObject* parent = nullptr);

    Q_INVOKABLE void load();

    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    QVariantList contacts() const { return m_contacts; }
    // The active person's id, or nothing.
    QVariantList preselected() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run();

    bool m_loading = false;
    bool m_failed = false;
    QVariantList m_contacts;
};

} // namespace zivazivu
