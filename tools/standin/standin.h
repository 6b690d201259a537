// The six stand-in servers in one process, over one seeded store.
#pragma once

#include "standin/account_routes.h"
#include "standin/ai_routes.h"
#include "standin/device_login_routes.h"
#include "standin/frame.h"
#include "standin/google_authorization.h"
#include "standin/json_store.h"
#include "standin/kept_store.h"
#include "standin/live_sync_documents.h"
#include "standin/media_library.h"
#include "standin/onboarding_routes.h"
#include "standin/person_records.h"
#include "standin/site_fonts.h"
#include "standin/standin_settings.h"

#include <QObject>

#include <memory>

namespace zivazivu::standin {

class Standin : public QObject {
    Q_OBJECT
public:
    // Loads the seed moved to the settings' day (else the clock's local
    // day), or the kept store; throws std::runtime_error when it cannot.
    Standin(const StandinSettings& settings, LogSink log, LiveSyncDocuments::Clock clock,
            QObject* parent = nullptr);
    ~Standin() override;

    // Listens on the configured ports; throws std::runtime_error naming the
    // server that could not.
    void start();

    Frame& app() { return m_app; }
    Frame& ai() { return m_ai; }
    Frame& platform() { return m_platform; }
    Frame& documents() { return m_documents; }
    Frame& site() { return m_site; }
    Frame& google() { return m_google; }
    JsonStore& store() { return m_store; }

    // "zivazivu-standin ready app=<port> ai=<port> platform=<port> documents=<port>
    // site=<port> google=<port>"
    QByteArray readyLine() const;

private:
    StandinSettings m_settings;
    KeptStore m_kept;
    JsonStore m_store;
    Frame m_app;
    Frame m_ai;
    Frame m_platform;
    Frame m_documents;
    Frame m_site;
    Frame m_google;
    PersonRecords m_records;
    MediaLibrary m_media;
    AiRoutes m_aiRoutes;
    LiveSyncDocuments m_liveSync;
    SiteFonts m_siteFonts;
    AccountRoutes m_account;
    DeviceLoginRoutes m_deviceLogin;
    OnboardingRoutes m_onboarding;
    GoogleAuthorization m_googleAuthorization;
};

// The seed files the store loads, as the build lists them.
QStringList seedFiles();

} // namespace zivazivu::standin
