// What the record's kit does when used: on a real (offscreen) window, so that
// presses and keys go through the scene.
#include "support/manual_clock.h"
#include "support/qml_warning_catcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zivazivu::testing {
namespace {

// Loads `body` inside an Item whose `outcome` the snippet sets, shows it and
// lets `act` work on it; returns the outcome.
QVariant outcomeAfter(const QByteArray& body,
                      const std::function<void(QQuickWindow&, QQuickItem&)>& act) {
    // Declaration order matters, since destruction runs backwards: the window goes first, then the
    // object, the component and, last, the engine they depend on. The catcher is set up before the
    // component so that warnings raised while loading count too.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "import Zivazivu.Features.MedicalHistory\nimport Zivazivu.Widgets\n"
                      "Item { id: root; width: 600; height: 500; property var outcome: 'none'\n" +
                          body + "\n}",
                      QUrl(QStringLiteral("qrc:/record_kit.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    // The empty QVariant reads as "" and not as "none", so a snippet that failed to load can't
    // pass for one where nothing happened.
    if (!root)
        return {};
    QQuickWindow window;
    window.resize(600, 500);
    // This sets only the visual parent. The unique_ptr above still owns root, and the window
    // releases its child items without deleting them.
    root->setParentItem(window.contentItem());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Key events go to the focus item of the active window, so both waits must finish before act
    // sends anything.
    window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // An ASSERT inside act leaves only that lambda. The checks below still run and the outcome is
    // still read.
    act(window, *root);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    return root->property("outcome");
}

QQuickItem* named(QQuickItem& root, const char* name) {
    // Finds the item at any depth by objectName. A miss is recorded as a failure and returned as
    // null, which callers must expect; click() ignores it.
    auto* item = root.findChild<QQuickItem*>(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item;
}

// Runs the event loop until `done` holds or two seconds passed.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event is processed, so one that already holds returns at
    // once. Each round works for at most 20 ms, which keeps the time limit in view even when
    // events keep coming.
    while (!done() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool hasOutcome(QQuickItem& root) {
    // A false answer counts as an outcome, since its text is "false"; only the initial "none"
    // means that nothing has been reported yet.
    return root.property("outcome").toString() != u"none";
}

void click(QQuickWindow& window, QQuickItem* item) {
    if (!item)
        return;
    // The press lands on the item's centre in scene coordinates, so the item must already have its
    // final size and place.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

TEST(RecordKit, ThePrimaryButtonActsOnlyWithAnAction) {
    struct Case {
        const char* props;
        int presses;
    } cases[] = {
        {"", 1}, {"actionable: false;", 0}, {"busy: true;", 1}, // busy alone does not disable it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // The outcome is the running number of presses, so a button that fired twice for one click
        // would read "2" and fail. Each outcomeAfter call loads the snippet anew, and the count
        // starts from 0 for the mouse and again for the key.
        const QByteArray body = QByteArray("property int presses: 0\n"
                                           "RecordPrimaryButton { objectName: 'target'; "
                                           "label: 'Salvează'; ") +
                                c.props +
                                " onClicked: { root.presses++; root.outcome = root.presses } }";
        const QVariant tapped = outcomeAfter(body, [](QQuickWindow& window, QQuickItem& root) {
            click(window, named(root, "target"));
        });
        EXPECT_EQ(tapped.toString(), c.presses ? QStringLiteral("1") : QStringLiteral("none"));
        const QVariant keyed = outcomeAfter(body, [](QQuickWindow& window, QQuickItem& root) {
            // The press area inside takes the keyboard focus, as Tab gives it.
            QQuickItem* target = named(root, "target");
            ASSERT_TRUE(target && !target->childItems().isEmpty());
            target->childItems().front()->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window, Qt::Key_Space);
        });
        EXPECT_EQ(keyed.toString(), c.presses ? QStringLiteral("1") : QStringLiteral("none"));
    }
}

TEST(RecordKit, ASectionShowsItsActionOnlyWhenOfferedAndItsCountOnlyWhenGiven) {
    struct Case {
        const char* props;
        bool action;
        bool count;
    } cases[] = {
        {"actionLabel: 'Vezi tot'", false, false},
        {"actionLabel: 'Vezi tot'; actionable: true; count: 0", true, true},
        {"actionable: true", false, false},
    };
    // A count of 0 is a given count and must show, while a missing one shows nothing. A label
    // alone doesn't bring up the action either; actionable has to be true as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // The visible texts of the section, gathered in QML.
        const QVariant shown = outcomeAfter(
            QByteArray("RecordSection { id: section; width: 400; title: 'Afecțiuni'; ") + c.props +
                " }\n"
                "function visibleTexts(item: Item): list<string> { let out = [];"
                " for (let i = 0; i < item.children.length; ++i) { const child = item.children[i];"
                " if (!child.visible) continue; if (typeof child.text === 'string') "
                "out.push(child.text);"
                " out = out.concat(visibleTexts(child)); } return out; }\n"
                "function gather() { root.outcome = visibleTexts(section).join('|') }",
            [](QQuickWindow&, QQuickItem& root) { QMetaObject::invokeMethod(&root, "gather"); });
        // The gathered texts are joined with '|' and split again, so contains() compares whole
        // texts: "0" wouldn't match a "10". The QML function skips an invisible item along with
        // everything under it.
        const QStringList texts = shown.toString().split(u'|');
        EXPECT_TRUE(texts.contains(QStringLiteral("Afecțiuni"))) << texts.join(u'|').toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Vezi tot")), c.action);
        EXPECT_EQ(texts.contains(QStringLiteral("0")), c.count);
    }
}

TEST(RecordKit, ChipsStartUnselectedAndReportTheTappedOne) {
    const QVariant outcome = outcomeAfter(
        "RecordChips { id: chips; objectName: 'chips'; width: 400; labels: ['1 an', '6 luni', "
        "'30 de zile']; onChosen: index => root.outcome = index }",
        [](QQuickWindow& window, QQuickItem& root) {
            QQuickItem* chips = named(root, "chips");
            ASSERT_TRUE(chips);
            const auto chipItems =
                chips->property("contentItem").value<QQuickItem*>()->childItems();
            // A child that has no selected property reads as an invalid QVariant, which toBool()
            // turns into false, so items that aren't chips don't disturb the sum.
            int selected = 0;
            for (QQuickItem* chip : chipItems)
                selected += chip->property("selected").toBool();
            EXPECT_EQ(selected, 0);
            QQuickItem* second = nullptr;
            // Looked up by label and not by position, as the content item may hold other children
            // too.
            for (QQuickItem* chip : chipItems) {
                if (chip->property("label").toString() == u"6 luni")
                    second = chip;
            }
            click(window, second);
            ASSERT_TRUE(second);
            EXPECT_TRUE(second->property("selected").toBool());
        });
    // The second chip is tapped on purpose: "none" converts to 0, so an untouched outcome would
    // look like a tap on the first.
    EXPECT_EQ(outcome.toInt(), 1);
}

// The kit's question with these properties: show() opens it, and its answer
// lands in root.outcome.
QByteArray confirmation(const char* properties) {
    // The extra properties are pasted in before the closing brace, so they must be complete QML
    // bindings separated by semicolons. The answer is stored as it comes, as a boolean.
    return QByteArray("KitConfirmDialog { id: dialog; objectName: 'dialog'; title: 'Ștergi "
                      "alergia?'; confirmLabel: 'Șterge'; onDecided: confirmed => root.outcome = "
                      "confirmed; ") +
           properties + " }\nfunction show() { dialog.open() }";
}

// Calls the snippet's show() and waits until the dialog's buttons are laid out.
bool shownWithButtons(QQuickItem& root) {
    QMetaObject::invokeMethod(&root, "show");
    // findChild is used here instead of named() because the button may not exist in the first
    // rounds, and named() would record each miss as a failure. The width matters because click()
    // aims at the middle of the item.
    return waitUntil([&] {
        auto* confirm = root.findChild<QQuickItem*>(QStringLiteral("confirm"));
        return confirm && confirm->isVisible() && confirm->width() > 0;
    });
}

// Enter answers with the focused button: the confirming one for a plain
// question, cancel for a destructive one, whose confirmation takes a Tab and
// a key of its own: keys in a flurry, as stray presses come, delete nothing.
TEST(RecordKit, TheConfirmationIsTrueOnlyFromItsConfirmButton) {
    ManualClock clock;
    clock.install();
    // The two steps lie on either side of the pause a destructive question asks for: 600 ms after
    // the Tab a key confirms, while keys 150 ms apart don't, the last of them coming 450 ms after
    // the Tab.
    const auto beat = [&] { clock.advance(std::chrono::milliseconds(600)); };
    const auto flurry = [&] { clock.advance(std::chrono::milliseconds(150)); };
    // end is the gesture that should close the dialog, and confirmed is the answer it must
    // produce. The gestures run only after the buttons are laid out.
    struct Case {
        const char* name;
        bool destructive;
        std::function<void(QQuickWindow&, QQuickItem&)> end;
        bool confirmed;
    } cases[] = {
        {"confirm", true, [](QQuickWindow& w, QQuickItem& r) { click(w, named(r, "confirm")); },
         true},
        {"cancel", true, [](QQuickWindow& w, QQuickItem& r) { click(w, named(r, "cancel")); },
         false},
        {"Enter on a deletion, on cancel it starts on", true,
         [](QQuickWindow& w, QQuickItem&) { QTest::keyClick(&w, Qt::Key_Return); }, false},
        {"Enter on a deletion after a Tab to its button and a beat", true,
         [&](QQuickWindow& w, QQuickItem&) {
             QTest::keyClick(&w, Qt::Key_Tab);
             beat();
             QTest::keyClick(&w, Qt::Key_Enter);
         },
         true},
        {"Space on a deletion after a Tab to its button and a beat", true,
         [&](QQuickWindow& w, QQuickItem&) {
             QTest::keyClick(&w, Qt::Key_Tab);
             beat();
             QTest::keyClick(&w, Qt::Key_Space);
         },
         true},
        {"Tab, Enter and Space on a deletion in one flurry, then Escape", true,
         [&](QQuickWindow& w, QQuickItem&) {
             // The Tab moves the focus to the deleting button, so the three keys after it land
             // there and must be ignored. The dialog is then still open for Escape, which gives
             // the false answer; had one key got through, the outcome would be true.
             for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
                 flurry();
                 QTest::keyClick(&w, key);
             }
             QTest::keyClick(&w, Qt::Key_Escape);
         },
         false},
        {"Enter on a plain question, on the confirm button it starts on", false,
         [](QQuickWindow& w, QQuickItem&) { QTest::keyClick(&w, Qt::Key_Return); }, true},
        {"Enter on a plain question, on cancel after a Tab back", false,
         [](QQuickWindow& w, QQuickItem&) {
             // A plain question starts on its confirm button, so Shift+Tab is what leads back to
             // cancel.
             QTest::keyClick(&w, Qt::Key_Tab, Qt::ShiftModifier);
             QTest::keyClick(&w, Qt::Key_Enter);
         },
         false},
        {"Escape", true, [](QQuickWindow& w, QQuickItem&) { QTest::keyClick(&w, Qt::Key_Escape); },
         false},
        {"a tap outside", true,
         [](QQuickWindow& w, QQuickItem&) {
             QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray properties =
            QByteArray("body: 'Nu se poate anula.'; cancelLabel: 'Renunță'; destructive: ") +
            (c.destructive ? "true" : "false");
        const QVariant outcome = outcomeAfter(
            confirmation(properties.constData()), [&](QQuickWindow& window, QQuickItem& root) {
                ASSERT_TRUE(shownWithButtons(root));
                c.end(window, root);
                EXPECT_TRUE(waitUntil([&] { return hasOutcome(root); }));
            });
        EXPECT_EQ(outcome.toBool(), c.confirmed);
        // The type check is needed beside the value: a QVariant holding the text "none" converts
        // to true, so a dialog that never answered would otherwise pass the cases that expect a
        // confirmation.
        EXPECT_EQ(outcome.typeId(), QMetaType::Bool);
    }
}

// While the action it asked about runs, the question takes no answer: the
// first answer it takes once free is the one it gives.
TEST(RecordKit, ABusyConfirmationTakesNoAnswerUntilFree) {
    const QVariant outcome =
        outcomeAfter(confirmation("busy: true"), [&](QQuickWindow& window, QQuickItem& root) {
            ASSERT_TRUE(shownWithButtons(root));
            QObject* dialog = root.findChild<QObject*>(QStringLiteral("dialog"));
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(named(root, "busy")->isVisible());
            EXPECT_FALSE(named(root, "cancel")->isEnabled());
            // The four ways to answer, button, Enter, Escape and a tap outside, are all tried
            // while busy is set, and none may close the dialog.
            click(window, named(root, "confirm"));
            QTest::keyClick(&window, Qt::Key_Return);
            QTest::keyClick(&window, Qt::Key_Escape);
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(dialog->property("visible").toBool()) << "still asking";

            dialog->setProperty("busy", false);
            EXPECT_FALSE(named(root, "busy")->isVisible());
            // Cancel is chosen because it contradicts the earlier click on confirm. If that click
            // had been kept and delivered once busy ended, the outcome would be true.
            click(window, named(root, "cancel"));
            EXPECT_TRUE(waitUntil([&] { return hasOutcome(root); }));
        });
    EXPECT_EQ(outcome.typeId(), QMetaType::Bool);
    EXPECT_FALSE(outcome.toBool());
}

TEST(RecordKit, TheSheetGivesTheFormsResultOrNothing) {
    struct Case {
        const char* name;
        std::function<void(QQuickWindow&, QQuickItem&)> end;
        QVariant result;
    } cases[] = {
        {"the form's result",
         [](QQuickWindow&, QQuickItem& r) {
             QMetaObject::invokeMethod(&r, "finishWith", Q_ARG(QVariant, 42));
         },
         42},
        {"Escape", [](QQuickWindow& w, QQuickItem&) { QTest::keyClick(&w, Qt::Key_Escape); },
         QStringLiteral("nothing")},
    };
    // The snippet turns undefined into "nothing", so a sheet closed without a result can be told
    // from one that hasn't finished, which still reads "none". sheetOpen passes on the sheet's
    // opened state, since C++ can't reach it by its QML id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant outcome = outcomeAfter(
            "RecordSheet { id: sheet; title: 'Alergie nouă'; Text { text: 'formular'; "
            "textFormat: Text.PlainText } onFinished: result => root.outcome = result === "
            "undefined ? 'nothing' : result }\n"
            "readonly property bool sheetOpen: sheet.opened\n"
            "function finishWith(value: var) { sheet.finish(value) }\n"
            "function show() { sheet.open() }",
            [&](QQuickWindow& window, QQuickItem& root) {
                QMetaObject::invokeMethod(&root, "show");
                // The gesture waits for opened, so Escape and finish() act on a sheet that is
                // fully shown.
                ASSERT_TRUE(waitUntil([&] { return root.property("sheetOpen").toBool(); }));
                c.end(window, root);
                EXPECT_TRUE(waitUntil([&] { return hasOutcome(root); }));
            });
        // Compared as text because a JavaScript number may arrive as an int or a double; 42 reads
        // "42" either way.
        EXPECT_EQ(outcome.toString(), c.result.toString());
    }
}

} // namespace
} // namespace zivazivu::testing
