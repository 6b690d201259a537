#include "features/shell/quick_add_state.h"

#include "features/shell/quick_actions.h"
#include "l10n/current_locale.h"
#include "mobile/assistant_prompt.h"
#include "mobile/pending_add.h"
#include "state/condition_form_requests.h"
#include "state/mobile_refresh.h"
#include "state/wellbeing_requests.h"

namespace zivazivu {
namespace {

// Stands for the action's picture.
QString glyphOf(QuickAction::Kind kind) {
    using K = QuickAction::Kind;
    switch (kind) {
    case K::Symptom:
        return QStringLiteral("\ue038");
    case K::Status:
        return QStringLiteral("\ue178");
    case K::Vitals:
        return QStringLiteral("\ue36e");
    case K::Weight:
        return QStringLiteral("\ue212");
    case K::Condition:
        return QStringLiteral("\ue0f2");
    case K::Event:
        return QStringLiteral("\ue063");
    case K::Scan:
        return QStringLiteral("\ue064");
    case K::Document:
        return QStringLiteral("\ue0cc");
    case K::Medication:
        return QStringLiteral("\ue3bd");
    }
    return {};
}

} // namespace

QuickAddState::QuickAddState(QObject* parent)
    : QObject(parent) {
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &QuickAddState::actionsChanged);
}

QVariantList QuickAddState::actions() const {
    QVariantList list;
    for (const QuickAction& action : desktopQuickActions()) {
        list.append(QVariantMap{{QStringLiteral("label"), action.label},
                                {QStringLiteral("asset"), action.asset},
                                {QStringLiteral("color"), quickActionAccent(action.color, m_dark)},
                                {QStringLiteral("route"), action.route},
                                {QStringLiteral("glyph"), glyphOf(action.kind)}});
    }
    return list;
}

QString QuickAddState::routeFor(int index) const {
    const QList<QuickAction> actions = desktopQuickActions();
    if (index < 0 || index >= actions.size())
        return {};
    const QuickAction& action = actions.at(index);
    if (!action.route.isEmpty() && action.opensAddSheet)
        PendingAdd::instance().set(action.route);
    return action.route;
}

bool QuickAddState::requestSheet(int index) const {
    const QList<QuickAction> actions = desktopQuickActions();
    if (index < 0 || index >= actions.size())
        return false;
    switch (actions.at(index).kind) {
    case QuickAction::Kind::Condition:
        ConditionFormRequests::instance().requestNew();
        return true;
    case QuickAction::Kind::Status:
        WellbeingRequests::instance().open();
        return true;
    default:
        return false;
    }
}

void QuickAddState::afterOverlay() const {
    MobileRefresh::instance().bump();
}

void QuickAddState::capture(const QString& text, const QVariant& attachments) const {
    AssistantPrompt::instance().ask(text, attachments.value<QList<PendingAttachment>>());
}

QVariantMap QuickAddState::panel(const QRectF& anchor, double windowWidth,
                                 double windowHeight) const {
    const PopoverPanel p = popoverPanel(anchor, windowWidth, windowHeight);
    return {{QStringLiteral("x"), p.x},
            {QStringLiteral("y"), p.y},
            {QStringLiteral("width"), p.width},
            {QStringLiteral("maxHeight"), p.maxHeight}};
}

} // namespace zivazivu

#include "moc_quick_add_state.cpp"
