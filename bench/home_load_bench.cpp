// The home page's load as a user meets it, against a far server whose every
// answer waits 150 ms: (a) from the page's creation to its first frame, the
// outline of its cards, against a bare page's first frame in the same run;
// (b) from the answer of its last load to the frame that shows every card
// made and out of loading. Both in frames of 16.7 ms; the goals are at most
// 2 frames more than the bare page and at most 3. (c) from the documents'
// answer to their attachments counted, at most 1 s. The program ends with 2
// when a goal is missed. The stand-in, serving on its own thread, gives the
// account holder 200 attachments, which the page counts as soon as the
// documents have arrived. Run under Xvfb with OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_home_load_bench [RUNS]
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "fresh_preferences.h"

#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/theme/bundled_fonts.h"
#include "pages/home_content_page_state.h"
#include "qml_plugins.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;

namespace {

constexpr int kAttachments = 200;
constexpr int kTimeoutMs = 60'000;
constexpr std::int64_t kFirstAdded = 9000;
// A far server: every answer waits this long.
constexpr int kAnswerDelayMs = 150;
constexpr double kFrameMs = 1000.0 / 60;

const QByteArray kPage = R"(
import QtQuick
import Zivazivu.Pages
HomeContentPage {}
)";

const QByteArray kBarePage = R"(
import QtQuick
Item {}
)";

boost::json::array& documentsOfHolder(standin::JsonStore& store) {
    return store["record"].as_object()["101"].as_object()["documents"].as_array();
}

int attachmentCount(standin::JsonStore& store) {
    std::set<std::int64_t> ids;
    for (const boost::json::value& document : documentsOfHolder(store))
        if (const boost::json::value* files = document.as_object().if_contains("attachments"))
            for (const boost::json::value& id : files->as_array())
                ids.insert(id.as_int64());
    return int(ids.size());
}

// Weekly documents of two files each, lab results and scans in turn, until
// the holder's attachments reach `kAttachments`; the stand-in draws their
// files when it starts.
void addDocuments(standin::JsonStore& store) {
    boost::json::array& documents = documentsOfHolder(store);
    const QDate today = QDate::currentDate();
    int missing = kAttachments - attachmentCount(store);
    for (std::int64_t id = kFirstAdded; missing > 0; ++id) {
        const bool scan = id % 2 != 0;
        const int files = std::min(missing, 2);
        boost::json::array attachments;
        for (int file = 0; file < files; ++file)
            attachments.push_back(0); // no such media: the stand-in makes the file
        const QDate date = today.addDays(-7 * (id - kFirstAdded + 1));
        documents.push_back(boost::json::object{
            {"id", id},
            {"title", scan ? "Ecografie de control" : "Buletin de analize"},
            {"document_type", scan ? "scan" : "lab_result"},
            {"document_date", date.toString(Qt::ISODate).toStdString()},
            {"note", nullptr},
            {"issuer", "Laborator Analize Carpați"},
            {"summary", "Valori în limite normale."},
            {"attachments", std::move(attachments)},
            {"created_at", date.toString(Qt::ISODate).toStdString() + "T15:00:00.000000"},
            {"user_name", "Ana Popescu"},
            {"user_email", "demo@zivazivu.test"},
            {"files", boost::json::array()},
            {"condition_ids", boost::json::array()}});
        missing -= files;
    }
}

// The stand-in also draws files for seeded documents that named none; the
// documents added here give up as many as that comes to.
void trimAttachments(standin::JsonStore& store) {
    int surplus = attachmentCount(store) - kAttachments;
    boost::json::array& documents = documentsOfHolder(store);
    for (auto document = documents.rbegin(); surplus > 0 && document != documents.rend();
         ++document) {
        if (document->as_object().at("id").as_int64() < kFirstAdded)
            break;
        boost::json::array& files = document->as_object()["attachments"].as_array();
        for (; surplus > 0 && !files.empty(); --surplus)
            files.pop_back();
    }
}

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Makes the page as the shell's loader does: sized before its bindings run.
QQuickItem* createPage(QQuickView& view, QQmlComponent& component) {
    auto* page = qobject_cast<QQuickItem*>(component.beginCreate(view.engine()->rootContext()));
    page->setSize(view.rootObject()->size());
    page->setParentItem(view.rootObject());
    component.completeCreate();
    return page;
}

void destroy(QQuickItem* page) {
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Milliseconds from the creation of a bare page to its first frame.
double bareFirstFrame(QQuickView& view, QQmlComponent& bare) {
    const Clock::time_point created = Clock::now();
    QQuickItem* page = createPage(view, bare);
    double shown = 0;
    const auto frames = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (shown == 0)
            shown = msBetween(created, Clock::now());
    });
    view.update();
    bench::runUntil([&] { return shown != 0; }, kTimeoutMs);
    QObject::disconnect(frames);
    destroy(page);
    return shown;
}

// Whether a log line is one of the page's own loads, not a lookup of a
// document's file for the attachment counts.
bool isLoad(const QByteArray& line) {
    return !line.contains(" /media/");
}

struct PageTimes {
    double firstFrame = 0; // from the page's creation, its outline shown
    double cards = 0;      // from the last load's answer to the frame showing every card
    double breakdown = 0;  // from the page's creation to every attachment counted
    double caption = 0;    // from the documents' answer to every attachment counted
};

// Creates the page, waits for its last card out of loading and for the
// attachment counts, and destroys it again.
bool measurePage(QQuickView& view, QQmlComponent& component, bench::DemoStandin& standin,
                 int attachments, PageTimes& times) {
    standin.takeAnswers();
    const Clock::time_point created = Clock::now();
    QQuickItem* page = createPage(view, component);
    auto* state = page->findChild<HomeContentPageState*>();
    bool layoutEnded = false;
    std::optional<Clock::time_point> lastAnswer;
    std::optional<Clock::time_point> documentsIn;
    const auto check = [&] {
        if (!documentsIn && state->documents().has_value())
            documentsIn = Clock::now();
        if (!lastAnswer && layoutEnded && !state->loading() &&
            page->property("cardsMade").toBool()) {
            for (const bench::DemoStandin::Answer& answer : standin.takeAnswers())
                if (isLoad(answer.line))
                    lastAnswer = std::max(lastAnswer.value_or(answer.at), answer.at);
            if (!lastAnswer)
                lastAnswer = created;
            view.update();
        }
        if (times.breakdown == 0 && state->pdfCount() + state->photoCount() == attachments) {
            times.breakdown = msBetween(created, Clock::now());
            times.caption = msBetween(documentsIn.value_or(created), Clock::now());
        }
    };
    QObject::connect(state, &HomeContentPageState::layoutLoadEnded, [&] {
        layoutEnded = true;
        check();
    });
    QObject::connect(state, &HomeContentPageState::changed, check);
    const auto frames = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (times.firstFrame == 0)
            times.firstFrame = msBetween(created, Clock::now());
        else if (lastAnswer && times.cards == 0)
            times.cards = msBetween(*lastAnswer, Clock::now());
    });
    view.update();
    const bool done = bench::runUntil(
        [&] {
            // The cards are made after the first frame, which on a slow
            // machine can come after the last answer.
            if (!lastAnswer)
                check();
            return times.cards != 0 && times.breakdown != 0;
        },
        kTimeoutMs);
    QObject::disconnect(frames);
    destroy(page);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    // The page keeps what it showed once (the shared person's notice) in
    // the preferences.
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    // The maker's app server answers over https, where the client and it
    // agree on HTTP/2; the stand-in speaks it from the first byte.
    // ZIVAZIVU_APP_SERVER_H2C=0 measures the page over HTTP/1.1.
    DeploymentSettings deployment = DeploymentSettings::instance();
    deployment.appServerH2c = qgetenv("ZIVAZIVU_APP_SERVER_H2C") != "0";
    DeploymentSettings::setInstance(deployment);
    // The servers answer on their own thread, as the application's servers
    // answer in their own processes, so that no answer waits on the page.
    bench::DemoStandin standin(addDocuments, bench::DemoStandin::Serving::OnOwnThread,
                               kAnswerDelayMs);
    int attachments = 0;
    standin.withStore([&](standin::JsonStore& store) {
        trimAttachments(store);
        attachments = attachmentCount(store);
    });

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 1000);
    QQmlComponent root(view.engine());
    root.setData("import QtQuick\nItem {}", QUrl(QStringLiteral("qrc:/home_load_root.qml")));
    view.setContent(QUrl(), &root, root.create());
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QQmlComponent bare(view.engine());
    bare.setData(kBarePage, QUrl(QStringLiteral("qrc:/home_load_bare.qml")));
    QQmlComponent component(view.engine());
    component.setData(kPage, QUrl(QStringLiteral("qrc:/home_load_bench.qml")));
    if (component.isError() || bare.isError()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(component.errorString()),
                     qPrintable(bare.errorString()));
        return 1;
    }

    // A first page warms the caches and connections.
    PageTimes warm;
    if (!measurePage(view, component, standin, attachments, warm)) {
        std::fprintf(stderr, "the page did not finish loading\n");
        return 1;
    }

    std::vector<double> bareFrames, firstFrames, cards, breakdowns, captions;
    for (int i = 0; i < runs; ++i) {
        bareFrames.push_back(bareFirstFrame(view, bare));
        PageTimes times;
        if (!measurePage(view, component, standin, attachments, times)) {
            std::fprintf(stderr, "the page did not finish loading\n");
            return 1;
        }
        firstFrames.push_back(times.firstFrame);
        cards.push_back(times.cards);
        breakdowns.push_back(times.breakdown);
        captions.push_back(times.caption);
    }

    const double extra = (median(firstFrames) - median(bareFrames)) / kFrameMs;
    const double after = median(cards) / kFrameMs;
    std::printf("home page, 1280 px, every answer %d ms late, %d attachments, over %s, %d runs "
                "(medians):\n",
                kAnswerDelayMs, attachments,
                DioClient::instance().multiplexes() ? "HTTP/2" : "HTTP/1.1", runs);
    std::printf("  (a) first frame, the cards' outline shown: %.2f ms; a bare page's: %.2f ms; "
                "%.2f frames more (goal: at most 2)\n",
                median(firstFrames), median(bareFrames), extra);
    std::printf("  (b) from the last load's answer to the frame showing every card: %.2f ms, "
                "%.2f frames (goal: at most 3)\n",
                median(cards), after);
    std::printf("  every attachment counted %.2f ms after the page's creation\n",
                median(breakdowns));
    std::printf("  (c) from the documents' answer to the counted caption: %.2f ms (goal: at most "
                "1000)\n",
                median(captions));
    view.setContent(QUrl(), nullptr, nullptr);
    return extra <= 2 && after <= 3 && median(captions) <= 1000 ? 0 : 2;
}
