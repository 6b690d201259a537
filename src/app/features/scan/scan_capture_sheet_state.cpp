/*
 * Collects photos, registers their bytes with PendingPhotoImages so QML can draw them, and routes
 * them by the chosen kind: out through a signal for a symptom or a meal, through upload and scan
 * for the rest. The properties share one signal, changed(), emitted whenever something they show
 * has moved. m_busy locks the sheet while a choice is under way, while m_picking only guards the
 * gallery. The coroutines can outlive the sheet, so they test a QPointer after a co_await before
 * touching members.
 */
#include "features/scan/scan_capture_sheet_state.h"

#include "features/symptoms/symptom_photo_images.h"
#include "l10n/t.h"
#include "services/media_api.h"

#include <QPointer>

namespace zivazivu {
namespace {

using namespace Qt::StringLiterals;

const QString kFood = u"food"_s;
const QString kSymptom = u"symptom"_s;

// Reduces the picker's outcome to a payload or nothing. Whatever else the picker reports counts as
// no photo, so runAdd() ends without an error.
QCoro::Task<std::optional<PickedPayload>> pickFromGallery() {
    PickOutcome outcome = co_await MediaPicker::pickFromGallery();
    if (PickedPayload* file = std::get_if<PickedPayload>(&outcome))
        co_return std::move(*file);
    co_return std::nullopt;
}

} // namespace

ScanCaptureSheetState::Services ScanCaptureSheetState::server() {
    return {AiScanApi::quota, pickFromGallery, MediaApi::uploadBytes, AiScanApi::scan};
}

ScanCaptureSheetState::ScanCaptureSheetState(QObject* parent)
    : ScanCaptureSheetState(server(), parent) {}

ScanCaptureSheetState::ScanCaptureSheetState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

// The pictures are registered outside this object, so the keys still held are given back here.
ScanCaptureSheetState::~ScanCaptureSheetState() {
    forgetPhotos();
}

void ScanCaptureSheetState::forgetPhotos() {
    for (const Photo& photo : m_photos)
        PendingPhotoImages::drop(photo.key);
}

// Numbers are positions counted from 1 at each read: after the first of three photos is removed,
// the others show 1 and 2.
QVariantList ScanCaptureSheetState::photos() const {
    QVariantList list;
    int number = 0;
    for (const Photo& photo : m_photos)
        list.append(QVariantMap{{u"source"_s, PendingPhotoImages::source(photo.key)},
                                {u"number"_s, ++number}});
    return list;
}

QString ScanCaptureSheetState::quotaLine() const {
    if (!m_quota || !m_quota->limit)
        return {};
    if (exhausted())
        return T()->scsAiFolositToateCeleP1(QString::number(*m_quota->limit));
    return T()->scsMaiAiP1DinP2(int(*m_quota->limit), int(m_quota->remaining().value_or(0)));
}

// A symptom can be described without a photo, food needs a photo but no quota, and the other three
// need both. With one photo and an exhausted quota, only food and symptom stay enabled.
QVariantList ScanCaptureSheetState::kinds() const {
    const bool photos = !m_photos.empty();
    const bool scanning = photos && !m_busy && !exhausted();
    const auto tile = [](const QString& kind, const QString& label, bool enabled) {
        return QVariantMap{{u"kind"_s, kind}, {u"label"_s, label}, {u"enabled"_s, enabled}};
    };
    return {tile(kFood, T()->scsTipMancare(), photos && !m_busy),
            tile(kSymptom, T()->qasSimptom(), !m_busy),
            tile(u"medication"_s, T()->qasMedicament(), scanning),
            tile(u"document"_s, T()->qasDocument(), scanning),
            tile(u"unsure"_s, T()->scsTipNuStiu(), scanning)};
}

void ScanCaptureSheetState::open() {
    loadQuota();
}

QCoro::Task<void> ScanCaptureSheetState::loadQuota() {
    QPointer<ScanCaptureSheetState> self(this);
    std::optional<ScanQuota> quota;
    try {
        quota = co_await m_services.quota();
    } catch (...) {
        // A failed request leaves m_quota untouched. While there is none, nothing counts as
        // exhausted and the limit is 5 photos.
        co_return;
    }
    if (!self)
        co_return;
    m_quota = quota;
    Q_EMIT changed();
}

// m_picking keeps a second tap from opening another picker while the first is still waiting.
void ScanCaptureSheetState::add() {
    if (!canAdd() || m_picking)
        return;
    if (int(m_photos.size()) >= photoLimit()) {
        m_error = T()->scsCelMultPoze(QString::number(photoLimit()));
        Q_EMIT changed();
        return;
    }
    runAdd();
}

QCoro::Task<void> ScanCaptureSheetState::runAdd() {
    QPointer<ScanCaptureSheetState> self(this);
    m_picking = true;
    std::optional<PickedPayload> picked;
    // A picker that throws is treated like a cancelled one: nothing is added and no error is
    // shown.
    try {
        picked = co_await m_services.pick();
    } catch (...) {
    }
    if (!self)
        co_return;
    m_picking = false;
    if (!picked)
        co_return;
    if (!picked->isImage()) {
        m_error = T()->scsAlegeOImagine();
    } else if (int(m_photos.size()) < photoLimit()) {
        // The limit is tested again because the quota may have arrived while the picker was open,
        // lowering it from 5 to 3, say. The key is made before the payload is moved away, since it
        // needs the bytes.
        const QString key = PendingPhotoImages::put(picked->bytes);
        m_photos.push_back({std::move(*picked), key});
        m_error.clear();
    }
    Q_EMIT changed();
}

void ScanCaptureSheetState::remove(int index) {
    if (m_busy || index < 0 || std::size_t(index) >= m_photos.size())
        return;
    // The key goes first, because erasing the photo destroys it.
    PendingPhotoImages::drop(m_photos[std::size_t(index)].key);
    m_photos.erase(m_photos.begin() + index);
    Q_EMIT changed();
}

// Repeats the conditions of kinds(), since QML can call this whatever a tile shows. The order
// matters: a symptom leaves before the test for photos, and food before the test of the quota.
void ScanCaptureSheetState::choose(const QString& kind) {
    if (m_busy)
        return;
    if (kind == kSymptom) {
        QVariantList photos;
        for (const Photo& photo : m_photos)
            photos.append(QVariant::fromValue(photo.payload));
        Q_EMIT asSymptom(photos);
        return;
    }
    if (m_photos.empty())
        return;
    if (kind == kFood) {
        m_busy = true;
        m_chosenKind = kind;
        m_error.clear();
        Q_EMIT changed();
        Q_EMIT asMeal(QVariant::fromValue(m_photos.front().payload));
        return;
    }
    if (exhausted() || (kind != u"medication" && kind != u"document" && kind != u"unsure"))
        return;
    m_busy = true;
    m_chosenKind = kind;
    m_error.clear();
    Q_EMIT changed();
    runScan();
}

void ScanCaptureSheetState::setProgress(QString progress) {
    m_progress = std::move(progress);
    Q_EMIT changed();
}

// The kind only chose the spinning tile: the server decides what the photos show.
QCoro::Task<void> ScanCaptureSheetState::runScan() {
    QPointer<ScanCaptureSheetState> self(this);
    // A copy held by the coroutine: the loop suspends at each upload, and its references must stay
    // valid even if the sheet is gone.
    const std::vector<PickedPayload> photos = [this] {
        std::vector<PickedPayload> list;
        for (const Photo& photo : m_photos)
            list.push_back(photo.payload);
        return list;
    }();
    std::optional<ScanExtraction> extraction;
    QString failure;
    try {
        std::vector<qint64> ids;
        // One upload at a time keeps the ids in photo order and lets the progress count 1 of 3, 2
        // of 3. A failed upload leaves the loop, so no scan is asked for.
        for (std::size_t i = 0; i < photos.size(); ++i) {
            setProgress(
                T()->scsSeIncarcaPozaP1Din(QString::number(i + 1), QString::number(photos.size())));
            const PickedPayload& photo = photos[i];
            const UploadedMedia media =
                co_await m_services.upload(photo.bytes, photo.name, photo.mimeType, u"scan"_s);
            if (!self)
                co_return;
            ids.push_back(media.id);
        }
        setProgress(T()->scsSeCitescProdusele());
        extraction = co_await m_services.scan(std::move(ids), std::nullopt);
    } catch (const ScanQuotaException& quota) {
        failure = quota.message();
    } catch (...) {
        failure = T()->scsScanareaNuAReusitIncearca();
    }
    if (!self)
        co_return;
    // The sheet is idle again before scanned() goes out. The photos stay in place, so after a
    // failure the user can choose a kind again without picking them anew.
    m_busy = false;
    m_chosenKind.clear();
    m_progress.clear();
    m_error = failure;
    Q_EMIT changed();
    if (extraction)
        Q_EMIT scanned(QVariant::fromValue(*extraction));
}

} // namespace zivazivu

#include "moc_scan_capture_sheet_state.cpp"
