/*
 * Follows a request to add something from the place that sets it to the page that takes it.
 * PendingAdd holds one key with optional arguments, and an offer lets the receiver with that key
 * take it if its page slot is active. A receiver also tries when it is completed, so a page
 * created after the request needs no offer. The last tests drive the same shared instance through
 * the desktop shell's navigation, which offers the request and drops it.
 */
#include "features/shell/desktop_shell_state.h"
#include "mobile/page_slot.h"
#include "mobile/pending_add.h"
#include "mobile/pending_add_receiver.h"

#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::ManualClock;

namespace {

class PendingAddTest : public ::testing::Test {
protected:
    PendingAddTest() {
        clock.install();
        // The instance is shared by the whole process, so a request left by one test would
        // otherwise be taken in the next.
        PendingAdd::instance().reset();
    }

    ManualClock clock;
};

TEST_F(PendingAddTest, TakeAnswersTrueOnceAndOnlyForThePendingKey) {
    PendingAdd& pending = PendingAdd::instance();
    pending.set(QStringLiteral("/reports"));
    EXPECT_FALSE(pending.take(QStringLiteral("/documents")));
    // Asking with another key must leave the request in place, or the first page to ask would
    // swallow one meant for another.
    EXPECT_EQ(pending.pending(), QStringLiteral("/reports"));
    EXPECT_TRUE(pending.take(QStringLiteral("/reports")));
    EXPECT_FALSE(pending.take(QStringLiteral("/reports")));
}

// A receiver inside a page slot, as a screen of the shell holds one.
struct SlottedReceiver {
    // The order matters: the slot's state, the parent, the key and the spy must all be in place
    // before completion, because an active receiver takes its request during that call. A spy
    // attached later would miss the signal. Completion is called by hand, as no QML engine does it
    // here.
    explicit SlottedReceiver(const QString& key, bool active) {
        slot.setActive(active);
        page.setParentItem(&slot);
        receiver = new PendingAddReceiver(&page);
        receiver->setProperty("key", key);
        spy = std::make_unique<QSignalSpy>(receiver, &PendingAddReceiver::received);
        receiver->componentComplete();
    }

    zivazivu::PageSlot slot;
    // Declared after the slot, so the page is destroyed first and the slot never deletes it as a
    // child.
    QQuickItem page;
    // Owned by the page, its parent.
    PendingAddReceiver* receiver;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(PendingAddTest, APageBuiltInTheBackgroundTakesItsRequestWhenItIsShown) {
    SlottedReceiver documents(QStringLiteral("/documents"), false);
    PendingAdd::instance().set(QStringLiteral("/documents"));
    PendingAdd::instance().offer();
    // The offer passed over the inactive page and left the request waiting for it.
    EXPECT_EQ(documents.spy->size(), 0);
    documents.slot.setActive(true);
    PendingAdd::instance().offer();
    EXPECT_EQ(documents.spy->size(), 1);
    EXPECT_FALSE(PendingAdd::instance().pending());
}

TEST_F(PendingAddTest, APageCreatedOnScreenTakesItsRequestAtOnce) {
    PendingAdd::instance().set(QStringLiteral("/medications"));
    SlottedReceiver medications(QStringLiteral("/medications"), true);
    EXPECT_EQ(medications.spy->size(), 1);
}

TEST_F(PendingAddTest, TheArgumentsSetWithAKeyReachItsPageOnceAndNoOther) {
    const QVariantList photos{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    PendingAdd::instance().set(QStringLiteral("/symptoms"), photos);
    SlottedReceiver medications(QStringLiteral("/medications"), true);
    EXPECT_EQ(medications.spy->size(), 0);
    SlottedReceiver symptoms(QStringLiteral("/symptoms"), true);
    ASSERT_EQ(symptoms.spy->size(), 1);
    EXPECT_EQ(symptoms.spy->at(0).at(0).toList(), photos);
    PendingAdd::instance().set(QStringLiteral("/symptoms"));
    SlottedReceiver again(QStringLiteral("/symptoms"), true);
    ASSERT_EQ(again.spy->size(), 1);
    // A request set without arguments delivers an invalid QVariant, not an empty list, so a
    // receiver can tell the two apart.
    EXPECT_FALSE(again.spy->at(0).at(0).isValid())
        << "a later request carries none of the earlier's";
}

TEST_F(PendingAddTest, TheShellOffersTheRequestToThePageItShowsAndDropsItWhenTheUserMovesOn) {
    DesktopShellState shell;
    shell.setBusyProbe([] { return false; });
    shell.start();
    QSignalSpy offered(&PendingAdd::instance(), &PendingAdd::offered);
    // Set before navigating, since the offer goes out during navigate() and the spy is read right
    // after it.
    PendingAdd::instance().set(QStringLiteral("/medications"));
    shell.navigate(QStringLiteral("/medications"));
    EXPECT_EQ(offered.size(), 1);
    // Nobody took it on "/medications": gone once the user goes on.
    shell.navigate(QStringLiteral("/documents"));
    EXPECT_FALSE(PendingAdd::instance().pending());
}

TEST_F(PendingAddTest, ARequestSetOnTheWayToItsPageSurvivesTheLeaveOfTheCurrentPage) {
    DesktopShellState shell;
    shell.setBusyProbe([] { return false; });
    shell.start();
    shell.navigate(QStringLiteral("/sleep"));
    // The request names the page being entered, not the one being left. Leaving "/sleep" must
    // therefore keep it, where leaving "/medications" in the test before dropped a request for
    // "/medications".
    PendingAdd::instance().set(QStringLiteral("/documents"));
    shell.navigate(QStringLiteral("/documents"));
    EXPECT_EQ(PendingAdd::instance().pending(), QStringLiteral("/documents"));
}

} // namespace
