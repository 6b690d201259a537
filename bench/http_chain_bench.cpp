// The cost of the shared client's chain: the median latency of sequential
// 1 KB GETs through DioClient.instance against the same GETs through a bare
// QNetworkAccessManager, both to one loopback server in the same run.
//
//   zivazivu_http_chain_bench [REQUESTS]   (default 1000)
#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "http/http_server.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;

namespace {

QCoro::Task<void> bare(QNetworkAccessManager& network, QUrl url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await reply.get();
    reply->readAll();
}

QCoro::Task<void> chained() {
    co_await DioClient::instance().get(QStringLiteral("/bench"));
}

// Runs one request to its end in a local loop and gives its time in µs.
template <class Make> double timeOne(Make make) {
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    auto task = [&]() -> QCoro::Task<void> {
        co_await make();
        loop.quit();
    }();
    loop.exec();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zivazivu.*=false"));
    const int requests = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;

    const QByteArray body = '{' + QByteArray("\"data\":\"") + QByteArray(1013, 'x') + "\"}";
    http::Server server([&](http::Exchange& exchange) {
        exchange.respond(200, {{"Content-Type", "application/json"}}, body);
    });
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    DeploymentSettings settings =
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns);
    settings.appServer = server.baseUrl();
    DeploymentSettings::setInstance(settings);
    // A signed-in session, so that the chain attaches its headers.
    MacOsRestAuth::store(3600, QStringLiteral("eyJhbGciOiJub25lIn0.eyJ1c2VyX2lkIjoiYmVuY2gifQ."));

    QNetworkAccessManager network;
    const QUrl url(server.baseUrl().toString() + QStringLiteral("/bench"));
    for (int i = 0; i < 50; ++i) {
        timeOne([&] { return bare(network, url); });
        timeOne(chained);
    }
    std::vector<double> bareTimes;
    std::vector<double> chainTimes;
    // Interleaved, so that both meet the same machine load.
    for (int i = 0; i < requests; ++i) {
        bareTimes.push_back(timeOne([&] { return bare(network, url); }));
        chainTimes.push_back(timeOne(chained));
    }
    const double bareMedian = median(bareTimes);
    const double chainMedian = median(chainTimes);
    std::printf("requests       %d of %lld bytes\n", requests, static_cast<long long>(body.size()));
    std::printf("bare median    %.1f us\n", bareMedian);
    std::printf("chain median   %.1f us\n", chainMedian);
    std::printf("ratio          %.3f (goal <= 1.2)\n", chainMedian / bareMedian);
    return 0;
}
