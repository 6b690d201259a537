// The start-up benchmarks time a screen to the line its mark logs: the line
// must wait for a frame that took the scene with the screen in it.
#include "widgets/first_frame_mark.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

using zivazivu::FirstFrameMark;

namespace {

QStringList g_lines;

void keepStartupLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (qstrcmp(context.category, FirstFrameMark::kCategory) == 0)
        g_lines.append(message);
}

class FirstFrameMarkTest : public ::testing::Test {
protected:
    FirstFrameMarkTest()
        : m_previous(qInstallMessageHandler(keepStartupLines)) {
        QLoggingCategory::setFilterRules(QStringLiteral("zivazivu.startup.info=true"));
        g_lines.clear();
    }
    ~FirstFrameMarkTest() override {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }

    QtMessageHandler m_previous;
};

// A frame the render thread draws for animators alone swaps the picture of
// the earlier scene; the next synchronised frame is the screen's first.
TEST_F(FirstFrameMarkTest, OnlyAFrameSynchronisedWithTheScreenInTheSceneCounts) {
    QQuickWindow window;
    FirstFrameMark mark;
    mark.setProperty("name", QStringLiteral("the person chooser"));
    Q_EMIT window.beforeSynchronizing();
    mark.setParentItem(window.contentItem());
    Q_EMIT window.frameSwapped();
    EXPECT_TRUE(g_lines.isEmpty()) << "a frame drawn before the screen was taken counted";

    Q_EMIT window.beforeSynchronizing();
    Q_EMIT window.frameSwapped();
    Q_EMIT window.beforeSynchronizing();
    Q_EMIT window.frameSwapped();
    EXPECT_EQ(g_lines, QStringList{QStringLiteral("first frame of the person chooser")});
}

} // namespace
