/*
 * Decides what an Image may load for a given source. PDF sources are cleared, then checked by
 * ask() against the first-page cache; other sources are settled at once. Results pass through
 * settle(), which signals only real changes.
 */
#include "features/documents/doc_picture.h"

#include "core/url_launcher.h"
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "widgets/stored_photo_source.h"

#include <QPointer>

namespace zivazivu {

DocPicture::DocPicture(QObject* parent)
    : QObject(parent) {}

void DocPicture::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    // Marks answers still awaited for an earlier source as outdated; ask() compares this number
    // after its await.
    ++m_generation;
    Q_EMIT sourceChanged();
    const QString photos = QStringLiteral("image://%1/").arg(QLatin1String(kStoredPhotoProvider));
    if (pdfFirstPageFile(source)) {
        // Clears the old picture before asking, because ask() may settle its own result before
        // returning.
        settle(QString(), false);
        ask(source, m_generation);
    } else if (source.startsWith(photos) &&
               !UrlLauncher::isAllowed(storedPhotoAddress(source.mid(photos.size())))) {
        settle(QString(), true);
    } else {
        settle(source, false);
    }
}

QCoro::Task<void> DocPicture::ask(QString source, quint64 generation) {
    QPointer<DocPicture> self(this);
    const std::optional<QByteArray> png =
        co_await PdfFirstPageCache::instance().of(*pdfFirstPageFile(source));
    // The null check comes first, since m_generation belongs to an object that may be gone.
    if (!self || generation != m_generation)
        co_return;
    if (png)
        settle(std::move(source), false);
    else
        settle(QString(), true);
}

void DocPicture::settle(QString shown, bool missing) {
    if (shown == m_shown && missing == m_missing)
        return;
    m_shown = std::move(shown);
    m_missing = missing;
    Q_EMIT shownChanged();
}

} // namespace zivazivu
