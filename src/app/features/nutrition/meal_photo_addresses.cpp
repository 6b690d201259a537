/*
 * Caches media addresses by id and turns them into what one thumbnail shows. request() answers
 * from the cache or starts run(), whose end is announced to every thumbnail through settled();
 * each keeps only the news for its own id. Signing out empties the cache and raises the
 * generation, which cuts off lookups begun before.
 */
#include "features/nutrition/meal_photo_addresses.h"

#include "core/auth/firebase_auth_service.h"
#include "core/url_launcher.h"
#include "features/symptoms/symptom_photo_images.h"
#include "services/media_api.h"

namespace zivazivu {

MealPhotoAddresses::MealPhotoAddresses()
    : m_lookup([](qint64 id) { return MediaApi::getMedia(id); }) {
    // The addresses are the account's: the next one looks its own up.
    connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut, this,
            &MealPhotoAddresses::clear);
}

MealPhotoAddresses& MealPhotoAddresses::instance() {
    static MealPhotoAddresses addresses;
    return addresses;
}

void MealPhotoAddresses::reset(Lookup lookup) {
    m_lookup = std::move(lookup);
    clear();
}

void MealPhotoAddresses::clear() {
    m_entries.clear();
    // A lookup cannot be stopped, so run() compares the generation it started with to this one and
    // drops its answer on a difference.
    ++m_generation;
}

MealPhotoAddresses::Entry MealPhotoAddresses::request(qint64 id) {
    const auto found = m_entries.constFind(id);
    if (found != m_entries.constEnd() && found->status != Status::Failed)
        return *found;
    // The pending entry goes in before run() starts, so a second request for the id finds it and
    // starts no lookup of its own, and a result that comes at once is not overwritten.
    m_entries.insert(id, {});
    run(id, m_generation);
    // The lookup may have ended already (a failure before any wait).
    return m_entries.value(id, Entry{Status::Failed, {}});
}

QCoro::Task<void> MealPhotoAddresses::run(qint64 id, quint64 generation) {
    Entry entry{Status::Failed, {}};
    try {
        const UploadedMedia media = co_await m_lookup(id);
        entry = {Status::Found, media.url};
    } catch (...) {
    }
    if (generation != m_generation)
        co_return;
    // The cache is brought up to date before settled() goes out, so a slot that calls request()
    // sees the outcome; after a failure it starts a new lookup.
    if (entry.status == Status::Failed)
        m_entries.remove(id);
    else
        m_entries.insert(id, entry);
    Q_EMIT settled(id, entry.status == Status::Found, entry.url);
}

MealPhotoThumbState::MealPhotoThumbState(QObject* parent)
    : QObject(parent) {
    connect(&MealPhotoAddresses::instance(), &MealPhotoAddresses::settled, this,
            [this](qint64 id, bool found, const QString& url) {
                if (id == m_mediaId)
                    show({found ? MealPhotoAddresses::Status::Found
                                : MealPhotoAddresses::Status::Failed,
                          url});
            });
}

void MealPhotoThumbState::setMediaId(qint64 id) {
    if (id == m_mediaId)
        return;
    // Set before the request, because a lookup that ends at once emits settled() inside request(),
    // and the slot compares against this id.
    m_mediaId = id;
    show(MealPhotoAddresses::instance().request(id));
}

void MealPhotoThumbState::show(MealPhotoAddresses::Entry entry) {
    using Status = MealPhotoAddresses::Status;
    // An address that was found but is empty keeps the plain box, not the badge.
    if (entry.status == Status::Pending || (entry.status == Status::Found && entry.url.isEmpty())) {
        m_look = QStringLiteral("pending");
        m_source.clear();
    } else if (entry.status == Status::Found && UrlLauncher::isAllowed(QUrl(entry.url))) {
        m_look = QStringLiteral("photo");
        m_source = storedPhotoSource(entry.url);
    } else {
        m_look = QStringLiteral("badge");
        m_source.clear();
    }
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_meal_photo_addresses.cpp"
