#include "standin_fixture.h"

#include "standin/json_io.h"
#include "support/sync_wait.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QNetworkReply>

namespace zivazivu::testing {

// Header names match in any case and the first match wins; a missing header reads the same as an
// empty one.
QByteArray Answer::header(const QByteArray& name) const {
    for (const auto& [n, v] : headers) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

boost::json::value Answer::json() const {
    return standin::parseJson(body).value_or(nullptr);
}

QString standinSeedDir() {
    return QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR"))
        .filePath(QStringLiteral("tools/standin/seed"));
}

standin::StandinSettings StandinTest::ephemeralSettings() {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir = standinSeedDir();
    return settings;
}

// The callbacks use logLines and now, which are declared before standin and so are built before it
// and destroyed after it. The clock is read through this, so a test that changes now changes the
// server's time.
StandinTest::StandinTest()
    : standin(
          ephemeralSettings(), [this](const QByteArray& line) { logLines.append(line); },
          [this] { return now; }) {
    standin.start();
}

Answer StandinTest::call(standin::Frame& frame, const QByteArray& method,
                         const QString& pathAndQuery, const QByteArray& body) {
    return syncWait(send(QUrl(frame.baseUrl().toString() + pathAndQuery), method, body));
}

Answer StandinTest::postFile(standin::Frame& frame, const QString& path, const QByteArray& field,
                             const QByteArray& fileName, const QByteArray& mime,
                             const QByteArray& bytes,
                             const QList<std::pair<QByteArray, QByteArray>>& fields) {
    // The line break before each later boundary belongs to the delimiter, not to the bytes before
    // it. The content must not hold the boundary "--b0" on a line of its own.
    QByteArray form = "--b0\r\nContent-Disposition: form-data; name=\"" + field +
                      "\"; filename=\"" + fileName + "\"\r\nContent-Type: " + mime + "\r\n\r\n" +
                      bytes;
    for (const auto& [name, value] : fields)
        form += "\r\n--b0\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value;
    form += "\r\n--b0--\r\n";
    // The form's type replaces contentType for this one call and is put back afterwards, so later
    // calls send their usual type.
    const QByteArray type = std::exchange(contentType, "multipart/form-data; boundary=b0");
    Answer answer = call(frame, "POST", path, form);
    contentType = type;
    return answer;
}

// The arguments are taken by value because the coroutine keeps its own copies across the
// suspension.
QCoro::Task<Answer> StandinTest::send(QUrl url, QByteArray method, QByteArray body) {
    QNetworkRequest request(url);
    request.setTransferTimeout(5000);
    // The stand-in's own answers are under test, redirects included.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    if (!profile.isEmpty())
        request.setRawHeader("X-Profile-Id", profile);
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply* reply = m_client.sendCustomRequest(request, method, body);
    co_await reply;
    Answer answer;
    // Stays 0 when no HTTP answer came, for example after the timeout.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.headers = reply->rawHeaderPairs();
    answer.body = reply->readAll();
    reply->deleteLater();
    co_return answer;
}

} // namespace zivazivu::testing
