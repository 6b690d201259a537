/*
 * Serves the popover's grid and turns a chosen index into a route, a pending add or a request for
 * a sheet. Indexes refer to desktopQuickActions(), which actions(), routeFor() and requestSheet()
 * each build anew. For the condition form and the event editor, requestSheet() keeps the request
 * number and an open flag; the constructor's connections compare them with the shared request
 * objects to tell this popover's sheets from those opened elsewhere. Captured text takes a
 * separate path, straight to the assistant.
 */
#include "features/shell/quick_add_state.h"

#include "features/shell/quick_actions.h"
#include "l10n/app_localizations.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "mobile/assistant_prompt.h"
#include "mobile/pending_add.h"
#include "state/app_notice.h"
#include "state/condition_form_requests.h"
#include "state/event_editor_requests.h"
#include "state/mobile_refresh.h"
#include "state/wellbeing_requests.h"

#include <utility>

namespace zivazivu {

QuickAddState::QuickAddState(QObject* parent)
    : QObject(parent) {
    // The labels are translated while the list is built, so a change of language makes the list
    // out of date.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &QuickAddState::actionsChanged);
    // What a sheet asked for here saved, and its close, which refreshes the
    // screens; the same sheets opened by others are theirs.
    EventEditorRequests& events = EventEditorRequests::instance();
    connect(&events, &EventEditorRequests::saved, this, [this, &events] {
        // A request number of 0 means that no event was asked for here yet. A differing number
        // means the save belongs to somebody else's request.
        if (m_eventRequest != 0 && events.request() == m_eventRequest)
            AppNotice::instance().show(T()->qasEvenimentSalvatInCalendar());
    });
    // The editor closes before it reports its save: the request stays known
    // for the save, and the close is counted once.
    connect(&events, &EventEditorRequests::closed, this, [this, &events] {
        // The exchange clears the flag even if the numbers differ, so a repeated closed() cannot
        // refresh the screens twice. m_eventRequest is left alone, since the save handler still
        // needs it.
        if (std::exchange(m_eventOpen, false) && events.request() == m_eventRequest)
            afterOverlay();
    });
    ConditionFormRequests& conditions = ConditionFormRequests::instance();
    connect(&conditions, &ConditionFormRequests::closed, this, [this, &conditions] {
        if (std::exchange(m_conditionOpen, false) && conditions.request() == m_conditionRequest)
            afterOverlay();
    });
}

QVariantList QuickAddState::actions() const {
    QVariantList list;
    for (const QuickAction& action : desktopQuickActions()) {
        // The colour depends on m_dark, which is why the dark property also notifies through
        // actionsChanged.
        list.append(QVariantMap{{QStringLiteral("label"), action.label},
                                {QStringLiteral("asset"), action.asset},
                                {QStringLiteral("color"), quickActionAccent(action.color, m_dark)},
                                {QStringLiteral("route"), action.route}});
    }
    return list;
}

QString QuickAddState::routeFor(int index) const {
    const QList<QuickAction> actions = desktopQuickActions();
    if (index < 0 || index >= actions.size())
        return {};
    const QuickAction& action = actions.at(index);
    // Set before the route is returned, so the request is already waiting when the caller opens
    // the screen. In the desktop list this applies to Medication.
    if (!action.route.isEmpty() && action.opensAddSheet)
        PendingAdd::instance().set(action.route);
    // Empty for Status, Condition and Event, which requestSheet() handles.
    return action.route;
}

bool QuickAddState::requestSheet(int index) {
    const QList<QuickAction> actions = desktopQuickActions();
    if (index < 0 || index >= actions.size())
        return false;
    switch (actions.at(index).kind) {
    case QuickAction::Kind::Condition:
        m_conditionRequest = ConditionFormRequests::instance().requestNew();
        // Raised after requestNew() returns, so a closed() emitted during that call cannot clear
        // the flag of the new request.
        m_conditionOpen = true;
        return true;
    case QuickAction::Kind::Status:
        WellbeingRequests::instance().open();
        return true;
    case QuickAction::Kind::Event:
        m_eventRequest = EventEditorRequests::instance().requestNew();
        m_eventOpen = true;
        return true;
    default:
        // Kinds with a route of their own end here, and nothing is requested for them.
        return false;
    }
}

void QuickAddState::afterOverlay() const {
    MobileRefresh::instance().bump();
}

void QuickAddState::capture(const QString& text, const QVariant& attachments) const {
    // The variant must hold exactly the list type that QuickCaptureState::send() puts in; one that
    // cannot be converted yields an empty list, and the text goes out alone.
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
