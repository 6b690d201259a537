// The record page from a record's arrival to its first frame with every
// section in its place, for the five-year record (1,000 symptoms, 2,000 vital
// readings, 800 lab results in 60 documents) against an empty record, in one
// run, as ratios: on a page showing its skeleton (the first show) and on a
// page already showing a record (a reload, where the sections take it anew).
// The sections below the page's first screen and the lab report cards are
// made after the first frame; the time to the frame that shows every one of
// them is printed beside.
// The page's other lists (notices, summary, family history, care team) come
// from an in-process stand-in. Run under Xvfb with OpenGL (RUNS defaults to 7):
//   TZ=Europe/Bucharest xvfb-run -a -s "-screen 0 1600x1000x24"
//   build-bench/bench/zivazivu_record_page_frame_bench [RUNS]
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "five_year_record.h"
#include "frame_stats.h"

#include "core/theme/bundled_fonts.h"
#include "features/medical_history/lab_report_views.h"
#include "l10n/current_locale.h"
#include "pages/medical_history/medical_history_page_state.h"
#include "pages/medical_history/record_section_id.h"
#include "qml_plugins.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace zivazivu;
using zivazivu::bench::median;

namespace {

const QByteArray kPage = R"(
import QtQuick
import Zivazivu.Pages.MedicalHistory
MedicalHistoryPage {}
)";

// The page's loads wait here until the bench hands them a record.
struct HeldLoad {
    QObject gate;
    std::optional<HistorySnapshot> answer;
    int asked = 0;
    int handed = 0;

    QCoro::Task<HistorySnapshot> wait() {
        ++asked;
        co_await qCoro(&gate, &QObject::objectNameChanged);
        co_return std::move(*answer);
    }

    // The record reaches the page's state within this call.
    void hand(HistorySnapshot snapshot) {
        answer = std::move(snapshot);
        gate.setObjectName(QString::number(++handed));
    }
};

HeldLoad& held() {
    static HeldLoad load;
    return load;
}

class Bench {
public:
    Bench() {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_window.resize(1440, 1000);
        m_clock.start();
        QObject::connect(&m_window, &QQuickWindow::frameSwapped,
                         [this] { m_swaps.push_back(m_clock.nsecsElapsed()); });
        m_component.setData(kPage, QUrl(QStringLiteral("qrc:/record_page_bench.qml")));
        m_window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&m_window); }

    // A new page, shown with its skeleton while its first load waits.
    bool openPage() {
        m_page.reset();
        const int asked = held().asked;
        m_page.reset(qobject_cast<QQuickItem*>(m_component.create()));
        if (!m_page) {
            std::fprintf(stderr, "%s\n", qPrintable(m_component.errorString()));
            return false;
        }
        m_page->setSize(m_window.size());
        m_page->setParentItem(m_window.contentItem());
        return bench::runUntil([&] { return held().asked > asked; }, 10'000) && nextFrame();
    }

    struct Shown {
        // Milliseconds from the record's arrival to the first frame swapped
        // after every section was built with it, and to the first frame
        // swapped with every section's content and every lab report card
        // made; negative when none came.
        double sections = -1;
        double everything = -1;
    };

    Shown show(const HistorySnapshot& record) {
        auto* state = m_page->findChild<MedicalHistoryPageState*>();
        // The frames swapped when the sections had been built. The page
        // connected to the state when it was made, so the sections have
        // taken the record by the time this runs.
        std::optional<std::size_t> builtAt;
        const auto connection = QObject::connect(state, &MedicalHistoryPageState::changed, [&] {
            if (allSections())
                builtAt = m_swaps.size();
        });
        HistorySnapshot copy = record;
        const qint64 arrival = m_clock.nsecsElapsed();
        held().hand(std::move(copy));
        const bool shown = bench::runUntil(
            [&] {
                // Sections made after the change count from when they are seen.
                if (!builtAt && !state->loading() && !state->refreshing() && allSections())
                    builtAt = m_swaps.size();
                return builtAt && m_swaps.size() > *builtAt;
            },
            30'000);
        QObject::disconnect(connection);
        if (!shown)
            return {};
        const double sections = double(m_swaps[*builtAt] - arrival) / 1e6;
        std::optional<std::size_t> madeAt;
        const bool made = bench::runUntil(
            [&] {
                if (!madeAt && everythingMade())
                    madeAt = m_swaps.size();
                return madeAt && m_swaps.size() > *madeAt;
            },
            30'000);
        return {sections, made ? double(m_swaps[*madeAt] - arrival) / 1e6 : -1};
    }

    // The same on the page shown, reloading.
    Shown reload(const HistorySnapshot& record) {
        auto* state = m_page->findChild<MedicalHistoryPageState*>();
        const int asked = held().asked;
        state->load();
        if (!bench::runUntil([&] { return held().asked > asked; }, 10'000))
            return {};
        return show(record);
    }

    // The entrances play and the page's other lists answer before the
    // next measure, so that none of it falls into one.
    void settle() { bench::runFor(1'500); }

private:
    // The page lists its sections' frames once the column holding them all
    // is complete.
    bool allSections() const {
        return m_page->property("frames").toList().size() == kRecordSectionCount;
    }

    // The items named `name` in the page's tree of items, which holds what
    // its repeaters and loaders made.
    std::vector<QQuickItem*> itemsNamed(const QString& name) const {
        std::vector<QQuickItem*> found;
        std::vector<QQuickItem*> next{m_page.get()};
        while (!next.empty()) {
            QQuickItem* item = next.back();
            next.pop_back();
            if (item->objectName() == name)
                found.push_back(item);
            const QList<QQuickItem*> children = item->childItems();
            next.insert(next.end(), children.begin(), children.end());
        }
        return found;
    }

    bool everythingMade() const {
        const std::vector<QQuickItem*> holders = itemsNamed(QStringLiteral("sectionSlot"));
        if (int(holders.size()) != kRecordSectionCount ||
            std::any_of(holders.begin(), holders.end(),
                        [](QQuickItem* slot) { return !slot->property("item").value<QObject*>(); }))
            return false;
        const std::vector<QQuickItem*> section = itemsNamed(QStringLiteral("section-labs"));
        auto* labs = section.empty() ? nullptr : section.front()->findChild<LabsSectionView*>();
        return labs &&
               int(itemsNamed(QStringLiteral("labReportCard")).size()) == labs->cards()->rowCount();
    }

    bool nextFrame() {
        const std::size_t seen = m_swaps.size();
        m_window.update();
        return bench::runUntil([&] { return m_swaps.size() > seen; }, 10'000);
    }

    QQmlEngine m_engine;
    QQmlComponent m_component{&m_engine};
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
    QElapsedTimer m_clock;
    // When each frame was swapped, in ns of m_clock.
    std::vector<qint64> m_swaps;
};

struct Measures {
    std::vector<double> firstShow, reload, firstShowMade, reloadMade;
};

// The five-year record's first frame within this many times the empty
// record's.
constexpr double kGoalRatio = 3;

} // namespace

int main(int argc, char** argv) {
    // Frames are drawn on this thread, so that a frame swapped after the
    // sections were built is the first to show them.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    loadBundledFonts();
    CurrentLocale::set(QLocale(QStringLiteral("ro")));
    const bench::DemoStandin standin;
    MedicalHistoryPageState::setLoader([] { return held().wait(); });

    const HistorySnapshot& full = bench::fiveYearSnapshot();
    HistorySnapshot empty;
    empty.loadedAt = full.loadedAt;

    Bench bench;
    if (!bench.exposed())
        return 1;
    Measures fullTimes, emptyTimes;
    for (int run = 0; run < runs; ++run) {
        for (const bool big : {false, true}) {
            const HistorySnapshot& record = big ? full : empty;
            Measures& into = big ? fullTimes : emptyTimes;
            if (!bench.openPage()) {
                std::fprintf(stderr, "the page did not open\n");
                return 1;
            }
            const auto first = bench.show(record);
            bench.settle();
            const auto again = bench.reload(record);
            bench.settle();
            if (first.sections < 0 || again.sections < 0 || first.everything < 0 ||
                again.everything < 0) {
                std::fprintf(stderr, "the sections did not show\n");
                return 1;
            }
            into.firstShow.push_back(first.sections);
            into.reload.push_back(again.sections);
            into.firstShowMade.push_back(first.everything);
            into.reloadMade.push_back(again.everything);
        }
    }
    const auto line = [](const char* what, const std::vector<double>& big,
                         const std::vector<double>& none, const std::vector<double>& made) {
        const double ratio = median(big) / std::max(0.001, median(none));
        std::printf("%s: five-year record %.1f ms, empty record %.1f ms, ratio %.2f; "
                    "every section and lab card at %.1f ms\n",
                    what, median(big), median(none), ratio, median(made));
        return ratio <= kGoalRatio;
    };
    std::printf("record page, 1440 px, arrival to the first frame with every section, "
                "medians of %d runs (goal: a ratio of at most %.0f)\n",
                runs, kGoalRatio);
    const bool firstMet =
        line("first show", fullTimes.firstShow, emptyTimes.firstShow, fullTimes.firstShowMade);
    const bool reloadMet =
        line("reload", fullTimes.reload, emptyTimes.reload, fullTimes.reloadMade);
    MedicalHistoryPageState::setLoader(nullptr);
    return firstMet && reloadMet ? 0 : 2;
}
