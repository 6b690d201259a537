// The home page's load: from the page's creation to the frame that shows
// its last card out of loading, against the slowest of its nine requests
// made alone, interleaved in one run, as a ratio. The stand-in, serving on
// its own thread, gives the account holder 200 attachments, so the page also
// looks up 200 media records once its lists have arrived. Run under Xvfb with
// OpenGL:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_home_load_bench [RUNS]
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "fresh_preferences.h"

#include "core/theme/bundled_fonts.h"
#include "pages/home_content_page_state.h"
#include "qml_plugins.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;

namespace {

constexpr int kAttachments = 200;
constexpr int kTimeoutMs = 60'000;
constexpr std::int64_t kFirstAdded = 9000;

const QByteArray kPage = R"(
import QtQuick
import Zivazivu.Pages
HomeContentPage {}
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

struct PageTimes {
    double loads = 0;     // the last of the nine loads applied
    double frame = 0;     // the next frame, which shows it
    double breakdown = 0; // every attachment counted
};

// Creates the page under `parent`, waits for its last card out of loading
// and for the attachment counts, and destroys it again.
bool measurePage(QQuickView& view, QQmlComponent& component, int attachments, PageTimes& times) {
    QElapsedTimer clock;
    clock.start();
    auto* page = qobject_cast<QQuickItem*>(component.beginCreate(view.engine()->rootContext()));
    // As the shell's loader makes its page: sized before its bindings run.
    page->setSize(view.rootObject()->size());
    page->setParentItem(view.rootObject());
    component.completeCreate();
    auto* state = page->findChild<HomeContentPageState*>();
    bool layoutEnded = false;
    const auto check = [&] {
        if (times.loads == 0 && layoutEnded && !state->loading()) {
            times.loads = double(clock.nsecsElapsed()) / 1e6;
            view.update();
        }
        if (times.breakdown == 0 && state->pdfCount() + state->photoCount() == attachments)
            times.breakdown = double(clock.nsecsElapsed()) / 1e6;
    };
    QObject::connect(state, &HomeContentPageState::layoutLoadEnded, [&] {
        layoutEnded = true;
        check();
    });
    QObject::connect(state, &HomeContentPageState::changed, check);
    const auto frames = QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        if (times.loads != 0 && times.frame == 0)
            times.frame = double(clock.nsecsElapsed()) / 1e6;
    });
    const bool done =
        bench::runUntil([&] { return times.frame != 0 && times.breakdown != 0; }, kTimeoutMs);
    QObject::disconnect(frames);
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

// Runs the call to its end; false when it failed.
template <class T>
QCoro::Task<void> run(std::function<QCoro::Task<T>()> call, bool& ok, bool& over) {
    try {
        static_cast<void>(co_await call());
        ok = true;
    } catch (...) {
        ok = false;
    }
    over = true;
}

// The milliseconds of one request made alone through the page's client,
// its answer decoded; negative when it failed.
template <class T> double alone(const std::function<QCoro::Task<T>()>& call) {
    bool ok = false;
    bool over = false;
    QElapsedTimer clock;
    clock.start();
    run<T>(call, ok, over);
    if (!bench::runUntil([&] { return over; }, kTimeoutMs) || !ok)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

constexpr std::array kNames = {"layout",  "medications", "conditions", "symptoms",     "documents",
                               "profile", "weigh-ins",   "vitals",     "conversations"};

std::array<double, kNames.size()> eachAlone() {
    const HomeContentPageState::Services c = HomeContentPageState::clients();
    return {alone(c.layout),   alone(c.medications), alone(c.conditions),
            alone(c.symptoms), alone(c.documents),   alone(c.profile),
            alone(c.weighIns), alone(c.vitals),      alone(c.conversations)};
}

} // namespace

int main(int argc, char** argv) {
    // The page keeps what it showed once (the shared person's notice) in
    // the preferences.
    const bench::FreshPreferences preferences;
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    // The servers answer on their own thread, as the application's servers
    // answer in their own processes, so that no answer waits on the page.
    bench::DemoStandin standin(addDocuments, bench::DemoStandin::Serving::OnOwnThread);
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
    QQmlComponent component(view.engine());
    component.setData(kPage, QUrl(QStringLiteral("qrc:/home_load_bench.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    // A first page and round of requests warm the caches and connections.
    PageTimes warm;
    if (!measurePage(view, component, attachments, warm)) {
        std::fprintf(stderr, "the page did not finish loading\n");
        return 1;
    }
    eachAlone();

    std::vector<double> loads, frames, breakdowns, slowest;
    std::array<std::vector<double>, kNames.size()> requests;
    for (int i = 0; i < runs; ++i) {
        PageTimes times;
        if (!measurePage(view, component, attachments, times)) {
            std::fprintf(stderr, "the page did not finish loading\n");
            return 1;
        }
        loads.push_back(times.loads);
        frames.push_back(times.frame);
        breakdowns.push_back(times.breakdown);
        const auto each = eachAlone();
        for (std::size_t r = 0; r < each.size(); ++r) {
            if (each[r] < 0) {
                std::fprintf(stderr, "the %s request failed\n", kNames[r]);
                return 1;
            }
            requests[r].push_back(each[r]);
        }
        slowest.push_back(*std::max_element(each.begin(), each.end()));
    }

    std::printf("home page, 1280 px, %d attachments, %d runs (medians):\n", attachments, runs);
    for (std::size_t r = 0; r < kNames.size(); ++r)
        std::printf("  %-13s alone %7.2f ms\n", kNames[r], median(requests[r]));
    std::printf("  last load applied %.2f ms, its frame %.2f ms, attachments counted %.2f ms\n",
                median(loads), median(frames), median(breakdowns));
    std::printf("  slowest request alone %.2f ms\n", median(slowest));
    std::printf("ratio (last card out of loading / slowest request alone) %.2f\n",
                median(frames) / std::max(0.001, median(slowest)));
    view.setContent(QUrl(), nullptr, nullptr);
    return 0;
}
