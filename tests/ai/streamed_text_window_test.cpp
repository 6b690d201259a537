// A streaming answer shown as settled blocks of lines above a live rest
// breaks its lines where the whole text would, and its bubble looks as the
// complete answer's does.
#include "ai/chat/chat_message.h"
#include "ai/chat/chat_views.h"
#include "ai/chat/streamed_text.h"
#include "l10n/t.h"
#include "support/reference_image.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zivazivu::ChatMessage;
using zivazivu::StreamedText;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

constexpr double kWidth = 420;

const QString kLatin = u"Levotiroxina se ia dimineața pe nemâncate cu un pahar de apă, cu cel "
                       u"puțin 30 de minute înainte de micul dejun și de cafea; analizele din "
                       u"septembrie arată TSH 2,32 în intervalul de referință."_s;
// Arabic with the drug's Latin name in it, so that some lines start in Latin.
const QString kArabic = u"يؤخذ دواء Levothyroxine صباحاً على معدة فارغة مع كوب من الماء قبل "
                        u"الإفطار والقهوة بثلاثين دقيقة على الأقل Levothyroxine وتظهر "
                        u"تحاليل سبتمبر TSH 2.32 ضمن المجال المرجعي."_s;

// `paragraph` five times over, as one paragraph or as paragraphs split by
// `breaks`.
QString answer(const QString& paragraph, const QString& breaks) {
    return QStringList(5, paragraph).join(breaks.isEmpty() ? u" "_s : breaks);
}

// Sets `document` in the chat's text edits' font, without their margin.
void likeTheTextEdits(QTextDocument& document) {
    QFont font;
    font.setPixelSize(16);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
}

// The text's lines laid out `kWidth` wide, as the chat's text edits lay them out.
QStringList linesOf(const QString& text) {
    QTextDocument document;
    likeTheTextEdits(document);
    document.setPlainText(text);
    document.setTextWidth(kWidth);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int line = 0; line < layout->lineCount(); ++line)
            lines.append(block.text().mid(layout->lineAt(line).textStart(),
                                          layout->lineAt(line).textLength()));
    }
    return lines;
}

// Streams `text` word by word into `streamed`, settling after each word
// over a document of the rest laid out as the live text edit lays it out.
void stream(StreamedText& streamed, const QString& text) {
    QTextDocument live;
    likeTheTextEdits(live);
    streamed.setStreaming(true);
    for (qsizetype end = text.indexOf(u' '); end != -1; end = text.indexOf(u' ', end + 1)) {
        streamed.setText(text.left(end + 1));
        live.setPlainText(streamed.rest());
        live.setTextWidth(kWidth);
        live.documentLayout()->documentSize();
        streamed.settle(live, kWidth);
    }
    streamed.setText(text);
}

QStringList blocksOf(const StreamedText& streamed) {
    QStringList blocks;
    for (int row = 0; row < streamed.rowCount(); ++row)
        blocks.append(streamed.index(row).data(StreamedText::TextRole).toString());
    return blocks;
}

class StreamedTextTest : public ::testing::Test {
protected:
    // Fonts, as the window's text edits have them.
    SceneWindow scene;
};

TEST_F(StreamedTextTest, SettledBlocksBreakTheirLinesWhereTheWholeTextDoes) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"one long paragraph", answer(kLatin, {})},
        {"paragraphs", answer(kLatin, u"\n"_s)},
        {"paragraphs with an empty one between", answer(kLatin, u"\n\n"_s)},
        {"lines broken by hand", answer(kLatin, QString(QChar::LineSeparator))},
        {"right to left, with lines that start in Latin", answer(kArabic, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StreamedText streamed;
        stream(streamed, c.text);
        const QStringList blocks = blocksOf(streamed);
        ASSERT_FALSE(blocks.isEmpty()) << "nothing settled";
        QStringList lines;
        for (const QString& block : blocks) {
            lines += linesOf(block);
            EXPECT_EQ(block.isRightToLeft(), c.text.isRightToLeft()) << block.toStdString();
        }
        lines += linesOf(streamed.rest());
        EXPECT_EQ(lines, linesOf(c.text));
        EXPECT_TRUE(c.text.endsWith(streamed.rest()));
    }
}

TEST_F(StreamedTextTest, TheWholeTextComesBackInOnePiece) {
    const QString text = answer(kLatin, u"\n"_s);
    const struct {
        const char* name;
        std::function<void(StreamedText&)> change;
        QString rest;
    } cases[] = {
        {"the answer complete", [](StreamedText& s) { s.setStreaming(false); }, text},
        {"another width",
         [](StreamedText& s) {
             QTextDocument live;
             live.setPlainText(s.rest());
             s.settle(live, kWidth + 40);
         },
         text},
        {"another text", [](StreamedText& s) { s.setText(kArabic); }, kArabic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StreamedText streamed;
        stream(streamed, text);
        ASSERT_GT(streamed.rowCount(), 0);
        c.change(streamed);
        EXPECT_EQ(streamed.rowCount(), 0);
        EXPECT_EQ(streamed.rest(), c.rest);
    }
}

// An answer's bubble, 520 px wide on a plain sky.
const QByteArray kBubble = zivazivu::testing::mirroredScene({"Zivazivu.Ai"}, R"(
    property var view

    Rectangle {
        anchors.fill: parent
        color: "#1E2A78"
    }

    MessageBubble {
        objectName: "bubble"
        x: 20
        y: 20
        width: 560
        maxWidth: 520
        view: parent.view
    }
)");

class StreamedBubbleWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_F(StreamedBubbleWindow, AStreamingAnswerLooksAsTheCompleteOne) {
    const auto t = zivazivu::T();
    const struct {
        const char* name;
        QString text;
        bool rightToLeft;
    } cases[] = {
        {"one paragraph", answer(kLatin, {}), false},
        {"paragraphs", answer(kLatin, u"\n\n"_s), false},
        {"right to left", answer(kArabic, {}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatMessage message;
        message.role = u"assistant"_s;
        message.createdAt = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
        ASSERT_NO_FATAL_FAILURE(scene.open(
            kBubble, {600, 900}, {{u"view"_s, zivazivu::messageView(message, true, *t, u"ro"_s)}}));
        scene.root()->setProperty("rtl", c.rightToLeft);
        auto* streamed = scene.root()->findChild<StreamedText*>();
        ASSERT_NE(streamed, nullptr);
        // Word by word, as the answer streams.
        for (qsizetype end = c.text.indexOf(u' '); end != -1; end = c.text.indexOf(u' ', end + 1)) {
            message.text = c.text.left(end + 1);
            scene.root()->setProperty("view", zivazivu::messageView(message, true, *t, u"ro"_s));
            scene.settle(std::chrono::milliseconds(20));
        }
        message.text = c.text;
        scene.root()->setProperty("view", zivazivu::messageView(message, true, *t, u"ro"_s));
        scene.settle();
        EXPECT_GT(streamed->rowCount(), 0) << "nothing settled";
        const QImage streaming = zivazivu::testing::captureWindow(scene.view());
        scene.root()->setProperty("view", zivazivu::messageView(message, false, *t, u"ro"_s));
        scene.settle();
        EXPECT_EQ(streamed->rowCount(), 0);
        const QImage complete = zivazivu::testing::captureWindow(scene.view());
        ASSERT_FALSE(streaming.isNull());
        // Glyphs set a fraction of a pixel apart may blend their edges a
        // little otherwise; no more than that differs.
        EXPECT_LT(zivazivu::testing::changedShare(streaming, complete), 0.0005)
            << "the streaming answer shows otherwise";
        scene.close();
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
