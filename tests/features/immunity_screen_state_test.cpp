// The immunity screen's state: loads, failures, panels and the language of
// its texts.
#include "features/immunity/immunity_screen_state.h"

#include "features/immunity/immunity_data.h"
#include "l10n/current_locale.h"
#include "models/read_failure.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// A QCoro task starts at once, and this one never suspends, so its answer is ready when the call
// returns. That is why the tests can check the state right after `refresh()` without an event
// loop.
QCoro::Task<ImmunityData> answer(const char* json) {
    co_return ImmunityData::fromJson(boost::json::parse(json).as_object());
}

// The unreachable `co_return` makes this a coroutine. Without it the exception would leave the
// fetch call itself instead of being kept in the task for whoever awaits it.
QCoro::Task<ImmunityData> failing() {
    throw TypeFailure("answer: expected a JSON object");
    co_return ImmunityData{};
}

QString levelLabel(const ImmunityScreenState& state) {
    return state.view().value(u"level"_s).toMap().value(u"label"_s).toString();
}

// The current locale is shared by the whole process, so it is put back to English on both sides of
// a test.
class ImmunityScreenStateTest : public ::testing::Test {
protected:
    ImmunityScreenStateTest() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~ImmunityScreenStateTest() override { CurrentLocale::set(QLocale(u"en"_s)); }

    ImmunityScreenState state;
    bool fail = false;

    void answerWith(const char* json) {
        // `fail` is read at each fetch, so a test can flip it between refreshes without setting a
        // new fetch.
        state.setFetch([this, json] { return fail ? failing() : answer(json); });
    }
};

} // namespace

TEST_F(ImmunityScreenStateTest, AFailedRefreshShowsTheFailedCardAndRetryWaitsForTheNextAnswer) {
    answerWith(R"({"level":"acute"})");
    state.refresh();
    EXPECT_EQ(state.load(), ImmunityScreenState::Load::Ready);
    EXPECT_EQ(state.openPanels(), (QVariantList{0, 1, 2, 3, 4}));
    fail = true;
    state.refresh();
    EXPECT_EQ(state.load(), ImmunityScreenState::Load::Error);
    fail = false;
    state.retry();
    EXPECT_EQ(state.load(), ImmunityScreenState::Load::Ready);
    EXPECT_EQ(levelLabel(state), u"Acute response"_s);
}

TEST_F(ImmunityScreenStateTest, PanelsStayAsTheUserLeftThemAcrossRefreshes) {
    answerWith("{}");
    state.refresh();
    // All five panels start open, so this closes 3, while `open(2)` finds its panel open and
    // changes nothing.
    state.toggle(3);
    state.open(2);
    state.refresh();
    EXPECT_EQ(state.openPanels(), (QVariantList{0, 1, 2, 4}));
    state.toggle(3);
    EXPECT_TRUE(state.openPanels().contains(3));
}

TEST_F(ImmunityScreenStateTest, AChangeOfLanguageRewritesTheTextsShown) {
    answerWith(R"({"level":"convalescence"})");
    state.refresh();
    EXPECT_EQ(levelLabel(state), u"Convalescence"_s);
    QSignalSpy changed(&state, &ImmunityScreenState::changed);
    CurrentLocale::set(QLocale(u"ro"_s));
    // There is no second refresh: the new text must come from the data already held. The number of
    // signals is left free.
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(levelLabel(state), u"Convalescență"_s);
}
