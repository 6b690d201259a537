// A call over a method channel whose handler replies at once, the common case
// of the host's channels. The call's task completes before invokeMethod
// returns, so no event loop runs; the benchmark fails if it ever does not.
#include "core/method_channel.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using zivazivu::MethodCall;
using zivazivu::MethodChannel;
using zivazivu::MethodMessenger;
using zivazivu::MethodResult;

// The reply of one call, or none when the call's task is still pending.
std::optional<QVariant> roundTrip(MethodChannel& channel, const QVariant& arguments) {
    auto call = channel.invokeMethod(QStringLiteral("setValue"), arguments);
    if (!call.isReady())
        return std::nullopt;
    std::optional<QVariant> reply;
    call.then([&reply](QVariant value) { reply = std::move(value); });
    return reply;
}

void BM_MethodChannelRoundTrip(benchmark::State& state) {
    MethodMessenger messenger;
    MethodChannel channel(QStringLiteral("zivazivu/preferences"), messenger);
    channel.setMethodCallHandler([](const MethodCall& call, const MethodResult::Reply& reply) {
        reply(MethodResult::success(call.arguments));
    });
    const QVariant arguments = QVariantMap{
        {QStringLiteral("key"), QStringLiteral("profile.active")},
        {QStringLiteral("value"), QStringLiteral("a3f1c9e2-5b7d-4e08-9c61-2d4f8b0e7a15")},
    };
    if (roundTrip(channel, arguments) != arguments) {
        state.SkipWithError("the handler's reply did not arrive synchronously");
        return;
    }
    for (auto _ : state) {
        auto reply = roundTrip(channel, arguments);
        if (!reply) {
            state.SkipWithError("the handler's reply did not arrive synchronously");
            break;
        }
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_MethodChannelRoundTrip);

} // namespace
