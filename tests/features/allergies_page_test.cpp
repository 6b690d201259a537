// The least allergies page against a scripted app server.
#include "features/allergies/allergies_page_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/app_notice.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonReply;

namespace {

using AllergiesPageTest = zivazivu::testing::AppServerTest;

TEST_F(AllergiesPageTest, ABlankTextAddsNothingAndAnotherIsSentTrimmed) {
    AllergiesPageState page;
    page.add(u"   "_s);
    EXPECT_FALSE(page.saving());
    server.setReply("POST", "/history/allergies",
                    jsonReply(201, R"({"id":9,"substance":"Penicilină"})"));
    QSignalSpy added(&page, &AllergiesPageState::added);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.add(u" Penicilină "_s);
    EXPECT_TRUE(page.saving());
    ASSERT_TRUE(added.wait(5000));
    const auto sent = server.requestsTo("POST", "/history/allergies");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.contains(R"("substance":"Penicilină")")) << sent[0].body.toStdString();
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recAllergySaved());
    EXPECT_FALSE(page.saving());
}

TEST_F(AllergiesPageTest, AFailedSaveSaysSoAndKeepsTheText) {
    server.setReply("POST", "/history/allergies", jsonReply(500, "{}"));
    AllergiesPageState page;
    QSignalSpy added(&page, &AllergiesPageState::added);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.add(u"Polen"_s);
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->btSaveError());
    EXPECT_TRUE(added.isEmpty());
    EXPECT_FALSE(page.saving());
}

} // namespace
