// The home's cards in the gallery, made of the stand-in's demo family on a
// fixed day: the stats band in each state and size, the hero, the
// assistant's cards in both forms, the insight card, the classic focus and
// the starter cards, light and dark, in Romanian and English, each sheet
// compared with its kept picture.
#include "features/home_stats/home_stats_rules.h"
#include "gallery_sheet.h"
#include "l10n/current_locale.h"
#include "pages/home_content_page_state.h"
#include "qml_plugins.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::ManualClock;

namespace {

// A Monday morning in Bucharest, the seed's own day.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);
constexpr qint64 kHolder = 101;
constexpr qint64 kChild = 102;
constexpr qint64 kParent = 103;

struct HomeSheet {
    const char* page;
    bool dark;
    const char* language;
};

std::string sheetName(const HomeSheet& sheet) {
    return std::string(sheet.page) + (sheet.dark ? "_dark_" : "_light_") + sheet.language;
}

void PrintTo(const HomeSheet& sheet, std::ostream* out) {
    *out << sheetName(sheet);
}

template <class T> std::function<QCoro::Task<T>()> answering(T value) {
    return [value]() -> QCoro::Task<T> { co_return value; };
}

// A record with nothing in it: every list loaded and empty, no profile.
HomeContentPageState::Services nothingRecorded() {
    HomeContentPageState::Services s;
    s.layout = answering(builtInClassicLayout());
    s.medications = answering(MedicationsToday{});
    s.conditions = answering(std::vector<ConditionEntry>{});
    s.symptoms = answering(std::vector<SymptomEntry>{});
    s.moods = answering(std::vector<MoodEntry>{});
    s.documents = answering(std::vector<MedicalDocumentEntry>{});
    s.breakdown = [](std::vector<MedicalDocumentEntry>) -> QCoro::Task<AttachmentCounts> {
        co_return AttachmentCounts{};
    };
    s.profile = answering(std::optional<Profile>{});
    s.weighIns = answering(std::vector<BmiEntry>{});
    s.vitals = answering(std::vector<VitalsEntry>{});
    s.conversations = answering(std::vector<chat::Conversation>{});
    return s;
}

class HomeCardsGallery : public zivazivu::testing::StandinRoundTrip,
                         public ::testing::WithParamInterface<HomeSheet> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    HomeCardsGallery()
        : StandinRoundTrip(kNow) {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        clock.install();
        CurrentLocale::set(QLocale(QString::fromLatin1(GetParam().language)));
    }
    ~HomeCardsGallery() override { CurrentLocale::set(QLocale(u"ro"_s)); }

    // The home page's state of the person, every load of it over.
    std::unique_ptr<HomeContentPageState>
    homeOf(qint64 person, const std::function<bool(const HomeLayout&)>& laid) {
        actAs(person);
        auto state = std::make_unique<HomeContentPageState>();
        state->setWidth(900);
        state->start();
        const auto documentsCounted = [&] {
            const QVariantMap files = state->statCards().value(3).toMap();
            return files.value(u"value"_s).toString() == u"0"_s ||
                   !files.value(u"caption"_s).toString().isEmpty();
        };
        const auto over = [&] {
            return !state->loading() && laid(state->layout()) && documentsCounted();
        };
        EXPECT_TRUE(QTest::qWaitFor(over, 15000)) << "the home of " << person << " did not load";
        return state;
    }

    ManualClock clock{kNow};
};

TEST_P(HomeCardsGallery, LooksLikeItsReference) {
    const HomeSheet& sheet = GetParam();
    const auto has = [](const char* id) {
        return [id](const HomeLayout& layout) {
            return layout.byId(QString::fromLatin1(id)) != nullptr;
        };
    };
    const auto holder = homeOf(kHolder, has("capture"));
    const auto parent = homeOf(kParent, has("treatment"));
    const auto child = homeOf(kChild, has("start_symptom"));
    HomeContentPageState loading;
    HomeContentPageState empty;
    empty.setServices(nothingRecorded());
    empty.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !empty.loading(); }, 5000));
    ASSERT_FALSE(HasFailure());

    const auto of = [](HomeContentPageState* state) {
        return QVariant::fromValue(static_cast<QObject*>(state));
    };
    QVariantMap properties{{u"dark"_s, sheet.dark}, {u"empty"_s, of(&empty)}};
    if (sheet.page == std::string_view("HomeStatsSheet"))
        properties.insert({{u"loaded"_s, of(holder.get())}, {u"loading"_s, of(&loading)}});
    else
        properties.insert({{u"holder"_s, of(holder.get())},
                           {u"parentPerson"_s, of(parent.get())},
                           {u"child"_s, of(child.get())}});
    // Some of the seed's attachments have no file in the stand-in: their
    // lookups fail, as the documents card allows, and the client logs it.
    zivazivu::testing::expectSheetLooksLikeReference(
        QLatin1String(sheet.page), properties, QString::fromStdString(sheetName(sheet)),
        [](const QString& line) { return line.contains(u"GET /media/"_s); });
}

INSTANTIATE_TEST_SUITE_P(Sheets, HomeCardsGallery, ::testing::ValuesIn([] {
                             std::vector<HomeSheet> sheets;
                             for (const char* page : {"HomeStatsSheet", "HomeCardsSheet"})
                                 for (bool dark : {false, true})
                                     for (const char* language : {"ro", "en"})
                                         sheets.push_back({page, dark, language});
                             return sheets;
                         }()),
                         [](const auto& info) { return sheetName(info.param); });

} // namespace
