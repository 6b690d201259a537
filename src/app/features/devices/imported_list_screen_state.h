// The imported-data list of one group: its records and day aggregates of the
// last 30 days, loaded once. A failed load lists nothing.
#pragma once

#include "features/devices/imported_data.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ImportedListScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A group key ("heart"); set before load.
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // Rows of "name" and "value": the records as received, each with its
    // start; the aggregates newest first, each with its day.
    Q_PROPERTY(QVariantList records READ records NOTIFY changed)
    Q_PROPERTY(QVariantList aggregates READ aggregates NOTIFY changed)

public:
    using Loader = std::function<QCoro::Task<ImportedData>(HealthGroup, QDateTime now)>;

    explicit ImportedListScreenState(QObject* parent = nullptr);
    ImportedListScreenState(Loader loader, QObject* parent = nullptr);

    QString group() const { return m_group; }
    void setGroup(const QString& group);
    QString title() const;
    bool loaded() const { return m_data.has_value(); }
    bool empty() const;
    QVariantList records() const;
    QVariantList aggregates() const;

    // Only the first call loads.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run(HealthGroup group);

    Loader m_loader;
    QString m_group;
    std::optional<ImportedData> m_data;
    bool m_started = false;
};

} // namespace zivazivu
