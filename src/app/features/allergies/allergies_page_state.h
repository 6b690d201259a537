// The active person's allergies: listed, added by what they react to, and
// deleted. An answer to an older read never replaces a newer one.
#pragma once

#include "models/allergy_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class AllergiesPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error", "empty" or "shown".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // [{id, substance, detail}]
    Q_PROPERTY(QVariantList allergies READ allergies NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    explicit AllergiesPageState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // A blank text adds nothing.
    Q_INVOKABLE void add(const QString& substance);
    Q_INVOKABLE void remove(qint64 id);

    QString content() const;
    QVariantList allergies() const;
    bool saving() const { return m_saving; }

Q_SIGNALS:
    void changed();
    void added();

private:
    QCoro::Task<void> fetch(quint64 request);
    QCoro::Task<void> create(QString substance);
    QCoro::Task<void> drop(qint64 id);

    std::optional<std::vector<AllergyEntry>> m_entries;
    bool m_error = false;
    bool m_saving = false;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
};

} // namespace zivazivu
