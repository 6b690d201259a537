// The stand-in in process on free ports, seeded from the committed seed
// files, with a fixed clock and its request log captured.
#pragma once

#include "standin/standin.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QDateTime>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace zivazivu::testing {

struct Answer {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
    // The body as JSON; null when it is not JSON.
    boost::json::value json() const;
};

QString standinSeedDir();

class StandinTest : public ::testing::Test {
protected:
    StandinTest();

    static standin::StandinSettings ephemeralSettings();

    // Sends one request and waits for its whole answer.
    Answer call(standin::Frame& frame, const QByteArray& method, const QString& pathAndQuery,
                const QByteArray& body = {});
    // Posts a multipart form of one file, in the part named `field`, and
    // the plain `fields` after it.
    Answer postFile(standin::Frame& frame, const QString& path, const QByteArray& field,
                    const QByteArray& fileName, const QByteArray& mime, const QByteArray& bytes,
                    const QList<std::pair<QByteArray, QByteArray>>& fields = {});

    QDateTime now = QDateTime(QDate(2025, 3, 30), QTime(0, 59, 59), Qt::UTC);
    // Sent as "Authorization" with every call when set.
    QByteArray authorization;
    // Sent as "X-Profile-Id" with every call when set.
    QByteArray profile;
    // The type of a body sent; JSON unless set.
    QByteArray contentType = QByteArrayLiteral("application/json");
    QByteArrayList logLines;
    standin::Standin standin;

private:
    QCoro::Task<Answer> send(QUrl url, QByteArray method, QByteArray body);

    QNetworkAccessManager m_client;
};

} // namespace zivazivu::testing
