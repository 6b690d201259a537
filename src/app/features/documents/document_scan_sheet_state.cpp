/*
 * Holds scan pages as a list model and hands them out as picked files in their final order. Pages
 * come in through pick, which start and addFromGallery share, and each gets an id that stays the
 * same when rows move. A rotation is only counted while the sheet is open; the picture itself is
 * decoded and encoded again in pages(). Each change to the rows is wrapped in the model's begin
 * and end calls, which views need to stay in step.
 */
#include "features/documents/document_scan_sheet_state.h"

#include "core/photo_formats.h"
#include "integrations/media_picker.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTransform>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

// Only a photo's bytes are shown: the view would read any other format with
// whichever decoder claims it.
QUrl dataUrlOf(const PickedPayload& page) {
    // An empty URL leaves the row without a thumbnail; the page itself stays in the list.
    if (photoFormatOf(page.bytes).isEmpty())
        return {};
    return QUrl(u"data:"_s + page.mimeType + u";base64,"_s +
                QString::fromLatin1(page.bytes.toBase64()));
}

// The picture as the thumbnail shows it; bytes that do not decode stay as
// they are, for the PDF writer to refuse.
PickedPayload turned(const PickedPayload& page, int turns) {
    // An untouched page is returned byte for byte, which avoids a second lossy JPEG encoding.
    if (turns == 0)
        return page;
    QBuffer buffer;
    buffer.setData(page.bytes);
    QImageReader reader(&buffer);
    // Must come before read, so that the reader is limited to photo formats when it picks a
    // decoder.
    limitToPhotoFormats(reader);
    // Applies the orientation stored in the photo. Without it, the turns would be counted from the
    // raw pixels instead of the upright picture.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return page;
    const bool png = page.mimeType == u"image/png";
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // Positive angles turn clockwise in Qt, so the minus makes it anticlockwise: 1 turn is -90
    // degrees, 3 turns are -270. PNG stays PNG, and everything else is written as JPEG.
    image.transformed(QTransform().rotate(-90 * turns)).save(&out, png ? "PNG" : "JPEG", 92);
    // The extension has to match the new encoding: "page.1.webp" becomes "page.1.jpg", as only the
    // last suffix is cut.
    const QString name = QFileInfo(page.name).completeBaseName() + (png ? u".png"_s : u".jpg"_s);
    return {bytes, name, png ? u"image/png"_s : u"image/jpeg"_s};
}

} // namespace

DocumentScanSheetState::DocumentScanSheetState(QObject* parent)
    : DocumentScanSheetState(MediaPicker::pickImagesFromGallery, parent) {}

DocumentScanSheetState::DocumentScanSheetState(Pick pick, QObject* parent)
    : QAbstractListModel(parent)
    , m_pick(std::move(pick)) {}

int DocumentScanSheetState::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which is a row, has no children.
    return parent.isValid() ? 0 : count();
}

QVariant DocumentScanSheetState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const Page& page = m_pages.at(index.row());
    switch (role) {
    case PageIdRole:
        return page.id;
    case SourceRole:
        return page.source;
    case TurnsRole:
        return page.turns;
    default:
        return {};
    }
}

QHash<int, QByteArray> DocumentScanSheetState::roleNames() const {
    return {{PageIdRole, "pageId"}, {SourceRole, "source"}, {TurnsRole, "turns"}};
}

// Ignored while a picker is open, since the pages picked there would land in a list that was just
// cleared.
void DocumentScanSheetState::start() {
    if (m_busy)
        return;
    if (!m_pages.isEmpty()) {
        beginResetModel();
        m_pages.clear();
        endResetModel();
        Q_EMIT countChanged();
    }
    // True lets an empty pick dismiss the sheet; addFromGallery passes false, so there it changes
    // nothing.
    pick(true);
}

void DocumentScanSheetState::addFromGallery() {
    if (!m_busy)
        pick(false);
}

QCoro::Task<void> DocumentScanSheetState::pick(bool closeOnNothing) {
    QPointer<DocumentScanSheetState> self(this);
    setBusy(true);
    const QList<PickedPayload> picked = co_await m_pick();
    // The sheet may be destroyed while the picker is open; no member may be touched after that.
    if (!self)
        co_return;
    setBusy(false);
    if (!picked.isEmpty()) {
        // The last row is inclusive: with 2 pages present and 3 picked, rows 2 to 4 are inserted.
        beginInsertRows({}, count(), count() + int(picked.size()) - 1);
        for (const PickedPayload& page : picked)
            m_pages.append({m_nextId++, page, dataUrlOf(page), 0});
        endInsertRows();
        Q_EMIT countChanged();
    } else if (closeOnNothing && m_pages.isEmpty()) {
        Q_EMIT dismissed();
    }
}

void DocumentScanSheetState::remove(int position) {
    if (position < 0 || position >= count())
        return;
    beginRemoveRows({}, position, position);
    m_pages.removeAt(position);
    endRemoveRows();
    Q_EMIT countChanged();
}

void DocumentScanSheetState::move(int position, int step) {
    const int target = position + step;
    // Moving a row onto itself is refused too, as beginMoveRows doesn't allow it.
    if (position < 0 || position >= count() || target < 0 || target >= count() || step == 0)
        return;
    // The model's rule: a row moved later goes before the row after its target.
    beginMoveRows({}, position, position, {}, target > position ? target + 1 : target);
    m_pages.move(position, target);
    endMoveRows();
}

void DocumentScanSheetState::rotate(int position) {
    if (position < 0 || position >= count())
        return;
    Page& page = m_pages[position];
    // Wraps after a full circle: 3 turns and one more give 0, and pages() then returns the
    // original bytes.
    page.turns = (page.turns + 1) % 4;
    const QModelIndex at = index(position);
    // Only the turns role is announced, so the view has no reason to load the thumbnail again.
    Q_EMIT dataChanged(at, at, {TurnsRole});
}

void DocumentScanSheetState::finish() {
    if (!m_pages.isEmpty())
        Q_EMIT finished();
}

// Decodes and encodes every turned page on each call, so call it once when the pages are needed,
// not from a binding.
QList<PickedPayload> DocumentScanSheetState::pages() const {
    QList<PickedPayload> out;
    for (const Page& page : m_pages)
        out.append(turned(page.payload, page.turns));
    return out;
}

void DocumentScanSheetState::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace zivazivu

#include "moc_document_scan_sheet_state.cpp"
