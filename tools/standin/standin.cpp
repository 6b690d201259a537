/*
 * Builds one store from the seed and any kept data, and wires six servers around it. The
 * constructor registers the routes and save hooks, start() opens the ports and then adds the
 * media, and readyLine() reports the ports. The route groups share the same store, records and
 * media by reference, so a change made through one server is seen by the others. Call start()
 * after construction and before readyLine().
 */
#include "standin/standin.h"

#include "standin/demo_documents.h"
#include "standin/demo_photos.h"
#include "standin/demo_plates.h"
#include "standin/scan_route.h"

#include "standin/care_routes.h"
#include "standin/condition_routes.h"
#include "standin/demo_photos.h"
#include "standin/emergency_card_routes.h"
#include "standin/health_routes.h"
#include "standin/home_ai_routes.h"
#include "standin/home_routes.h"
#include "standin/immunity_routes.h"
#include "standin/notice_share_routes.h"
#include "standin/nutrition_routes.h"
#include "standin/people_routes.h"
#include "standin/platform_routes.h"
#include "standin/record_routes.h"
#include "standin/seed_dates.h"
#include "standin/share_import_routes.h"
#include "standin/tracking_routes.h"
#include "standin/transcribe_route.h"
#include "standin/transparency_routes.h"

#include <stdexcept>

namespace zivazivu::standin {

namespace {
// A fixed day makes runs repeatable; without one the date is the clock's local date, which can
// differ from the UTC date around midnight.
QDate seedDay(const StandinSettings& settings, const LiveSyncDocuments::Clock& clock) {
    return settings.seedDay.isValid() ? settings.seedDay : clock().toLocalTime().date();
}

// The seed moved to today, and kept entries moved with it; on a day that
// has not yet reached the seed's hours, what they record happened by now.
JsonStore startingStore(const StandinSettings& settings, KeptStore& kept,
                        const LiveSyncDocuments::Clock& clock) {
    const QDate day = seedDay(settings, clock);
    JsonStore store = kept.restore(loadSeed(settings.seedDir, seedFiles(), day), day);
    // Runs after restore, so kept entries are adjusted too. With a fixed seed day the step is
    // skipped, and the seed's hours stay as loaded even if the clock has not reached them.
    if (!settings.seedDay.isValid()) {
        // The adjustment works on a copy of the root, from which a new store is then built.
        boost::json::value root = store.root();
        keepPastBy(root, clock());
        store = JsonStore(std::move(root.as_object()));
    }
    return store;
}
} // namespace

QStringList seedFiles() {
    // The build passes one comma-separated string. Empty parts are dropped, so "a.json,b.json,"
    // gives two names.
    return QString::fromLatin1(ZIVAZIVU_STANDIN_SEED_FILES).split(u',', Qt::SkipEmptyParts);
}

// Members are built in the order the class declares them, whatever the order written here. m_kept
// must come before m_store, which is restored from it, and m_store, m_app and m_records before the
// members that take them as arguments.
Standin::Standin(const StandinSettings& settings, LogSink log, LiveSyncDocuments::Clock clock,
                 QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_kept(settings.dataFile)
    , m_store(startingStore(settings, m_kept, clock))
    , m_app("app", log)
    , m_ai("ai", log)
    , m_platform("platform", log)
    , m_documents("documents", log)
    , m_site("site", log)
    , m_google("google", log)
    , m_records(m_store, clock)
    , m_media(m_store, m_app, m_kept.uploadsFolder())
    , m_aiRoutes(m_store, m_records, m_media, m_ai)
    , m_liveSync(m_store, settings.project, clock)
    , m_siteFonts(settings.fontsDir)
    , m_account(m_store, m_media)
    , m_deviceLogin(clock)
    , m_onboarding(m_records) {
    m_liveSync.addRoutes(m_documents.router());
    m_siteFonts.addRoutes(m_site.router());
    m_account.addRoutes(m_app.router());
    m_media.addRoutes(m_app.router());
    m_aiRoutes.addRoutes(m_ai.router());
    m_deviceLogin.addRoutes(m_app.router());
    m_onboarding.addRoutes(m_app.router());
    m_googleAuthorization.addRoutes(m_google.router());
    addPeopleRoutes(m_app.router(), m_store, m_media);
    // These routes get the time through m_records, so they follow the same clock as the other
    // record routes.
    addRecordRoutes(m_app.router(), m_store, m_media, [this] { return m_records.now(); });
    addTrackingRoutes(m_app.router(), m_records);
    addHealthRoutes(m_app.router(), m_records);
    addNutritionRoutes(m_app.router(), m_records, m_media);
    addConditionRoutes(m_app.router(), m_records);
    addImmunityRoutes(m_app.router(), m_records);
    addCareRoutes(m_app.router(), m_records);
    addHomeAiRoutes(m_app.router(), m_records);
    addHomeRoutes(m_app.router(), m_records);
    addTranscribeRoute(m_ai.router());
    addScanRoutes(m_ai.router(), m_media, m_store, m_records);
    addEmergencyCardRoutes(m_app, m_records);
    addNoticeShareRoutes(m_app.router(), m_records);
    addShareImportRoutes(m_app, m_records);
    addTransparencyRoutes(m_app.router(), m_site.router(), m_records);
    addPlatformAddressRoute(m_app.router(), m_store, m_platform);
    addPlatformRoutes(m_platform, m_store, &m_media);
    // The delay applies to all six servers, but the save hook below is set on only four: the site
    // and Google servers do not trigger a save.
    for (Frame* frame : {&m_app, &m_ai, &m_platform, &m_documents, &m_site, &m_google})
        frame->setAnswerDelay(settings.answerDelayMs);
    for (Frame* frame : {&m_app, &m_ai, &m_platform, &m_documents}) {
        frame->onWrite([this] {
            // A failed save is only logged. The change stays in the store in memory, and the
            // server goes on answering.
            try {
                m_kept.save(m_store);
            } catch (const std::runtime_error& error) {
                qWarning("zivazivu-standin: %s", error.what());
            }
        });
    }
}

Standin::~Standin() = default;

void Standin::start() {
    // Pairs each server with its configured port. Listening goes in this order and stops with an
    // exception at the first failure, before any media is restored.
    const std::pair<Frame*, quint16> frames[] = {
        {&m_app, m_settings.appPort},           {&m_ai, m_settings.aiPort},
        {&m_platform, m_settings.platformPort}, {&m_documents, m_settings.documentsPort},
        {&m_site, m_settings.sitePort},         {&m_google, m_settings.googlePort},
    };
    for (const auto& [frame, port] : frames) {
        if (!frame->listen(port))
            throw std::runtime_error(
                QStringLiteral("the %1 server cannot listen on 127.0.0.1:%2: %3")
                    .arg(QString::fromLatin1(frame->name()))
                    .arg(port)
                    .arg(frame->errorString())
                    .toStdString());
    }
    // The photos' addresses name the app server's port.
    m_media.restore();
    addDemoPhotos(m_store, m_media);
    addDemoDocuments(m_store, m_media);
    addDemoMeals(m_records, m_media);
}

QByteArray Standin::readyLine() const {
    QByteArray line = "zivazivu-standin ready";
    // The ports are read from the frames rather than the settings, where 0 stands for a port not
    // yet chosen. The order is the one start() uses.
    for (const Frame* frame : {&m_app, &m_ai, &m_platform, &m_documents, &m_site, &m_google})
        line += ' ' + frame->name() + '=' + QByteArray::number(frame->port());
    return line;
}

} // namespace zivazivu::standin

#include "moc_standin.cpp"
