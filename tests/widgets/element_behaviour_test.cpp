// What the shared elements do when tapped: run on a real (offscreen) window
// so that presses go through the scene.
#include "qml_plugins.h"

#include "l10n/current_locale.h"
#include "support/qml_warning_catcher.h"
#include "widgets/page_stack.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using zivazivu::testing::QmlWarningCatcher;

namespace {

// Loads `body` inside an Item that counts `root.taps`, shows it, lets `act`
// work on the element with objectName "target" and returns the count.
int tapsAfter(const QByteArray& body, const std::function<void(QQuickWindow&, QQuickItem&)>& act) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Zivazivu.Widgets\n"
                      "Item { id: root; width: 400; height: 300; property int taps: 0\n" +
                          body + "\n}",
                      QUrl(QStringLiteral("qrc:/behaviour.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    if (!root)
        return -1;
    QQuickWindow window;
    window.resize(400, 300);
    root->setParentItem(window.contentItem());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* target = root->findChild<QQuickItem*>(QStringLiteral("target"));
    EXPECT_TRUE(target);
    if (!target)
        return -1;
    act(window, *target);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    return root->property("taps").toInt();
}

// Taps the centre of the target.
int tapsAfterTap(const QByteArray& body) {
    return tapsAfter(body, [](QQuickWindow& window, QQuickItem& target) {
        const QPoint centre =
            target.mapToScene(QPointF(target.width() / 2, target.height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    });
}

// Gives the target the keyboard focus and presses `key`.
int tapsAfterKey(const QByteArray& body, Qt::Key key) {
    return tapsAfter(body, [key](QQuickWindow& window, QQuickItem& target) {
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        target.forceActiveFocus(Qt::TabFocusReason);
        EXPECT_TRUE(target.hasActiveFocus());
        QTest::keyClick(&window, key);
    });
}

// A kept popup is made anew at its next opening after a change of language,
// when it is closed: laid out before, its texts in a script loaded since
// drew as unreadable marks.
TEST(OnDemandPopupLanguage, AClosedPopupIsMadeAnewAfterALanguageChange) {
    tapsAfter(R"(
    Item {
        objectName: "target"
        property OnDemandPopup sheets: OnDemandPopup {
            parentItem: root
            popup: Component { Popup { width: 50; height: 50 } }
        }
    })",
              [](QQuickWindow&, QQuickItem& target) {
                  QObject* sheets = target.property("sheets").value<QObject*>();
                  ASSERT_TRUE(sheets);
                  const auto made = [&] {
                      QVariant popup;
                      EXPECT_TRUE(
                          QMetaObject::invokeMethod(sheets, "made", Q_RETURN_ARG(QVariant, popup)));
                      return popup.value<QObject*>();
                  };
                  QPointer<QObject> first = made();
                  ASSERT_TRUE(first);
                  EXPECT_EQ(made(), first.data());

                  zivazivu::CurrentLocale::set(u"ar"_qs, {});
                  QObject* second = made();
                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                  EXPECT_TRUE(first.isNull());
                  ASSERT_TRUE(second);

                  // One open while the language changes stays as it is.
                  QMetaObject::invokeMethod(second, "open");
                  QTRY_VERIFY(second->property("visible").toBool());
                  zivazivu::CurrentLocale::set(u"ro"_qs, u"RO"_qs);
                  EXPECT_EQ(made(), second);
              });
}

TEST(KitButtonTaps, AnActiveButtonReportsItsClick) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; "
                           "onClicked: root.taps++ }"),
              1);
}

TEST(KitButtonTaps, APrimaryButtonWithoutActionTakesNoTaps) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; actionable: false; "
                           "onClicked: root.taps++ }"),
              0);
}

TEST(KitButtonTaps, TheDisabledVariantTakesNoTapsEvenWithAnAction) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; "
                           "variant: KitButtonVariant.Disabled; onClicked: root.taps++ }"),
              0);
}

TEST(KitPillTaps, AnUnavailablePillReportsNothing) {
    EXPECT_EQ(tapsAfterTap("KitPill { objectName: 'target'; label: 'A'; "
                           "pillState: KitPillState.Unavailable; onClicked: root.taps++ }"),
              0);
    EXPECT_EQ(tapsAfterTap("KitPill { objectName: 'target'; label: 'A'; "
                           "onClicked: root.taps++ }"),
              1);
}

TEST(PeriodSelectorTaps, TheCurrentSegmentStillReportsItsPeriod) {
    EXPECT_EQ(tapsAfterTap("PeriodSelector { id: selector; period: HealthPeriod.Today; "
                           "todayLabel: 'Azi'; onChanged: (period) => root.taps += period + 1; "
                           "Component.onCompleted: selector.children[0].objectName = 'target' }"),
              1);
}

TEST(MCardTaps, OnlyAnActionableCardReportsTaps) {
    EXPECT_EQ(tapsAfterTap("MCard { objectName: 'target'; width: 200; height: 100; "
                           "onTapped: root.taps++ }"),
              0);
    EXPECT_EQ(tapsAfterTap("MCard { objectName: 'target'; width: 200; height: 100; "
                           "actionable: true; onTapped: root.taps++ }"),
              1);
}

TEST(KitEmptyStateButton, ShowsOnlyWithBothLabelAndAction) {
    EXPECT_EQ(tapsAfterTap("KitEmptyState { objectName: 'target'; width: 300; message: 'x'; "
                           "actionLabel: 'Adaugă'; "
                           "Component.onCompleted: root.taps = children[0].children[2].visible }"),
              0);
    EXPECT_EQ(tapsAfterTap("KitEmptyState { objectName: 'target'; width: 300; message: 'x'; "
                           "actionLabel: 'Adaugă'; actionable: true; "
                           "Component.onCompleted: root.taps = children[0].children[2].visible }"),
              1);
}

struct KeyCase {
    const char* body;
    Qt::Key key;
    int taps;
};

class KeyActivation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyActivation, EnterReturnAndSpaceActivateAFocusedButton) {
    EXPECT_EQ(tapsAfterKey(GetParam().body, GetParam().key), GetParam().taps);
}

constexpr const char* kAppButton = "AppButton { objectName: 'target'; text: 'A'; "
                                   "onClicked: root.taps++ }";
constexpr const char* kTapButton = "TapButton { objectName: 'target'; width: 40; height: 40; "
                                   "onClicked: root.taps++ }";
constexpr const char* kPressScale = "PressScale { objectName: 'wrapper'; width: 40; height: 40; "
                                    "onTapped: root.taps++; Component.onCompleted: "
                                    "children[0].objectName = 'target' }";
constexpr const char* kListRow = "KitListRow { objectName: 'wrapper'; width: 300; title: 'Ziua'; "
                                 "actionable: true; onTapped: root.taps++; "
                                 "Component.onCompleted: children[0].objectName = 'target' }";
// A switch counts a toggle to "on" once; one to "off" would count 100.
constexpr const char* kSwitch = "KitSwitch { objectName: 'target'; width: 300; text: 'Confirmat'; "
                                "onToggled: root.taps += checked ? 1 : 100 }";
// A choice counts the option it moved to.
constexpr const char* kComboBox = "KitComboBox { objectName: 'target'; width: 200; "
                                  "model: ['lei', 'EUR', 'USD']; "
                                  "onActivated: index => root.taps += index }";

INSTANTIATE_TEST_SUITE_P(
    Buttons, KeyActivation,
    ::testing::Values(KeyCase{kAppButton, Qt::Key_Return, 1}, KeyCase{kAppButton, Qt::Key_Enter, 1},
                      KeyCase{kAppButton, Qt::Key_Space, 1}, KeyCase{kAppButton, Qt::Key_Tab, 0},
                      KeyCase{kTapButton, Qt::Key_Return, 1}, KeyCase{kTapButton, Qt::Key_Space, 1},
                      KeyCase{kPressScale, Qt::Key_Enter, 1},
                      KeyCase{kPressScale, Qt::Key_Escape, 0}, KeyCase{kListRow, Qt::Key_Return, 1},
                      KeyCase{kListRow, Qt::Key_Enter, 1}, KeyCase{kListRow, Qt::Key_Space, 1},
                      KeyCase{kSwitch, Qt::Key_Space, 1}, KeyCase{kSwitch, Qt::Key_Return, 1},
                      KeyCase{kSwitch, Qt::Key_Enter, 1}, KeyCase{kSwitch, Qt::Key_Escape, 0},
                      KeyCase{kComboBox, Qt::Key_Down, 1}, KeyCase{kComboBox, Qt::Key_Up, 0}));

// Ten fields of 60 px in a 300 px view: tabbing to the last one scrolls it into
// view, and tabbing back to the first scrolls back.
TEST(FocusFollower, KeepsTheFocusedFieldInView) {
    QByteArray fields;
    for (int i = 0; i < 10; ++i)
        fields += "TextInput { objectName: '" +
                  (i == 9 ? QByteArray("target") : "field" + QByteArray::number(i)) +
                  "'; width: 200; height: 60; activeFocusOnTab: true; text: 'x' }\n";
    const QByteArray body =
        "Flickable { id: view; anchors.fill: parent; contentHeight: fields.height\n"
        "  Column { id: fields; width: view.width\n" +
        fields + "} }\nFocusFollower { flickable: view }";
    tapsAfter(body, [](QQuickWindow& window, QQuickItem& target) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* view = qobject_cast<QQuickItem*>(target.parentItem()->parentItem()->parentItem());
        ASSERT_TRUE(view);
        const auto shown = [&](const QQuickItem& field) {
            const QRectF box =
                field.mapRectToItem(view, QRectF(0, 0, field.width(), field.height()));
            return box.top() >= 0 && box.bottom() <= view->height();
        };
        QQuickItem* first = target.parentItem()->findChild<QQuickItem*>(u"field0"_qs);
        ASSERT_TRUE(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(target.hasActiveFocus());
        EXPECT_TRUE(shown(target));
        EXPECT_GT(view->property("contentY").toReal(), 0);
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(&window, Qt::Key_Backtab);
        ASSERT_TRUE(first->hasActiveFocus());
        EXPECT_TRUE(shown(*first));
    });
}

// A form taller than its view turns with the wheel wherever the pointer is,
// over a short note too, which has nothing of its own to scroll.
TEST(FormFieldWheel, AWheelOverANoteThatFitsTurnsTheFormAroundIt) {
    const QByteArray body =
        "Flickable { id: view; anchors.fill: parent; contentHeight: 900\n"
        "  Column { width: view.width\n"
        "    FormField { objectName: 'target'; width: 300; label: 'Note'; multiline: true }\n"
        "  } }";
    tapsAfter(body, [](QQuickWindow& window, QQuickItem& target) {
        QQuickItem* view = target.parentItem()->parentItem()->parentItem();
        ASSERT_TRUE(view);
        const QPointF at = target.mapToScene(QPointF(target.width() / 2, target.height() - 10));
        QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("contentY").toReal() > 0; }));
    });
}

// A row that acts is a stop of the Tab chain between the controls around
// it; one that does not act is passed over.
TEST(KitListRowFocus, TabStopsOnAnActionableRowOnly) {
    const QByteArray body = "Column { width: 300\n"
                            "  AppButton { objectName: 'first'; text: 'A' }\n"
                            "  KitListRow { width: 300; title: 'Static' }\n"
                            "  KitListRow { width: 300; title: 'Ziua'; actionable: true; "
                            "Component.onCompleted: children[0].objectName = 'target' }\n"
                            "  AppButton { objectName: 'last'; text: 'B' } }";
    tapsAfter(body, [](QQuickWindow& window, QQuickItem& target) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QQuickItem* column = target.parentItem()->parentItem();
        QQuickItem* first = column->findChild<QQuickItem*>(u"first"_qs);
        ASSERT_TRUE(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_TRUE(target.hasActiveFocus());
    });
}

// A row that a field's text shows stays as it was while the field is typed
// into, and comes once the typing moves on: nothing moves under the pointer.
TEST(SettledFlag, FollowsTheValueOnlyOnceTheTypingStops) {
    const QByteArray body = R"(
    Column {
        TextField { objectName: "target"; id: price; width: 200 }
        SettledFlag { id: paid; value: price.text !== ""; typing: price.activeFocus }
        Button { objectName: "next"; text: "EUR" }
        Rectangle { objectName: "row"; width: 200; height: 40; visible: paid.settled }
    })";
    tapsAfter(body, [](QQuickWindow& window, QQuickItem& field) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QQuickItem* column = field.parentItem();
        auto* row = column->findChild<QQuickItem*>(u"row"_qs);
        auto* next = column->findChild<QQuickItem*>(u"next"_qs);
        ASSERT_TRUE(row && next);
        field.forceActiveFocus(Qt::MouseFocusReason);
        for (const char digit : {'2', '5', '0'})
            QTest::keyClick(&window, digit);
        EXPECT_FALSE(row->isVisible()) << "shown while typing";
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(next->hasActiveFocus());
        EXPECT_TRUE(row->isVisible());
        // Changed while nobody types, it follows at once.
        field.setProperty("text", QString());
        EXPECT_FALSE(row->isVisible());
    });
}

// A menu entry longer than the style's menu is wide is shown whole.
TEST(KitMenu, IsAsWideAsItsWidestEntry) {
    const QByteArray body = R"(
    Item {
        objectName: "target"
        anchors.fill: parent
        property KitMenu menu: KitMenu {
            MenuItem { objectName: "long"; text: "Încă îl am — redeschide seria de simptome" }
            MenuItem { text: "Șterge" }
        }
    })";
    tapsAfter(body, [](QQuickWindow&, QQuickItem& target) {
        QObject* menu = target.property("menu").value<QObject*>();
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
        auto* entry = menu->findChild<QQuickItem*>(u"long"_qs);
        ASSERT_TRUE(entry);
        EXPECT_GE(entry->width(), entry->implicitWidth());
        EXPECT_GT(entry->implicitWidth(), 200) << "longer than the style's own width";
    });
}

// A button opens a sheet whose own button has the focus; `closing` is what
// the sheet's button does besides closing it.
QByteArray sheetOpenedFrom(const char* closing) {
    return QByteArray("PopupFocusReturn {}\n"
                      "Column {\n"
                      "  AppButton { objectName: 'first'; text: 'A' }\n"
                      "  AppButton { objectName: 'target'; text: 'B'; onClicked: sheet.open() }\n"
                      "  AppButton { id: other; objectName: 'other'; text: 'C' } }\n"
                      "Popup { id: sheet; objectName: 'sheet'; modal: true; focus: true;\n"
                      "  width: 100; height: 100\n"
                      "  AppButton { objectName: 'done'; text: 'OK'; focus: true;\n"
                      "    onClicked: { ") +
           closing + "; sheet.close() } } }";
}

struct SheetCloseCase {
    const char* what;
    const char* closing;
    Qt::Key key;
    // The item that holds the focus once the sheet has gone.
    const char* focused;
};

class PopupFocusReturnTest : public ::testing::TestWithParam<SheetCloseCase> {};

TEST_P(PopupFocusReturnTest, LeavesTheFocusWhereTheSheetWasOpenedFrom) {
    const SheetCloseCase& c = GetParam();
    tapsAfter(sheetOpenedFrom(c.closing), [&c](QQuickWindow& window, QQuickItem& target) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QQuickItem* column = target.parentItem();
        auto* sheet = column->parentItem()->findChild<QObject*>(u"sheet"_qs);
        ASSERT_TRUE(sheet);
        target.forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return window.activeFocusItem() && window.activeFocusItem()->objectName() == u"done"_qs;
        }));
        QTest::keyClick(&window, c.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));
        ASSERT_TRUE(window.activeFocusItem());
        EXPECT_EQ(window.activeFocusItem()->objectName(), QString::fromLatin1(c.focused)) << c.what;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Closing, PopupFocusReturnTest,
    ::testing::Values(SheetCloseCase{"Escape", "", Qt::Key_Escape, "target"},
                      SheetCloseCase{"its own button", "", Qt::Key_Space, "target"},
                      SheetCloseCase{"a focus the sheet placed stays", "other.forceActiveFocus()",
                                     Qt::Key_Space, "other"}));

// The next Tab after the sheet goes on from the button it was opened from,
// not from the top of the window; an opener gone meanwhile is not revived.
TEST(PopupFocusReturn, TabGoesOnFromTheOpenerAndAnOpenerGoneIsLeft) {
    tapsAfter(sheetOpenedFrom(""), [](QQuickWindow& window, QQuickItem& target) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* sheet = target.parentItem()->parentItem()->findChild<QObject*>(u"sheet"_qs);
        ASSERT_TRUE(sheet);
        target.forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }));
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(window.activeFocusItem());
        EXPECT_EQ(window.activeFocusItem()->objectName(), u"other"_qs);

        target.forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }));
        target.setVisible(false);
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));
        EXPECT_FALSE(target.hasActiveFocus());
    });
}

TEST(PushHosted, PushesAPageThatReportsTheValueItWasClosedWith) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls
import Zivazivu.Widgets
StackView {
    id: stack
    width: 400; height: 300
    property var result: "none"
    property QtObject hosted: null
    initialItem: Item {
        id: first
        objectName: "first"
        Component { id: screen; Item { objectName: "screen" } }
        function open() {
            stack.hosted = PageStack.pushHosted(first, "Analize", screen, false);
            stack.hosted.closed.connect(value => stack.result = value);
        }
    }
})",
                      QUrl(QStringLiteral("qrc:/hosted.qml")));
    std::unique_ptr<QObject> stack(component.create());
    ASSERT_TRUE(stack) << component.errorString().toStdString();
    auto* first = stack->findChild<QQuickItem*>(QStringLiteral("first"));
    ASSERT_TRUE(first);
    QMetaObject::invokeMethod(first, "open");
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    auto* hosted = qvariant_cast<QObject*>(stack->property("hosted"));
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->property("title").toString(), "Analize");
    EXPECT_TRUE(hosted->findChild<QQuickItem*>(QStringLiteral("screen")));
    QMetaObject::invokeMethod(hosted, "close", Q_ARG(QVariant, QVariant(42)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 1; }));
    EXPECT_EQ(stack->property("result").toInt(), 42);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// From the focused "opener", opens the first page's screen, waits for it to
// take the keyboard and presses Escape there until the stack is back to one.
void openFromAndEscape(QQuickWindow& window, QQuickItem& stack) {
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* opener = stack.findChild<QQuickItem*>(u"opener"_qs);
    ASSERT_TRUE(opener);
    opener->forceActiveFocus(Qt::TabFocusReason);
    QMetaObject::invokeMethod(stack.property("currentItem").value<QObject*>(), "open");
    ASSERT_EQ(stack.property("depth").toInt(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.activeFocusItem() && window.activeFocusItem()->objectName() == u"screen"_qs;
    }));
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack.property("depth").toInt() == 1; }));
}

// A screen pushed as a page of its own gets the keyboard focus, so that its
// own Escape goes back, as the emergency card's does, shown full page.
TEST(PushHosted, APushedScreenTakesTheFocusAndItsEscapeGoesBack) {
    const QByteArray body = R"(
    StackView {
        objectName: "target"
        anchors.fill: parent
        initialItem: Item {
            id: first
            Button { objectName: "opener"; text: "QR" }
            Component {
                id: screen
                Item { objectName: "screen"; focus: true; Keys.onEscapePressed: PageStack.maybePop(this) }
            }
            function open() { PageStack.pushHosted(first, "", screen, true); }
        }
    })";
    tapsAfter(body, [](QQuickWindow& window, QQuickItem& stack) {
        ASSERT_NO_FATAL_FAILURE(openFromAndEscape(window, stack));
    });
}

// When the pushed screen goes, the keyboard is back on what opened it: the
// next Tab goes on from there and the next Escape reaches the page below.
TEST(PushHosted, AClosedScreenGivesTheFocusBackToItsOpener) {
    const QByteArray body = R"(
    StackView {
        objectName: "target"
        anchors.fill: parent
        initialItem: Item {
            id: first
            Keys.onEscapePressed: root.taps++
            Column {
                Button { objectName: "before"; text: "A" }
                Button { objectName: "opener"; text: "QR" }
                Button { objectName: "after"; text: "B" }
            }
            Component {
                id: screen
                Item { objectName: "screen"; focus: true; Keys.onEscapePressed: PageStack.maybePop(this) }
            }
            function open() { PageStack.pushHosted(first, "", screen, true); }
        }
    })";
    const int escapes = tapsAfter(body, [](QQuickWindow& window, QQuickItem& stack) {
        ASSERT_NO_FATAL_FAILURE(openFromAndEscape(window, stack));
        auto* opener = stack.findChild<QQuickItem*>(u"opener"_qs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.activeFocusItem() == opener; }));
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(window.activeFocusItem());
        EXPECT_EQ(window.activeFocusItem()->objectName(), u"after"_qs);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(escapes, 1) << "the page below took the next Escape";
}

// A date picker, given as the QML of its host item, opened in a window.
class KitDatePickerTest : public ::testing::Test {
protected:
    KitDatePickerTest() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // Opens the picker named "picker" inside `host`, after the popups named
    // `under`; its items, once open.
    QQuickItem* open(const QByteArray& host, const QStringList& under = {}) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Zivazivu.Widgets\n" + host,
                          QUrl(QStringLiteral("qrc:/picker.qml")));
        object.reset(component.create());
        root = qobject_cast<QQuickItem*>(object.get());
        if (!root)
            return nullptr;
        window.resize(600, 400);
        root->setParentItem(window.contentItem());
        window.show();
        QObject* picker = root->findChild<QObject*>(QStringLiteral("picker"));
        if (!QTest::qWaitForWindowExposed(&window) || !picker)
            return nullptr;
        for (const QString& name : under) {
            QObject* popup = root->findChild<QObject*>(name);
            if (!popup)
                return nullptr;
            QMetaObject::invokeMethod(popup, "open");
            if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }))
                return nullptr;
        }
        QMetaObject::invokeMethod(picker, "open");
        if (!QTest::qWaitFor([&] { return picker->property("opened").toBool(); }))
            return nullptr;
        // The sheet takes its height, and so its place, when the frame after
        // the opening lays it out.
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        if (!frames.wait())
            return nullptr;
        return picker->property("contentItem").value<QQuickItem*>();
    }

    static void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& each) {
        each(item);
        for (QQuickItem* child : item->childItems())
            visit(child, each);
    }

    // A host that keeps the chosen day as "yyyy-MM-dd" in `got`, around a
    // picker given its bounds and start as QML expressions.
    static QByteArray reporting(const char* first, const char* last, const char* initial) {
        return QByteArray("Item { id: host; width: 600; height: 400; property string got: \"\"\n"
                          "KitDatePicker { objectName: \"picker\"; first: ") +
               first + "; last: " + last + "; initial: " + initial +
               "\n onChosen: date => host.got = Qt.formatDate(date, \"yyyy-MM-dd\") } }";
    }

    static QQuickItem* named(QQuickItem* items, const QString& name) {
        QQuickItem* found = nullptr;
        visit(items, [&](QQuickItem* item) {
            if (!found && item->objectName() == name)
                found = item;
        });
        return found;
    }

    // Turns a mouse wheel over the middle of `item` by `angle` eighths of a
    // degree (120 a notch, negative towards the user), as the window gets it.
    void wheelOver(QQuickItem* item, int angle) {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }

    // Opens a reporting picker and finds its sheet and wheels.
    bool openWheels(const char* first, const char* last, const char* initial) {
        sheet = open(reporting(first, last, initial));
        if (!sheet)
            return false;
        dayWheel = named(sheet, QStringLiteral("dayWheel"));
        monthWheel = named(sheet, QStringLiteral("monthWheel"));
        yearWheel = named(sheet, QStringLiteral("yearWheel"));
        return dayWheel && monthWheel && yearWheel;
    }

    QString chosenAfterDone() {
        QMetaObject::invokeMethod(named(sheet, QStringLiteral("wheelDone")), "clicked");
        return root->property("got").toString();
    }

    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    QQuickWindow window;
    std::unique_ptr<QObject> object;
    QQuickItem* root = nullptr;
    QQuickItem* sheet = nullptr;
    QQuickItem* dayWheel = nullptr;
    QQuickItem* monthWheel = nullptr;
    QQuickItem* yearWheel = nullptr;
};

// A picker may name the months in a language of its own, as the onset of an
// older disease is picked in Romanian whatever the application's language.
TEST_F(KitDatePickerTest, NamesTheMonthsInTheLanguageItIsGiven) {
    const QLocale saved = zivazivu::CurrentLocale::get();
    zivazivu::CurrentLocale::set(QLocale(QStringLiteral("en")));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Zivazivu.Widgets\nItem {\n"
                      "  KitDatePicker { objectName: 'ro'; localeTag: 'ro-RO' }\n"
                      "  KitDatePicker { objectName: 'app' }\n}",
                      QUrl(QStringLiteral("qrc:/picker.qml")));
    object.reset(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    const QStringList romanian =
        object->findChild<QObject*>(QStringLiteral("ro"))->property("monthLabels").toStringList();
    const QStringList english =
        object->findChild<QObject*>(QStringLiteral("app"))->property("monthLabels").toStringList();
    zivazivu::CurrentLocale::set(saved);
    ASSERT_EQ(romanian.size(), 12);
    EXPECT_TRUE(romanian.first().startsWith(QStringLiteral("ian")))
        << romanian.first().toStdString();
    EXPECT_TRUE(english.first().startsWith(QStringLiteral("Jan"))) << english.first().toStdString();
}

// Arabic locales count in Arabic-Indic digits by default; the date picker
// writes its days and years in ASCII digits, as the texts around them are.
TEST_F(KitDatePickerTest, WritesItsDaysAndYearsInAsciiDigitsInAnArabicLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    QQuickItem* items = open("Item { width: 600; height: 400\n"
                             "KitDatePicker { objectName: \"picker\"; first: \"2025-01-01\";"
                             " last: \"2026-12-31\"; initial: \"2026-12-05\" } }");
    QStringList shown;
    if (items) {
        visit(items, [&](QQuickItem* item) {
            if (item->inherits("QQuickText"))
                shown << item->property("text").toString();
        });
    }
    QLocale::setDefault(before);
    ASSERT_TRUE(items);
    EXPECT_TRUE(shown.contains(QStringLiteral("05"))) << shown.join(u' ').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("2026"))) << shown.join(u' ').toStdString();
    for (const QString& text : shown) {
        for (const QChar c : text)
            EXPECT_FALSE(c.isDigit() && (c < u'0' || c > u'9')) << text.toStdString();
    }
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// The done button reports the day shown, kept within the bounds, whether the
// bounds came as days or as dates.
TEST_F(KitDatePickerTest, ReportsTheDayShownWithinItsBounds) {
    QQuickItem* items =
        open(reporting("\"2024-02-10\"", "new Date(2026, 11, 31)", "\"2024-02-29\""));
    ASSERT_TRUE(items);
    QQuickItem* done = nullptr;
    visit(items, [&](QQuickItem* item) {
        if (item->objectName() == u"wheelDone")
            done = item;
    });
    ASSERT_TRUE(done);
    QMetaObject::invokeMethod(done, "clicked");
    EXPECT_EQ(root->property("got").toString(), QStringLiteral("2024-02-29"))
        << "a leap day, read as local";
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// From the keyboard: Tab reaches the wheels and the arrow keys turn them.
TEST_F(KitDatePickerTest, TurnsItsWheelsWithTheArrowKeys) {
    QQuickItem* items = open(reporting("\"2024-01-01\"", "\"2026-12-31\"", "\"2024-02-29\""));
    ASSERT_TRUE(items);
    QList<QQuickItem*> wheels;
    QQuickItem* done = nullptr;
    visit(items, [&](QQuickItem* item) {
        if (item->inherits("QQuickTumbler"))
            wheels.append(item);
        if (item->objectName() == u"wheelDone")
            done = item;
    });
    ASSERT_EQ(wheels.size(), 3);
    ASSERT_TRUE(done);
    EXPECT_TRUE(wheels.at(0)->activeFocusOnTab());
    wheels.at(0)->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Up);
    wheels.at(1)->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Down);
    QMetaObject::invokeMethod(done, "clicked");
    EXPECT_EQ(root->property("got").toString(), QStringLiteral("2024-03-28"));
}

// A mouse wheel turns the wheel under the pointer a row a notch, so that a
// birth year thirty years back is a few turns, not seven drags; a touchpad's
// small steps make a row once they add up to a notch.
TEST_F(KitDatePickerTest, TheMouseWheelTurnsTheWheelUnderThePointer) {
    ASSERT_TRUE(openWheels("\"1900-01-01\"", "\"2026-12-31\"", "\"1995-01-01\""));
    QQuickItem* days = dayWheel;
    QQuickItem* months = monthWheel;
    QQuickItem* years = yearWheel;

    for (int notch = 0; notch < 7; ++notch)
        wheelOver(years, -120);
    EXPECT_EQ(years->property("currentIndex").toInt(), 2002 - 1900);
    wheelOver(years, 120);
    EXPECT_EQ(years->property("currentIndex").toInt(), 2001 - 1900);

    for (int step = 0; step < 3; ++step)
        wheelOver(months, -30);
    EXPECT_EQ(months->property("currentIndex").toInt(), 0) << "three quarters of a notch";
    wheelOver(months, -30);
    EXPECT_EQ(months->property("currentIndex").toInt(), 1);
    // A step back drops what was gathered forward.
    wheelOver(months, -90);
    wheelOver(months, 30);
    wheelOver(months, -60);
    EXPECT_EQ(months->property("currentIndex").toInt(), 1);

    wheelOver(days, -120);
    wheelOver(days, -120);
    wheelOver(days, 360);
    EXPECT_EQ(days->property("currentIndex").toInt(), 28 - 1) << "round the first day, in February";

    EXPECT_EQ(chosenAfterDone(), QStringLiteral("2001-02-28"));
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// Opened from a modal sheet, as a birth date is, the picker's wheels still
// turn with the mouse wheel: the window's relay hands it past the sheet.
TEST_F(KitDatePickerTest, TheMouseWheelTurnsAWheelOverTheSheetItOpenedFrom) {
    sheet = open("import QtQuick.Controls\nItem { width: 600; height: 400\n"
                 "  PopupWheelRelay {}\n"
                 "  Popup { objectName: \"underSheet\"; modal: true; width: 500; height: 300 }\n"
                 "  KitDatePicker { objectName: \"picker\"; first: \"1900-01-01\"; "
                 "last: \"2026-12-31\"; initial: \"1995-01-01\" } }",
                 {QStringLiteral("underSheet")});
    ASSERT_TRUE(sheet);
    QQuickItem* years = named(sheet, QStringLiteral("yearWheel"));
    ASSERT_TRUE(years);
    for (int notch = 0; notch < 3; ++notch)
        wheelOver(years, -120);
    EXPECT_EQ(years->property("currentIndex").toInt(), 1998 - 1900);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// The sheet stands whole inside the window, clear of its bottom edge, also
// when it is opened from a sheet of its own.
TEST_F(KitDatePickerTest, StandsInsideTheWindowClearOfItsBottom) {
    sheet = open("import QtQuick.Controls\nItem { width: 600; height: 400\n"
                 "  Popup { objectName: \"underSheet\"; modal: true; width: 500; height: 300\n"
                 "    KitDatePicker { objectName: \"picker\" } } }",
                 {QStringLiteral("underSheet")});
    ASSERT_TRUE(sheet);
    QQuickItem* frame = sheet->parentItem();
    ASSERT_TRUE(frame);
    const QRectF shown = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), window.width());
    EXPECT_LE(shown.bottom(), window.height() - 16);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// The day wheel offers the days of the month and year shown, and a day the
// new month lacks becomes its last.
TEST_F(KitDatePickerTest, OffersOnlyTheDaysOfTheMonthShown) {
    ASSERT_TRUE(openWheels("\"2020-01-01\"", "\"2026-12-31\"", "\"2024-03-31\""));
    QQuickItem* days = dayWheel;
    QQuickItem* months = monthWheel;
    QQuickItem* years = yearWheel;
    const auto shownDays = [&] { return days->property("count").toInt(); };
    const auto shownDay = [&] { return days->property("currentIndex").toInt() + 1; };
    EXPECT_EQ(shownDays(), 31);
    EXPECT_EQ(shownDay(), 31);

    wheelOver(months, -120);
    EXPECT_EQ(shownDays(), 30) << "no 31 April";
    EXPECT_EQ(shownDay(), 30);

    wheelOver(months, 120);
    wheelOver(months, 120);
    EXPECT_EQ(shownDays(), 29) << "February of a leap year";
    EXPECT_EQ(shownDay(), 29);

    wheelOver(years, -120);
    EXPECT_EQ(shownDays(), 28) << "February of 2025";
    EXPECT_EQ(shownDay(), 28);

    wheelOver(months, -120);
    EXPECT_EQ(shownDays(), 31);
    EXPECT_EQ(shownDay(), 28) << "a clamped day stays as chosen";
    EXPECT_EQ(chosenAfterDone(), QStringLiteral("2025-03-28"));
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// A screen that would lose work says what to ask: the back button asks it,
// and goes only once it is answered yes; a screen with nothing to lose goes
// at once.
TEST(PushHosted, TheBackButtonAsksWhatTheScreenWouldLose) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls
import Zivazivu.Widgets
ApplicationWindow {
    width: 400; height: 300
    visible: true
    property alias stack: stack
    property QtObject hosted: null
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {
            id: first
            objectName: "first"
            Component { id: screen; Item { objectName: "screen"; property string leaveQuestion: "Leave?" } }
            function open() { hosted = PageStack.pushHosted(first, "Import", screen, false); }
        }
    }
})",
                      QUrl(QStringLiteral("qrc:/hosted_guard.qml")));
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    auto* stack = qvariant_cast<QObject*>(window->property("stack"));
    QMetaObject::invokeMethod(window->findChild<QQuickItem*>(QStringLiteral("first")), "open");
    auto* hosted = qvariant_cast<QObject*>(window->property("hosted"));
    ASSERT_TRUE(hosted);
    QMetaObject::invokeMethod(hosted, "back");
    QObject* question = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        question = hosted->findChild<QObject*>(QStringLiteral("page-leave-confirm"));
        return question && question->property("visible").toBool();
    }));
    EXPECT_EQ(question->property("title").toString(), QStringLiteral("Leave?"));
    EXPECT_EQ(stack->property("depth").toInt(), 2) << "nothing lost before the answer";
    QMetaObject::invokeMethod(question, "decided", Q_ARG(bool, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 1; }));

    QMetaObject::invokeMethod(window->findChild<QQuickItem*>(QStringLiteral("first")), "open");
    hosted = qvariant_cast<QObject*>(window->property("hosted"));
    hosted->findChild<QQuickItem*>(QStringLiteral("screen"))
        ->setProperty("leaveQuestion", QString());
    QMetaObject::invokeMethod(hosted, "back");
    EXPECT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 1; }));
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(PushHosted, OutsideAStackPushesNothing) {
    QQuickItem item;
    EXPECT_EQ(zivazivu::PageStack::pushHosted(&item, QStringLiteral("x"), nullptr, true), nullptr);
    EXPECT_FALSE(zivazivu::PageStack::maybePop(&item));
}

} // namespace
