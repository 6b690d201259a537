// A 2,000-delta answer streamed into a conversation of 200 glass bubbles, one
// delta a frame, against the same conversation drawn as plain rectangles
// receiving the same text, in one run: median and worst frame times and their
// ratios. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_chat_stream_frame_bench
#include "ai/chat/chat_message.h"
#include "ai/chat/chat_messages_model.h"
#include "ai/chat/chat_views.h"
#include "core/theme/bundled_fonts.h"
#include "frame_times.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "process_cpu.h"
#include "qml_plugins.h"
#include "scene_view.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::frameTimes;
using zivazivu::bench::median;

namespace {

constexpr int kMessages = 200;
constexpr int kDeltas = 2000;
// The glass conversation's goals: its worst frame within two 60 Hz frames,
// its median within one.
constexpr double kWorstGoalMs = 33.3;
constexpr double kMedianGoalMs = 16.7;

// A conversation on a background, following its end as it grows; %1 is
// the background, %2 the delegate.
const char* const kScene = R"(
import QtQuick
import Zivazivu.Ai

Item {
    id: root

    required property var messages

    %1

    ListView {
        id: list

        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        model: root.messages
        onContentHeightChanged: list.positionViewAtEnd()
        delegate: %2
    }
}
)";

// The chat's own bubbles on the chat's sky.
const QByteArray kGlass =
    QString::fromLatin1(kScene)
        .arg(QStringLiteral("AiGlassBackground { id: sky; anchors.fill: parent }\n"
                            "    FrostedBackdrop { id: skyFrost; anchors.fill: sky; source: sky }"),
             QStringLiteral(R"(MessageBubble {
            width: Math.min(ListView.view.width, 820)
            maxWidth: 0.78 * width
            backdrop: sky
            backdropShift: list.contentY
            frost: skyFrost
        })"))
        .toUtf8();

// The same list with each message a rounded rectangle holding its text.
const QByteArray kPlain =
    QString::fromLatin1(kScene)
        .arg(QStringLiteral(R"(Rectangle { anchors.fill: parent; color: "#1E2A78" })"),
             QStringLiteral(R"(Rectangle {
            id: bubble

            required property var view

            width: 0.78 * Math.min(ListView.view.width, 820)
            x: bubble.view.isUser ? Math.min(ListView.view.width, 820) - width : 0
            height: body.implicitHeight + 28
            radius: 22
            color: bubble.view.isUser ? "#4D6E8CFF" : "#21FFFFFF"

            Text {
                id: body

                x: 14
                y: 14
                width: parent.width - 28
                text: bubble.view.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: "#F4F5FF"
            }
        })"))
        .toUtf8();

const QStringList kWords =
    QStringLiteral("Levotiroxina se ia dimineața pe nemâncate cu un pahar de apă, "
                   "cu cel puțin 30 de minute înainte de micul dejun și de cafea; "
                   "analizele din septembrie arată TSH 2,32 în intervalul de referință")
        .split(QLatin1Char(' '));

ChatMessage message(int index) {
    ChatMessage m;
    m.role = index % 2 ? QStringLiteral("assistant") : QStringLiteral("user");
    m.createdAt = QDateTime(QDate(2026, 12, 15), QTime(10, 30)).addSecs(30 * index);
    for (int w = 0; w < 12 + (index * 7) % 40; ++w)
        m.text += kWords[(index + w) % kWords.size()] + QLatin1Char(' ');
    m.localId = quint64(index + 1);
    return m;
}

struct Frames {
    double median = 0;
    double worst = 0;
    // The process's CPU time over each frame (process_cpu.h).
    double cpuPerFrame = 0;
};

// Shows the conversation in `scene`, then streams the answer's deltas into
// its last message, one on every frame.
Frames measure(const QByteArray& scene) {
    const auto t = T();
    const QString locale = QStringLiteral("ro");
    std::vector<QVariantMap> views;
    for (int i = 0; i < kMessages; ++i)
        views.push_back(messageView(message(i), false, *t, locale));
    ChatMessage answer = message(kMessages + 1);
    answer.text.clear();
    views.push_back(messageView(answer, true, *t, locale));
    ChatMessagesModel model;
    model.replace(views);

    QQuickView view;
    if (!bench::showScene(view, scene, QStringLiteral("chat_stream_bench"), QSize(1280, 900),
                          {{QStringLiteral("messages"), QVariant::fromValue(&model)}}))
        return {-1, -1};
    // The scene's first frames (its pipelines, its glyphs) come before any
    // answer does.
    frameTimes(view, 3, [&] { view.update(); });
    int delta = 0;
    const double cpuBefore = bench::processCpuMs();
    const std::vector<double> times = frameTimes(
        view, kDeltas,
        [&] {
            answer.text += kWords[delta++ % kWords.size()] + QLatin1Char(' ');
            views.back() = messageView(answer, true, *t, locale);
            model.replace(views);
        },
        600'000);
    const double cpu = bench::processCpuMs() - cpuBefore;
    view.setContent(QUrl(), nullptr, nullptr);
    if (int(times.size()) < kDeltas)
        return {-1, -1};
    return {median(times), *std::max_element(times.begin(), times.end()), cpu / double(kDeltas)};
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    CurrentLocale::set(QLocale(QStringLiteral("ro")));
    const Frames glass = measure(kGlass);
    const Frames plain = measure(kPlain);
    if (glass.median < 0 || plain.median < 0) {
        std::fprintf(stderr, "the conversation did not show\n");
        return 1;
    }
    std::printf("chat, %d deltas into %d messages, 1280 px: glass median %.2f ms, worst %.2f ms; "
                "plain median %.2f ms, worst %.2f ms; ratios median %.2f, worst %.2f\n",
                kDeltas, kMessages, glass.median, glass.worst, plain.median, plain.worst,
                glass.median / std::max(0.001, plain.median),
                glass.worst / std::max(0.001, plain.worst));
    std::printf("CPU time of all threads per frame: glass %.2f ms, plain %.2f ms; ratio %.2f\n",
                glass.cpuPerFrame, plain.cpuPerFrame,
                glass.cpuPerFrame / std::max(0.001, plain.cpuPerFrame));
    const bool met = glass.worst <= kWorstGoalMs && glass.median <= kMedianGoalMs;
    std::printf("goal: glass worst at most %.1f ms, median at most %.1f ms: %s\n", kWorstGoalMs,
                kMedianGoalMs, met ? "met" : "missed");
    return met ? 0 : 2;
}
