// The pages of a lab report's document for its screen: resolved once per
// report, each opened only through the application's URL launcher.
#pragma once

#include "features/documents/doc_files.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class LabReportFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant report READ report WRITE setReport NOTIFY reportChanged)
    // [{source, isImage, isPdf}] once resolved; null for a report without a
    // document, while resolving, and when resolving failed.
    Q_PROPERTY(QVariant files READ files NOTIFY filesChanged)
public:
    explicit LabReportFiles(QObject* parent = nullptr);

    // A refused or unopenable address says so in the snack bar.
    Q_INVOKABLE void open(int index) const;

    QVariant report() const { return m_report; }
    void setReport(const QVariant& report);
    QVariant files() const;

Q_SIGNALS:
    void reportChanged();
    void filesChanged();

private:
    QCoro::Task<void> resolve(MedicalDocumentEntry document, int generation);

    QVariant m_report;
    std::optional<std::vector<DocFile>> m_files;
    int m_generation = 0;
};

} // namespace zivazivu
