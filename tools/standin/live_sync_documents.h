// The per-user change-signal document ("live_sync/{uid}": rev, client_id,
// domain) over the document database's REST shape, plus a bump for demos.
#pragma once

#include "standin/json_store.h"
#include "standin/router.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace zivazivu::standin {

class LiveSyncDocuments {
public:
    using Clock = std::function<QDateTime()>;

    LiveSyncDocuments(JsonStore& store, QString project, Clock clock);

    // GET and PATCH /v1/projects/{project}/databases/(default)/documents/live_sync/{uid}
    // and POST /_standin/live_sync/{uid}/bump.
    void addRoutes(Router& router);

private:
    void get(http::Exchange& exchange, const PathParams& params);
    void patch(http::Exchange& exchange, const PathParams& params);
    void bump(http::Exchange& exchange, const PathParams& params);

    boost::json::object& documents();
    // The stored document, created empty when the user has none.
    boost::json::object& document(const QString& uid);
    QString documentName(const QString& uid) const;
    boost::json::object render(const QString& uid, const boost::json::object& stored) const;
    // Stamps the update, and the creation of a new document.
    void touch(boost::json::object& stored);
    void requireOurDatabase(const PathParams& params) const;

    JsonStore& m_store;
    QString m_project;
    Clock m_clock;
    qint64 m_lastUpdateMicros = 0;
};

} // namespace zivazivu::standin
