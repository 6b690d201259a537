/*
 * Polls one document over HTTP and emits its changes. The first poll comes from start; each poll
 * gets a token if there is a source for one, reads the document, emits what came of it and
 * schedules the next, so the pause is counted from the end of a read. A poll can outlast its
 * listener, so it checks a shared flag after it was suspended or has emitted.
 */
#include "core/sync/document_listener.h"

#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/network/transfer.h"
#include "core/sync/document_fields.h"
#include "zivazivu_sdk/src/path_segment.h"

#include <algorithm>

namespace zivazivu {
namespace {

constexpr TransferLimits kLimits{std::chrono::seconds(30), std::chrono::seconds(30),
                                 std::chrono::seconds(30), 0};

} // namespace

DocumentListener::DocumentListener(QUrl documentUrl, std::chrono::milliseconds interval,
                                   std::function<QCoro::Task<std::optional<QString>>()> token,
                                   QObject* parent)
    : QObject(parent)
    , m_url(std::move(documentUrl))
    , m_interval(interval)
    , m_pause(interval)
    , m_token(std::move(token)) {}

DocumentListener::~DocumentListener() {
    *m_alive = false;
}

QUrl DocumentListener::documentUrl(const QString& collection, const QString& id) {
    const DeploymentSettings& settings = DeploymentSettings::instance();
    QUrl url = settings.liveSync;
    // The segments go in with a single arg call, because "%2F" inside one of them would be taken
    // for a placeholder by a chained call.
    const QString path = QStringLiteral("/v1/projects/%1/databases/(default)/documents/%2/%3")
                             .arg(sdk::pathSegment(settings.liveSyncProject),
                                  sdk::pathSegment(collection), sdk::pathSegment(id));
    QString base = url.path(QUrl::FullyEncoded);
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path, QUrl::StrictMode);
    return url;
}

void DocumentListener::start() {
    poll();
}

// With an interval of 2 s, successive misses wait 4, 8, 16, 32, 64, 128 and then 180 s. An
// interval above three minutes is its own cap, so a miss never shortens it.
void DocumentListener::scheduleNext(bool missing) {
    m_pause =
        missing ? std::min(2 * m_pause, std::max(kLongestMissingPause, m_interval)) : m_interval;
    m_next = Clock::instance().callAfter(m_pause, [this] { poll(); });
}

QCoro::Task<void> DocumentListener::poll() {
    // Nobody awaits a poll: it reports its own failures and stops quietly
    // when the listener is gone.
    const std::shared_ptr<bool> alive = m_alive;
    // The outer level is empty when the read failed, the inner one when the document does not
    // exist.
    std::optional<std::optional<boost::json::object>> data;
    QString error;
    try {
        std::optional<QString> token;
        if (m_token)
            token = co_await m_token();
        if (!*alive)
            co_return;
        Outgoing outgoing{"GET", QNetworkRequest(m_url), {}};
        if (token && !token->isEmpty())
            outgoing.request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        const HttpResponse response = co_await transfer(m_network, std::move(outgoing), kLimits);
        if (!*alive)
            co_return;
        if (response.status == 404)
            data.emplace(std::nullopt);
        else if (response.status >= 200 && response.status < 300 && response.body.is_object())
            data.emplace(plainDocumentFields(response.body.as_object()));
        else
            error =
                QStringLiteral("the document read answered with status %1").arg(response.status);
    } catch (const HttpFailure& failure) {
        error = failure.message();
    } catch (...) {
        error = errorText(std::current_exception());
    }
    if (!*alive)
        co_return;
    if (data) {
        // m_last starts out empty, so even a first 404 is emitted. A failure leaves it alone, so
        // an unchanged document is not emitted again afterwards.
        if (m_last != data) {
            m_last = data;
            Q_EMIT snapshot(*data);
        }
    } else {
        Q_EMIT failed(error);
    }
    // A slot connected to either signal may have deleted the listener.
    if (*alive)
        scheduleNext(data && !*data);
}

} // namespace zivazivu

#include "moc_document_listener.cpp"
