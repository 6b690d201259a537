#include "widgets/page_stack.h"

#include <QQuickItem>

namespace zivazivu {

QObject* PageStack::enclosing(QQuickItem* item) {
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
    return QMetaObject::invokeMethod(stack, "pop");
}

} // namespace zivazivu

#include "moc_page_stack.cpp"
