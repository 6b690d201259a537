/*
 * Tests the decisions made between start and the family gate, on the state objects alone and
 * without a window. The sign-in gate is told of a user through report(), checks the session with a
 * refresh handed in by the test, and lets the user in, signs out or shows the login page. The
 * onboarding gate's check() fetches the server's preferences and picks a destination from them,
 * the stored flags or a failure. Tasks that answer, fail or hang, with a clock moved by hand, let
 * the eight-second limits pass without waiting.
 */
#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "l10n/t.h"
#include "pages/onboarding_gate_state.h"
#include "pages/splash_auth_gate_state.h"
#include "pages/terms_acceptance_page_state.h"
#include "state/app_notice.h"

#include "l10n/current_locale_guard.h"
#include "pages/fake_tasks.h"
#include "support/http_failures.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

using Phase = SplashAuthGateState::Phase;
using Destination = OnboardingGateState::Destination;

class SplashAuthGateTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the fresh preferences are already
    // installed. The mark of the first report outlives a gate, so without the reset a test could
    // find its start already recorded by an earlier one.
    SplashAuthGateTest() {
        clock.install();
        SplashAuthGateState::resetFirstReport();
    }

    // The refresh is what the tests vary. Signing out is merely counted and loading a user noted
    // by id, so a test can tell which of the two the gate asked for.
    SplashAuthGateState::Dependencies dependencies(std::function<QCoro::Task<void>()> refresh) {
        return {std::move(refresh),
                [this]() -> QCoro::Task<void> {
                    ++signOuts;
                    co_return;
                },
                [this](const QString& uid) { loaded.append(uid); }};
    }

    MemoryPreferencesStore& preferences = MemoryPreferencesStore::installFresh();
    ManualClock clock;
    int signOuts = 0;
    QStringList loaded;
    const AuthUser ana{QStringLiteral("u-ana"), QStringLiteral("demo@zivazivu.test"), {}};
};

TEST_F(SplashAuthGateTest, WithoutAUserShowsTheLoginPageAndRecordsTheStart) {
    SplashAuthGateState gate(dependencies([] { return done(); }));
    gate.report(std::nullopt);
    EXPECT_EQ(gate.phase(), Phase::SignedOut);
    ASSERT_EQ(AuthDiag::read().size(), 1);
    // endsWith leaves room for whatever the entry has before its message.
    EXPECT_TRUE(AuthDiag::read().at(0).endsWith(
        "pornire: Firebase NU a găsit cont păstrat (currentUser=null)"));
}

// Runs each code through a gate of its own. Seven codes mean the account or token is no longer
// valid; the two others say nothing about the session, which must survive them.
TEST_F(SplashAuthGateTest, EachRevocationCodeSignsOutAndAnyOtherFailureKeepsTheSession) {
    struct Case {
        const char* code;
        bool revoked;
    };
    const Case cases[] = {
        {"user-disabled", true},      {"user-not-found", true},
        {"user-token-expired", true}, {"invalid-user-token", true},
        {"invalid-credential", true}, {"user-mismatch", true},
        {"null-user", true},          {"network-request-failed", false},
        {"too-many-requests", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The fixture lives through the whole loop, so its counters are cleared for each case. The
        // record is not cleared, which is why its last entry is read below.
        signOuts = 0;
        loaded.clear();
        const QString code = QString::fromLatin1(c.code);
        SplashAuthGateState gate(dependencies([code] {
            return failWith<void>(std::make_exception_ptr(AuthError(code, QStringLiteral("why"))));
        }));
        gate.report(ana);
        const QString last = AuthDiag::read().constLast();
        if (c.revoked) {
            // Signing out is requested but the gate stays at Checking: it is a report without a
            // user that leads to SignedOut, as the first test shows.
            EXPECT_EQ(gate.phase(), Phase::Checking);
            EXPECT_EQ(signOuts, 1);
            EXPECT_TRUE(loaded.isEmpty());
            EXPECT_TRUE(last.endsWith("pornire: token revocat (" + code + ": why)"))
                << last.toStdString();
        } else {
            EXPECT_EQ(gate.phase(), Phase::Entered);
            EXPECT_EQ(signOuts, 0);
            EXPECT_EQ(loaded, QStringList{"u-ana"});
            // This entry gives the code alone, as in "refresh picat (network-request-failed)",
            // while the one for a revoked token adds the error's message, "why".
            EXPECT_TRUE(last.endsWith("pornire: refresh picat (" + code + "), sesiune păstrată"));
        }
    }
}

TEST_F(SplashAuthGateTest, AnUnreachableProviderKeepsTheSessionAfterEightSeconds) {
    SplashAuthGateState gate(dependencies([] { return hang<void>(); }));
    gate.report(ana);
    // One millisecond short of the limit the gate still waits; the next one makes 8000 and the
    // silence counts as a failure that keeps the session.
    clock.advance(7999ms);
    EXPECT_EQ(gate.phase(), Phase::Checking);
    clock.advance(1ms);
    EXPECT_EQ(gate.phase(), Phase::Entered);
    EXPECT_EQ(signOuts, 0);
    EXPECT_TRUE(AuthDiag::read().constLast().contains("pornire: refresh picat ("));
}

TEST_F(SplashAuthGateTest, ValidatesOncePerUserAndRecordsOnlyTheFirstReport) {
    int refreshes = 0;
    SplashAuthGateState gate(dependencies([&refreshes] {
        ++refreshes;
        return done();
    }));
    // The second report of the same user starts no refresh. The report without a user makes the
    // gate forget, so the same user afterwards is checked again and the count goes from 1 to 2.
    gate.report(ana);
    gate.report(ana);
    EXPECT_EQ(refreshes, 1);
    gate.report(std::nullopt);
    gate.report(ana);
    EXPECT_EQ(refreshes, 2);
    // Four reports, one entry: the later ones and the successful refreshes add nothing.
    EXPECT_EQ(AuthDiag::read().size(), 1);
    // Shown on the login page to whoever comes next: without the account's id.
    EXPECT_TRUE(AuthDiag::read().at(0).contains("pornire: cont restaurat uid=… provider=password"))
        << AuthDiag::read().at(0).toStdString();
    EXPECT_FALSE(AuthDiag::read().at(0).contains("u-ana"));
}

class OnboardingGateTest : public ::testing::Test {
protected:
    OnboardingGateTest() { clock.install(); }

    // Without a store of its own a test gets the fixture's. What the gate asks the window to show
    // is noted in shown.
    OnboardingGateState::Dependencies
    dependencies(std::optional<QString> uid, std::function<QCoro::Task<UserPreferences>()> fetch,
                 PreferencesStore* preferences = nullptr) {
        return {[uid] { return uid; }, std::move(fetch),
                PreferencesService(preferences ? *preferences : store),
                [this](const QString& language, const QString& country) {
                    shown.append(language + u'_' + country);
                }};
    }

    // Static, so that lambdas without a capture can call it. An empty optional stands for a field
    // the server did not send.
    static UserPreferences preferences(std::optional<bool> terms, std::optional<QString> language,
                                       std::optional<QString> country = std::nullopt) {
        UserPreferences p;
        p.termsAccepted = terms;
        p.preferredLanguage = std::move(language);
        p.country = std::move(country);
        return p;
    }

    ManualClock clock;
    MemoryPreferencesStore store;
    // The languages the gate had the window show, as "language_country".
    QStringList shown;
};

TEST_F(OnboardingGateTest, FollowsTheDecisionTable) {
    const auto offline = [] {
        return failWith<UserPreferences>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    struct Case {
        const char* name;
        std::optional<QString> uid;
        QVariantMap stored;
        std::function<QCoro::Task<UserPreferences>()> fetch;
        Destination shown;
        bool notice;
    };
    const QVariantMap none;
    // With an answer, accepted terms lead to the flow, and missing or refused ones to Terms. On
    // failure the stored language_selected decides: set, the family gate opens without a word;
    // unset, Terms opens with a warning.
    const Case cases[] = {
        {"answered, terms accepted", QStringLiteral("u1"), none,
         [] { return answer(preferences(true, std::nullopt)); }, Destination::OnboardingFlow,
         false},
        {"answered, terms absent", QStringLiteral("u1"), none,
         [] { return answer(preferences(std::nullopt, QStringLiteral("ro"))); }, Destination::Terms,
         false},
        {"answered, terms false, flag false",
         QStringLiteral("u1"),
         {{"onboarding_done_u1", false}},
         [] { return answer(preferences(false, std::nullopt)); },
         Destination::Terms,
         false},
        {"no user id", std::nullopt, none, [] { return answer(preferences(true, std::nullopt)); },
         Destination::OnboardingFlow, false},
        {"failed, language chosen",
         QStringLiteral("u1"),
         {{"language_selected", true}},
         offline,
         Destination::FamilyGate,
         false},
        {"failed, no language", QStringLiteral("u1"), none, offline, Destination::Terms, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store for each row, so that what the gate writes in one cannot decide the next.
        MemoryPreferencesStore local(c.stored);
        QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
        OnboardingGateState gate(dependencies(c.uid, c.fetch, &local));
        gate.check();
        // Read straight after check(): the tasks are already finished, so no event loop is needed.
        EXPECT_EQ(gate.destination(), c.shown);
        ASSERT_EQ(notices.size(), c.notice ? 1 : 0);
        if (c.notice) {
            EXPECT_EQ(notices.at(0).at(0).toString(), T()->ogNuAmPututVerificaPreferintele());
            EXPECT_EQ(notices.at(0).at(1).toInt(), static_cast<int>(AppNotice::Tone::Warning));
            EXPECT_EQ(notices.at(0).at(2).toInt(), 3000);
        }
    }
}

TEST_F(OnboardingGateTest, AServerSilentForEightSecondsCountsAsFailed) {
    // With a language chosen, a failure leads to the family gate, so the destination shows that
    // the silence was taken as one.
    store.setValue(QStringLiteral("language_selected"), true);
    OnboardingGateState gate(
        dependencies(QStringLiteral("u1"), [] { return hang<UserPreferences>(); }));
    gate.check();
    clock.advance(7999ms);
    EXPECT_EQ(gate.destination(), Destination::Loading);
    clock.advance(1ms);
    EXPECT_EQ(gate.destination(), Destination::FamilyGate);
}

TEST_F(OnboardingGateTest, KeepsTheServersLanguageAndHandsItsAnswerToTheFlow) {
    OnboardingGateState gate(dependencies(
        QStringLiteral("u1"), [] { return answer(preferences(true, QStringLiteral("de"))); }));
    gate.check();
    EXPECT_EQ(store.value("preferred_language"), "de");
    // The server named no country, so RO is filled in, giving de_RO for the window as well.
    EXPECT_EQ(store.value("preferred_country"), "RO");
    EXPECT_EQ(store.value("language_selected"), true);
    EXPECT_EQ(gate.serverPreferences().value<UserPreferences>().preferredLanguage, "de");
    EXPECT_EQ(shown, QStringList{QStringLiteral("de_RO")})
        << "the window speaks what the next start will";
}

TEST_F(OnboardingGateTest, TheLocalFlagEntersAtOnceAndTheBackgroundCheckMayClearIt) {
    store.setValue(QStringLiteral("onboarding_done_u1"), true);
    bool answered = false;
    OnboardingGateState gate(dependencies(QStringLiteral("u1"), [&answered] {
        answered = true;
        return answer(preferences(false, QStringLiteral("ro")));
    }));
    gate.check();
    EXPECT_EQ(gate.destination(), Destination::FamilyGate);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(gate.backgroundCheckDone());
    // The refused terms clear the flag but do not pull the user out of the family gate already
    // entered; the cleared flag counts at the next check.
    EXPECT_EQ(gate.destination(), Destination::FamilyGate);
    EXPECT_EQ(store.value("onboarding_done_u1"), false);
    EXPECT_EQ(shown, QStringList{QStringLiteral("ro_RO")});
}

TEST_F(OnboardingGateTest, TheBackgroundCheckKeepsALanguageChosenWhileItsAnswerTravelled) {
    store.setValue(QStringLiteral("onboarding_done_u1"), true);
    store.setValue(QStringLiteral("preferred_language"), QStringLiteral("ro"));
    OnboardingGateState gate(
        dependencies(QStringLiteral("u1"), [this]() -> QCoro::Task<UserPreferences> {
            // Changes the store after the gate has begun asking and before the answer is there. It
            // held ro at the start, now holds fr, and the server says de: fr has to stay.
            store.setValue(QStringLiteral("preferred_language"), QStringLiteral("fr"));
            co_return preferences(true, QStringLiteral("de"));
        }));
    gate.check();
    ASSERT_TRUE(gate.backgroundCheckDone());
    EXPECT_EQ(store.value("preferred_language"), "fr");
    EXPECT_EQ(store.value("onboarding_done_u1"), true);
    EXPECT_TRUE(shown.isEmpty()) << "the choice made meanwhile stays on screen";
}

class TermsAcceptance : public CurrentLocaleTest {};

TEST_F(TermsAcceptance, AFailedSaveSaysWhyInTheInterfacesLanguage) {
    TermsAcceptancePageState page([]() -> QCoro::Task<void> {
        // The co_return after this line is never reached but makes the lambda a coroutine, so the
        // exception ends up in the returned task instead of leaving the call.
        std::rethrow_exception(httpFailure(HttpFailure::Kind::BadResponse, 500));
        co_return;
    });
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.setAccepted(true);
    page.acceptAndContinue();
    // The count is looked at first because wait() reacts only to a new signal and would time out
    // on a notice already shown.
    ASSERT_TRUE(notices.count() > 0 || notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(),
              QStringLiteral("Nu s-a putut salva: Eroare la server (codul 500)."));
    // The failure must end the saving state as well, or the page would stay busy.
    EXPECT_FALSE(page.saving());
}

} // namespace
