// The assistant's chat in a real window against the stand-in's demo family on
// a fixed morning, so that its pictures can be kept: the empty chat with and
// without its orb, a question waiting and streaming, an answer with its
// sources, the proposal, check-in and memory cards, a failed question, the
// composer holding files, narrow, wide, in the dark theme and right to left.
#include "ai/chat/ai_chat_screen_state.h"
#include "ai/chat/chat_session_store.h"
#include "ai/net/sse_client.h"

#include "core/network/dio_client.h"
#include "features/shell/quick_capture_state.h"
#include "features/shell/window_strip_backdrop.h"
#include "features/symptoms/symptom_photo_images.h"
#include "l10n/current_locale.h"
#include "state/app_notice.h"
#include "support/drawn_pictures.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kScreen = zivazivu::testing::mirroredScene({"Zivazivu.Ai"}, R"(
    AiChatScreen { anchors.fill: parent })");

// With the application's notice over it, as in the window.
const QByteArray kScreenWithNotice =
    zivazivu::testing::mirroredScene({"Zivazivu.Ai", "Zivazivu.Pages"}, R"(
    AiChatScreen { anchors.fill: parent }
    AppSnackBar {})");

// A Tuesday, 10:30 in Bucharest.
const QDateTime kNow(QDate(2026, 12, 15), QTime(8, 30), Qt::UTC);

const QSize kWide{1280, 820};
const QSize kNarrow{600, 820};

PendingAttachment file(const char* name, const char* mime, const QByteArray& bytes) {
    return PendingAttachment{
        PickedPayload{bytes, QString::fromUtf8(name), QString::fromUtf8(mime)}};
}

// The stand-in streams an answer in word-sized pieces; a stalled one stops
// after the first half of them.
QString firstHalfOfPieces(const QString& text) {
    const QStringList pieces = text.split(u' ');
    const qsizetype half = std::max<qsizetype>(1, pieces.size() / 2);
    QString start;
    for (qsizetype i = 0; i < half; ++i)
        start += pieces[i] + (i + 1 < pieces.size() ? u" "_s : QString());
    return start;
}

class ChatWindow : public zivazivu::testing::FixedDayWindow {
protected:
    ChatWindow()
        : FixedDayWindow(kNow) {
        // The composer shows its picked photos from memory, as the
        // application does.
        installSymptomPhotoImages(scene.engine);
        ChatSessionStore::instance().clearForNewConversation();
    }
    ~ChatWindow() override {
        scene.close();
        ChatSessionStore::instance().clearForNewConversation();
    }

    void open(QSize size, bool rtl = false, const QByteArray& qml = kScreen) {
        ASSERT_NO_FATAL_FAILURE(scene.open(qml, size, {{u"rtl"_s, rtl}}));
        ASSERT_TRUE(settled([&] {
            return chat() && !chat()->conversations().isEmpty() &&
                   ChatSessionStore::instance().quota().has_value();
        }));
    }

    AiChatScreenState* chat() { return scene.root()->findChild<AiChatScreenState*>(); }
    const std::vector<ChatMessage>& messages() { return ChatSessionStore::instance().messages(); }

    static void setFault(const char* fault) {
        zivazivu::testing::syncWait(DioClient::aiInstance().post(
            u"/_standin/ai/fault"_s, boost::json::value{{"fault", fault}}));
    }

    // Sends the question as the composer's send button does.
    void ask(const char* question) {
        chat()->composer()->setText(QString::fromUtf8(question));
        chat()->send();
    }

    // Asks and waits for the whole answer.
    void askAndWait(const char* question) {
        const std::size_t before = messages().size();
        ask(question);
        // The stand-in reads its answer out a word every 60 ms, which a
        // machine busy with other tests can stretch past the usual wait.
        ASSERT_TRUE(scene.settleUntil(
            [&] {
                return messages().size() == before + 2 && !chat()->streaming() &&
                       !chat()->sending();
            },
            std::chrono::seconds(30)));
        scene.settle(std::chrono::seconds(2));
        ASSERT_FALSE(messages().back().text.isEmpty());
    }

    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/ai/reference"_s);
    }

    QQuickItem* find(const char* name) {
        return zivazivu::testing::findSceneItem(scene.root(), QString::fromLatin1(name));
    }

    // Where a popup's frame lies in the window.
    static QRectF frameOf(QObject* popup) {
        auto* frame = popup ? popup->property("background").value<QQuickItem*>() : nullptr;
        return frame ? frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()))
                     : QRectF();
    }
};

TEST_F(ChatWindow, TheEmptyChatWithItsOrbAndWithoutWhereItIsLow) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    EXPECT_TRUE(chat()->empty());
    shoot("chat_empty_wide");
    scene.setDark(true);
    shoot("chat_empty_wide_dark");
    scene.setDark(false);

    ASSERT_NO_FATAL_FAILURE(open({720, 470}));
    shoot("chat_empty_low");
    EXPECT_EQ(scene.warnings(), "");
}

// The sky is dark in either theme: while the screen is shown, the window's
// own buttons over it are told to draw light, and no longer once it is
// hidden or gone.
TEST_F(ChatWindow, WhileShownItsSkyIsTheDarkBackdropOfTheWindowsButtons) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    QQuickItem* screen = scene.root()->childItems().at(0);
    EXPECT_EQ(WindowStripBackdrop::instance().darkArea(),
              screen->mapRectToScene(QRectF(0, 0, screen->width(), screen->height())));
    screen->setVisible(false);
    EXPECT_TRUE(WindowStripBackdrop::instance().darkArea().isEmpty());
    EXPECT_EQ(scene.warnings(), "");

    // Let go of while shown, as the shell made anew after a sign-in does.
    screen->setVisible(true);
    ASSERT_FALSE(WindowStripBackdrop::instance().darkArea().isEmpty());
    scene.close();
    EXPECT_TRUE(WindowStripBackdrop::instance().darkArea().isEmpty());
}

TEST_F(ChatWindow, AQuestionWaitingThenStreamingThenAnsweredWithItsSources) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    setFault("silence");
    ask("Ce medicamente iau?");
    ASSERT_TRUE(settled([&] { return chat()->streaming() && messages().size() == 2; }));
    EXPECT_TRUE(messages().back().text.isEmpty());
    shoot("chat_waiting");

    // A new conversation ends the silent answer.
    chat()->newConversation();
    ASSERT_TRUE(settled([&] { return !chat()->streaming() && chat()->empty(); }));
    askAndWait("Ce medicamente iau?");
    const QString answer = messages().back().text;
    EXPECT_FALSE(messages().back().citations.empty());
    shoot("chat_answer_sources");

    setFault("stall");
    ask("Ce medicamente iau?");
    const QString half = firstHalfOfPieces(answer);
    ASSERT_TRUE(settled([&] {
        return chat()->streaming() && messages().size() == 4 && messages().back().text == half;
    }));
    shoot("chat_streaming");
    EXPECT_EQ(scene.warnings(), "");
}

// An answer that stalls halfway holds nothing up: a new conversation leaves
// it, and left alone it ends at the stream's silence limit, the question kept
// above what the server kept of the answer, and the next question goes.
TEST_F(ChatWindow, AStalledAnswerCanBeLeftAndEndsAtTheSilenceLimit) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    askAndWait("Ce medicamente iau?");
    const QString half = firstHalfOfPieces(messages().back().text);
    const auto stalled = [&] {
        return settled([&] {
            return chat()->streaming() && !messages().empty() && messages().back().text == half;
        });
    };

    chat()->newConversation();
    setFault("stall");
    ask("Ce medicamente iau?");
    ASSERT_TRUE(stalled());
    chat()->newConversation();
    ASSERT_TRUE(settled([&] { return !chat()->streaming() && chat()->empty(); }));

    setFault("stall");
    ask("Ce medicamente iau?");
    ASSERT_TRUE(stalled());
    clock.advance(SseClient::kNoDataLimit);
    ASSERT_TRUE(settled([&] { return !chat()->streaming() && !chat()->sending(); }));
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages().front().isUser());
    EXPECT_EQ(messages().front().text, u"Ce medicamente iau?"_s);
    EXPECT_TRUE(messages().back().text.startsWith(half)) << messages().back().text.toStdString();
    EXPECT_FALSE(chat()->hasFailedTurn());
    ASSERT_NO_FATAL_FAILURE(askAndWait("tensiunea 130/85 azi"));
    EXPECT_EQ(messages().size(), 4u);
}

TEST_F(ChatWindow, TheProposalCheckInAndMemoryCardsLightDarkAndNarrow) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    askAndWait("tensiunea 130/85 azi");
    ASSERT_EQ(messages().back().proposals.size(), 1u);
    shoot("chat_proposal");

    askAndWait("Am luat Sumatriptan");
    ASSERT_EQ(messages().back().proposals.size(), 2u);
    clock.advance(AiChatScreenState::laterCheckinDelay);
    ASSERT_TRUE(settled([&] { return chat()->laterCheckin().has_value(); }));
    shoot("chat_checkin");

    askAndWait("Ține minte: cafea");
    ASSERT_EQ(messages().back().proposals.size(), 1u);
    shoot("chat_memory");
    scene.setDark(true);
    shoot("chat_memory_dark");
    scene.setDark(false);

    scene.view().resize(kNarrow);
    ASSERT_TRUE(settled([&] { return scene.root()->width() == kNarrow.width(); }));
    shoot("chat_memory_narrow");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ChatWindow, AFailedQuestionAndTheComposerHoldingFiles) {
    ASSERT_NO_FATAL_FAILURE(open(kWide));
    setFault("error");
    ask("Ce analize am?");
    ASSERT_TRUE(settled([&] { return chat()->hasFailedTurn() && !chat()->sending(); }));
    shoot("chat_failed");

    chat()->newConversation();
    chat()->composer()->setAttachments(
        {file("reteta.pdf", "application/pdf", "%PDF-1.4"),
         file("farfurie.jpg", "image/jpeg", zivazivu::testing::drawnPlate())});
    chat()->composer()->setText(u"Ce scrie aici?"_s);
    scene.settle(2s);
    shoot("chat_composer_files");
    // The failed question is logged; the views print nothing.
    EXPECT_EQ(scene.warnings().find(".qml"), std::string::npos) << scene.warnings();
}

TEST_F(ChatWindow, InArabicTheChatIsMirrored) {
    CurrentLocale::set(QLocale(u"ar"_s));
    ASSERT_NO_FATAL_FAILURE(open(kWide, true));
    askAndWait("Ce medicamente iau?");
    askAndWait("tensiunea 130/85 azi");
    // The conversations' titles are in the user's own Latin words; they
    // stand at the start of their rows, on the right.
    std::vector<QQuickItem*> titles;
    const auto findTitles = [&] {
        titles.clear();
        for (const QVariant& conversation : chat()->conversations()) {
            const QString title = conversation.toMap().value(u"title"_s).toString();
            for (QQuickItem* text :
                 zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "QQuickText"))
                if (text->property("text").toString() == title &&
                    zivazivu::testing::sceneAncestorOf(text, "ConversationList"))
                    titles.push_back(text);
        }
        return titles.size() >= 2;
    };
    ASSERT_TRUE(scene.settleUntil(findTitles));
    for (QQuickItem* title : titles)
        EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight))
            << title->property("text").toString().toStdString();
    shoot("chat_answer_ar");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ChatWindow, TheMenuOpensInsideTheWindowUnderNoTooltip) {
    const struct {
        const char* name;
        QSize size;
        bool rtl;
    } cases[] = {{"wide", kWide, false}, {"narrow", kNarrow, false}, {"narrow_rtl", kNarrow, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.size, c.rtl));
        QQuickItem* button = find("chatMenuButton");
        ASSERT_TRUE(button);
        const QPoint middle =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(&scene.view(), middle);
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, middle);
        QObject* menu = scene.root()->findChild<QObject*>(u"chatMenu"_s);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(settled([&] { return menu->property("opened").toBool(); }));
        const QRectF frame = frameOf(menu);
        EXPECT_GE(frame.left(), 0) << c.name;
        EXPECT_LE(frame.right(), c.size.width()) << c.name;
        // Under the button, its far edge along the button's.
        EXPECT_GE(frame.top(), button->mapToScene(QPointF(0, button->height())).y());
        const QRectF buttonArea =
            button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_NEAR(c.rtl ? frame.left() : frame.right(),
                    c.rtl ? buttonArea.left() : buttonArea.right(), 1);
        QObject* tip = nullptr;
        for (QObject* child : button->children())
            if (QByteArrayView(child->metaObject()->className()).contains("ToolTip"))
                tip = child;
        ASSERT_TRUE(tip);
        EXPECT_FALSE(tip->property("visible").toBool()) << "the tooltip lies over the menu";
        zivazivu::testing::shootWindow(
            scene.view(), QString::fromLatin1("chat_menu_%1").arg(QString::fromLatin1(c.name)));
        QTest::keyClick(&scene.view(), Qt::Key_Escape);
        ASSERT_TRUE(settled([&] { return !menu->property("opened").toBool(); }));
    }
}

TEST_F(ChatWindow, ANoticeShowsAboveTheComposerAndLeavesItsClicksToIt) {
    for (const QSize size : {kWide, kNarrow}) {
        ASSERT_NO_FATAL_FAILURE(open(size, false, kScreenWithNotice));
        AppNotice::instance().show(u"Nu s-a putut încărca conversația."_s, AppNotice::Tone::Error);
        QObject* notice = nullptr;
        ASSERT_TRUE(settled([&] {
            for (QObject* child : scene.root()->children())
                if (QByteArrayView(child->metaObject()->className()).contains("AppSnackBar"))
                    notice = child;
            return notice && notice->property("opened").toBool();
        }));
        QQuickItem* composer = find("chatComposer");
        ASSERT_TRUE(composer);
        const QRectF input =
            composer->mapRectToScene(QRectF(0, 0, composer->width(), composer->height()));
        const QRectF toast = frameOf(notice);
        EXPECT_FALSE(toast.isEmpty());
        EXPECT_LE(toast.bottom(), input.top()) << "the notice covers the composer";
        zivazivu::testing::shootWindow(scene.view(),
                                       QString::fromLatin1("chat_notice_%1").arg(size.width()));
        // A click on the composer's field reaches it while the notice shows.
        chat()->composer()->setText(QString());
        QQuickItem* field = find("chatInput");
        ASSERT_TRUE(field);
        QTest::mouseClick(
            &scene.view(), Qt::LeftButton, {},
            field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        EXPECT_TRUE(field->hasActiveFocus());
        QMetaObject::invokeMethod(notice, "close");
    }
    scene.close();
    EXPECT_EQ(AppNotice::instance().clearance(), 0) << "a closed chat keeps no room";
}

// The quota line where the count decides the noun's form: the demo account
// has used 42 of its 50 messages, and four more questions leave four.
struct QuotaCase {
    const char* language;
    const char* line;
};

void PrintTo(const QuotaCase& c, std::ostream* os) {
    *os << c.language;
}

class ChatQuotaWindow : public ChatWindow, public ::testing::WithParamInterface<QuotaCase> {};

TEST_P(ChatQuotaWindow, TheQuotaLineCountsWhatIsLeftInItsLanguage) {
    const QString language = QString::fromLatin1(GetParam().language);
    CurrentLocale::set(QLocale(language));
    ASSERT_NO_FATAL_FAILURE(open(kNarrow, language == u"ar"));
    EXPECT_EQ(chat()->quotaText(), QString()) << "eight left show no line";
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(askAndWait("Ce medicamente iau?"));
    ASSERT_TRUE(settled([&] { return chat()->quotaText() == QString::fromUtf8(GetParam().line); }))
        << chat()->quotaText().toStdString();
    shoot(("chat_quota_" + language.toStdString()).c_str());
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ChatQuotaWindow,
    ::testing::Values(QuotaCase{"ru", "Осталось 4 сообщения за этот период."},
                      QuotaCase{"cs", "V tomto období ti zbývají 4 zprávy."},
                      QuotaCase{"pl", "Masz jeszcze 4 wiadomości w tym okresie."},
                      QuotaCase{"ar", "بقيت لديك 4 رسائل في هذه الفترة."},
                      QuotaCase{"ja", "この期間の残りメッセージ数は4件です。"}),
    [](const ::testing::TestParamInfo<QuotaCase>& info) {
        return std::string(info.param.language);
    });

} // namespace
