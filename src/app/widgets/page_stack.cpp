/*
 * Finds the StackView above an element by walking up its parent items, and drives it through the
 * QML engine, because push and pop are called as script functions. The calls that read or change
 * the stack begin with enclosing(), so an element outside a stack gets false or null. Pushing
 * hands the caller's component to a hosting page, together with initial properties gathered in a
 * script object.
 */
#include "widgets/page_stack.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace zivazivu {
namespace {

// StackView's push and pop take their arguments the JavaScript way.
QJSValue callStack(QObject* stack, const QString& method, const QJSValueList& arguments) {
    QJSEngine* engine = qjsEngine(stack);
    if (!engine)
        return QJSValue(QJSValue::UndefinedValue);
    const QJSValue view = engine->toScriptValue(stack);
    // The view is passed as `this`; a plain call would run the method without its stack.
    return view.property(method).callWithInstance(view, arguments);
}

} // namespace

QObject* PageStack::enclosing(QQuickItem* item) {
    // The walk starts at the parent, so passing a StackView itself finds the stack around it, if
    // there is one.
    for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem())
        if (p->inherits("QQuickStackView"))
            return p;
    return nullptr;
}

bool PageStack::canPop(QQuickItem* item) {
    const QObject* stack = enclosing(item);
    return stack && stack->property("depth").toInt() > 1;
}

bool PageStack::maybePop(QQuickItem* item) {
    QObject* stack = enclosing(item);
    if (!stack || stack->property("depth").toInt() <= 1)
        return false;
    return !callStack(stack, QStringLiteral("pop"), {}).isError();
}

QString PageStack::leaveQuestion(QQuickItem* page) {
    return page ? page->property("leaveQuestion").toString() : QString();
}

QQuickItem* PageStack::pushHosted(QQuickItem* item, const QString& title, QQmlComponent* page,
                                  bool bare) {
    QObject* stack = enclosing(item);
    QJSEngine* engine = stack ? qjsEngine(stack) : nullptr;
    if (!engine)
        return nullptr;
    QJSValue properties = engine->newObject();
    properties.setProperty(QStringLiteral("title"), title);
    properties.setProperty(QStringLiteral("bare"), bare);
    properties.setProperty(QStringLiteral("page"), engine->toScriptValue(page));
    // `item` is not null here, as a null one has no enclosing stack. The focus is read before the
    // push, which may move it.
    if (QQuickWindow* window = item->window())
        properties.setProperty(QStringLiteral("opener"),
                               engine->toScriptValue(window->activeFocusItem()));
    const QJSValue view = engine->toScriptValue(stack);
    const QJSValue pushed =
        view.property(QStringLiteral("push"))
            .callWithInstance(view,
                              {QStringLiteral("qrc:/Zivazivu/Widgets/HostedPage.qml"), properties});
    // Null also when push gave back an error or anything else that is not an item.
    return qobject_cast<QQuickItem*>(pushed.toQObject());
}

} // namespace zivazivu

#include "moc_page_stack.cpp"
