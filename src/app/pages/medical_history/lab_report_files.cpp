/*
 * Turns the report set from QML into a list of files that the screen can show and open. Setting a
 * report clears the old files at once and starts a coroutine for the new document; a generation
 * number ties each answer to the report that asked for it.
 */
#include "pages/medical_history/lab_report_files.h"

#include "core/url_launcher.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/medical_history/lab_report_views.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

using namespace Qt::StringLiterals;

LabReportFiles::LabReportFiles(QObject* parent)
    : QObject(parent) {}

void LabReportFiles::setReport(const QVariant& report) {
    m_report = report;
    m_files.reset();
    ++m_generation;
    Q_EMIT reportChanged();
    Q_EMIT filesChanged();
    const LabReport* shown = labReportOf(report);
    if (shown && shown->document())
        resolve(*shown->document(), m_generation);
}

// The document is taken by value, so the coroutine has its own copy while it waits. If report 2 is
// set while report 1 resolves, generation 1 no longer equals 2 and the late answer is dropped.
QCoro::Task<void> LabReportFiles::resolve(MedicalDocumentEntry document, int generation) {
    QPointer<LabReportFiles> self(this);
    DocFilesResolver resolver;
    std::vector<DocFile> files = co_await resolver.filesOf(std::move(document));
    if (!self || generation != m_generation)
        co_return;
    m_files = std::move(files);
    Q_EMIT filesChanged();
}

QVariant LabReportFiles::files() const {
    if (!m_files)
        return {};
    QVariantList list;
    for (const DocFile& file : *m_files)
        list.append(QVariantMap{{u"source"_s, docFileThumbSource(file)},
                                {u"isImage"_s, file.isImage()},
                                {u"isPdf"_s, file.isPdf()}});
    return list;
}

void LabReportFiles::open(int index) const {
    if (!m_files || index < 0 || index >= int(m_files->size()))
        return;
    // StrictMode turns a malformed address into an invalid QUrl instead of repairing it.
    if (!UrlLauncher::open(QUrl((*m_files)[std::size_t(index)].url, QUrl::StrictMode)))
        AppNotice::instance().show(T()->dsNuSePoateDeschideFisierul(), AppNotice::Tone::Error);
}

} // namespace zivazivu

#include "moc_lab_report_files.cpp"
