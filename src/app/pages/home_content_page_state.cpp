/*
 * Runs the home page's requests as coroutines and turns their answers into the lists and maps QML
 * binds to. A load that writes here takes a number from next() and, once answered, writes only if
 * the object still lives and latest() still accepts that number. It then calls updated(), which
 * drops the kept views made of that data and emits their signals, and the getters build them again
 * when read. The layout goes a longer way: its answer is queued, then applyLayout() swaps it in,
 * refreshes the dose lists and insight states, and rearranges the cards.
 */
#include "pages/home_content_page_state.h"

#include "core/clock.h"
#include "core/network/dio_client.h"
#include "features/conditions/condition_views.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "features/home_layout/dose_checklist_state.h"
#include "features/home_layout/home_entry_views.h"
#include "features/home_layout/home_panels.h"
#include "features/home_layout/sunweave_card_state.h"
#include "features/home_stats/assistant_home_card.h"
#include "features/home_stats/home_stat_cards.h"
#include "features/home_stats/home_stats_rules.h"
#include "features/medications/medications_home_model.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/assistant_prompt.h"
#include "services/bmi_api.h"
#include "services/conditions_api.h"
#include "services/history_api.h"
#include "services/media_api.h"
#include "services/profile_api.h"
#include "services/settings_api.h"
#include "services/sleep_checkin_api.h"
#include "services/symptoms_api.h"
#include "services/vitals_api.h"
#include "state/active_profile_state.h"
#include "state/event_editor_requests.h"
#include "state/wellbeing_requests.h"

#include <QQmlEngine>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zivazivu {

namespace {

constexpr std::chrono::seconds kMediaLookupLimit{15};

HomeWidget entry(const char* id) {
    return {QString::fromLatin1(id), std::nullopt};
}

QDateTime effectiveDate(const MedicalDocumentEntry& document) {
    if (document.documentDate)
        return *document.documentDate;
    if (document.createdAt)
        return *document.createdAt;
    // A document with neither date sorts behind all those dated after 1970.
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

} // namespace

// None of these ids is "fitness", "today" or "insight", so carouselFitness() is undefined and
// there is no week question or insight state until a layout from the server brings such entries.
HomeLayout builtInClassicLayout() {
    HomeLayout layout;
    for (const char* id : {"mood", "stats", "upcoming", "medications", "conditions", "assistant",
                           "plan", "impact", "explore"})
        layout.entries.push_back(entry(id));
    layout.source = QStringLiteral("classic");
    return layout;
}

void sortDocumentsNewestFirst(std::vector<MedicalDocumentEntry>& documents) {
    // Stable, so that documents with equal dates keep the order they arrived in and do not swap
    // places between two loads of the same list.
    std::stable_sort(documents.begin(), documents.end(),
                     [](const MedicalDocumentEntry& a, const MedicalDocumentEntry& b) {
                         return effectiveDate(a) > effectiveDate(b);
                     });
}

HomeContentPageState::HomeContentPageState(QObject* parent)
    : QObject(parent)
    , m_layout(builtInClassicLayout())
    , m_medicationsHome(new MedicationsHomeModel(this)) {
    // An empty set takes the real client for each service, so that a load never finds an empty
    // function to call.
    setServices({});
    // The model's own reload goes through read() and not restart(), so m_medications is kept until
    // the new answer lands.
    m_medicationsHome->setReader([this] { read(kMedications); });
    rearrange();
    connect(&WellbeingRequests::instance(), &WellbeingRequests::saved, this, [this] {
        // Zero means that this page has opened no check-in. Had open() given this page 4 and
        // another opener since got 5, a save under 5 would reload nothing here. The event editor
        // below is matched the same way.
        if (m_moodRequest != 0 && WellbeingRequests::instance().request() == m_moodRequest)
            reload();
    });
    connect(&EventEditorRequests::instance(), &EventEditorRequests::saved, this, [this] {
        if (m_eventRequest != 0 && EventEditorRequests::instance().request() == m_eventRequest)
            reload();
    });
    // A unit saved elsewhere is the weigh-in's unit from then on.
    connect(&SettingsChanges::instance(), &SettingsChanges::saved, this,
            [this](const UserSettings& settings) {
                const WeightUnit unit = weightUnitFromApi(settings.weightUnit);
                // exchange() stores the new unit and hands back the old one, so an unchanged unit
                // ends here. A changed one drops both the stats and the activity, since each is
                // built with m_weightUnit.
                if (unit == std::exchange(m_weightUnit, unit))
                    return;
                updated(viewsOf(kBmi));
            });
    // Another person's age card reads their birth date from the people,
    // which their look sheet changes.
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this, [this] {
        // The primary person's age is read from m_profile, which has its own load and signal. Only
        // the kept cards are dropped here: nothing was loaded, so changed() and settled() stay
        // quiet.
        const std::optional<PatientProfile>& shown = ActiveProfileState::instance().active();
        if (shown && !shown->isPrimary) {
            m_statsViews = {};
            Q_EMIT statsChanged();
        }
    });
}

HomeContentPageState::~HomeContentPageState() = default;

// Only makes the functions: no request leaves until a load calls one of them.
HomeContentPageState::Services HomeContentPageState::clients() {
    return {
        .layout = [] { return HomeApi::layout(); },
        .medications = [] { return MedicationsHomeModel::listWithTodayIntakes(); },
        .conditions = [] { return ConditionsApi::list(); },
        .symptoms = [] { return SymptomsApi::listAll(); },
        .moods = [] { return WellbeingRequests::readToday(); },
        .documents = [] { return HistoryApi::listDocuments(); },
        .breakdown =
            [](std::vector<MedicalDocumentEntry> documents) {
                // The documents' answer has just come: the client knows
                // whether its connection takes every lookup at once.
                const int atOnce = DioClient::instance().multiplexes() ? kLookupsAtOnceMultiplexed
                                                                       : kLookupsAtOnce;
                return countAttachmentKinds(
                    std::move(documents), [](qint64 id) { return MediaApi::getMedia(id); },
                    kMediaLookupLimit, atOnce);
            },
        .profile = [] { return ProfileApi::getMe(); },
        .weighIns = [] { return BmiApi::list(); },
        // As the weigh-in reads it: the defaults' kilograms when the
        // settings cannot be read.
        .weightUnit = []() -> QCoro::Task<WeightUnit> {
            co_return weightUnitFromApi((co_await SettingsApi::me()).weightUnit);
        },
        .vitals = [] { return VitalsApi::list(); },
        .conversations = [] { return ChatApi::getConversations(kConversationLimit); },
    };
}

// Loads call m_services as they start, so a new set counts from the next load on; one already
// under way goes on with the requests it made.
void HomeContentPageState::setServices(Services s) {
    Services real = clients();
    const auto fill = [](auto& service, auto& fallback) {
        if (!service)
            service = std::move(fallback);
    };
    fill(s.layout, real.layout);
    fill(s.medications, real.medications);
    fill(s.conditions, real.conditions);
    fill(s.symptoms, real.symptoms);
    fill(s.moods, real.moods);
    fill(s.documents, real.documents);
    fill(s.breakdown, real.breakdown);
    fill(s.profile, real.profile);
    fill(s.weighIns, real.weighIns);
    fill(s.weightUnit, real.weightUnit);
    fill(s.vitals, real.vitals);
    fill(s.conversations, real.conversations);
    m_services = std::move(s);
}

void HomeContentPageState::setWidth(double width) {
    // qFuzzyCompare is relative and cannot match a tiny value with 0. With 1 added to both, 0 and
    // 1e-14 are compared as 1 and 1.00000000000001 and count as equal.
    if (qFuzzyCompare(width + 1, m_width + 1))
        return;
    // Read before m_width changes, as placed() is worked out from it.
    const bool wasPlaced = placed();
    m_width = width;
    Q_EMIT widthChanged();
    const HomeArrangement before = m_arrangement;
    m_arrangement = arrangeHome(m_layout, m_width);
    // A resize that moves no card emits widthChanged() alone, so the slots are not read again.
    // Going from width 0 to 400 does emit, even when the arrangement itself is equal: mainSlots()
    // and sideSlots() were empty until then.
    if (wasPlaced != placed() || before.form != m_arrangement.form ||
        before.wide != m_arrangement.wide || before.main != m_arrangement.main ||
        before.side != m_arrangement.side)
        Q_EMIT arrangementChanged();
}

bool HomeContentPageState::serverDriven() const {
    return m_arrangement.form == HomeForm::ServerOneColumn ||
           m_arrangement.form == HomeForm::ServerTwoColumns;
}

bool HomeContentPageState::twoColumns() const {
    return m_arrangement.form == HomeForm::ClassicTwoColumns ||
           m_arrangement.form == HomeForm::ServerTwoColumns;
}

QVariantList HomeContentPageState::entries() const {
    QVariantList views;
    for (const HomeWidget& widget : m_layout.entries)
        views.append(homeEntryView(widget));
    return views;
}

QVariantList HomeContentPageState::slotViews(const std::vector<HomeSlot>& cards) const {
    QVariantList views;
    for (const HomeSlot& slot : cards) {
        QVariantMap view = homeSlotView(slot);
        // An index that is negative or past the end of the layout gives an empty map instead of a
        // read out of range.
        view[QStringLiteral("view")] =
            slot.entry >= 0 && std::size_t(slot.entry) < m_layout.entries.size()
                ? homeEntryView(m_layout.entries[std::size_t(slot.entry)])
                : QVariantMap();
        // A slot can hold further slots at its start and end; the recursion gives them the same
        // form and stops where both are empty.
        view[QStringLiteral("start")] = slotViews(slot.start);
        view[QStringLiteral("end")] = slotViews(slot.end);
        views.append(view);
    }
    return views;
}

QVariant HomeContentPageState::carouselFitness() const {
    const HomeWidget* fitness = m_layout.byId(QStringLiteral("fitness"));
    return fitness && fitness->data ? homeEntryView(*fitness).value(QStringLiteral("classic"))
                                    : QVariant();
}

QString HomeContentPageState::firstName() const {
    return m_profile ? m_profile->prenume : QString();
}

QVariantList HomeContentPageState::stats(bool compact) const {
    // Index 0 keeps the regular cards and 1 the compact ones. Each is built at its first read and
    // keeps that moment's time, language and locale until the stats are dropped again.
    std::optional<QVariantList>& kept = m_statsViews[compact ? 1 : 0];
    if (kept)
        return *kept;
    HomeStatsData data;
    data.symptoms = m_symptoms;
    data.vitals = m_vitals;
    data.weighIns = m_weighIns;
    data.weightUnit = m_weightUnit;
    data.conversations = m_conversations;
    // While the documents are still loading, the count keeps its default rather than being set
    // from a list that is not there.
    if (m_documents)
        data.documentCount = int(m_documents->size());
    data.pdfCount = m_pdfCount;
    data.photoCount = m_photoCount;
    const std::optional<PatientProfile>& shown = ActiveProfileState::instance().active();
    if (shown && !shown->isPrimary) {
        // The personal profile is the account holder's: another person's
        // age comes with the people.
        data.person = shown->id;
        // This person's record is already at hand, so there is no profile answer to wait for; a
        // missing birth date is then simply missing, not pending.
        data.profileLoaded = true;
        if (shown->birthDate)
            data.birthDate = shown->birthDate->date();
    } else {
        data.profileLoaded = m_profileLoaded;
        if (m_profile)
            data.birthDate = m_profile->birthDay();
    }
    for (const auto& [load, art] :
         {std::pair{kSymptoms, StatArt::symptoms}, std::pair{kVitals, StatArt::pressure},
          std::pair{kBmi, StatArt::weight}, std::pair{kDocuments, StatArt::files},
          std::pair{kConversations, StatArt::chat}}) {
        if (m_failed[load])
            data.failed.insert(art);
    }
    // Another person's age does not come from the profile load, so a failure of that load must not
    // mark their card.
    if (!data.person && m_failed[kProfile])
        data.failed.insert(StatArt::age);
    QVariantList cards;
    for (const HomeStatCard& card : buildHomeStatCards(*T(), data, compact, Clock::instance().now(),
                                                       LocaleFormat::current().tag()))
        cards.append(homeStatCardView(card));
    kept = cards;
    return cards;
}

bool HomeContentPageState::activityLoading() const {
    // A source that failed counts as answered here, since it holds an empty list; activityFailed()
    // is what tells it from one with nothing in it.
    return !m_documents || !m_weighIns || !m_vitals || !m_conversations || !m_symptoms;
}

bool HomeContentPageState::activityFailed() const {
    // A failure is held back until all five sources have answered: with the vitals failed and the
    // symptoms still pending, the feed reads as loading, not as failed.
    if (activityLoading())
        return false;
    for (const Load source : {kDocuments, kBmi, kVitals, kConversations, kSymptoms}) {
        if (m_failed[source])
            return true;
    }
    return false;
}

QVariantList HomeContentPageState::activity() const {
    // Also what makes the five dereferences below valid: past this point each list is present.
    if (activityLoading() || activityFailed())
        return {};
    if (!m_activityView) {
        // Points into the members without copying the lists, so it must not outlive this call.
        const ActivityFeedSources sources{&*m_documents,     &*m_weighIns, &*m_vitals,
                                          &*m_conversations, &*m_symptoms, m_weightUnit};
        m_activityView =
            activityRows(*T(), buildActivityFeed(*T(), sources), Clock::instance().now());
    }
    return *m_activityView;
}

QVariantList HomeContentPageState::conversationRows() const {
    if (!m_conversations)
        return {};
    if (!m_conversationRowsView)
        m_conversationRowsView =
            zivazivu::conversationRows(*T(), *m_conversations, Clock::instance().now());
    return *m_conversationRowsView;
}

QString HomeContentPageState::lastConversationTitle() const {
    return m_conversations && !m_conversations->empty() ? m_conversations->front().title
                                                        : QString();
}

QVariantMap HomeContentPageState::assistant(bool large) const {
    // Not kept like the rows above: it is built at each read, with the current time. The optional
    // is passed whole, so that the card can tell loading from an empty list.
    return assistantHomeCardView(*T(), m_conversations, large, Clock::instance().now());
}

bool HomeContentPageState::sleepCheckin() const {
    const auto& active = ActiveProfileState::instance().active();
    // With no active person this is false, and the time alone decides.
    const bool child = active && active->relation == u"child";
    return !child && SleepCheckinApi::isMorning(Clock::instance().now());
}

bool HomeContentPageState::loading() const {
    // The layout, the attachment counts and the moods are not waited for: the built-in layout
    // serves until an answer comes, the counts start at 0, and the moods are not shown from here.
    return activityLoading() || !m_medications || !m_conditions || !m_profileLoaded;
}

void HomeContentPageState::start() {
    // Relies on the order of the enum: it runs from kLayout to kConversations and stops before
    // kBreakdown, which loadDocuments() starts once it has documents to count. A new load placed
    // after kBreakdown would not be started here.
    for (int load = kLayout; load < kBreakdown; ++load)
        restart(Load(load));
    // Outside the loop and without a number, as its answer writes nothing in this object.
    loadMoods();
}

void HomeContentPageState::refresh() {
    for (int load = kLayout; load < kBreakdown; ++load)
        read(Load(load));
    loadMoods();
}

// Emits nothing, and the kept views still hold the old data. A caller with cards on screen has to
// call updated() afterwards, as retryFailed() does.
void HomeContentPageState::restart(Load load) {
    switch (load) {
    case kMedications:
        m_medications.reset();
        break;
    case kConditions:
        m_conditions.reset();
        break;
    case kSymptoms:
        m_symptoms.reset();
        break;
    case kDocuments:
        m_documents.reset();
        break;
    case kProfile:
        m_profile.reset();
        // A profile may be answered as absent, so m_profile alone cannot tell loading from none;
        // this flag does.
        m_profileLoaded = false;
        break;
    case kBmi:
        m_weighIns.reset();
        break;
    case kVitals:
        m_vitals.reset();
        break;
    case kConversations:
        m_conversations.reset();
        break;
    // The layout in force stays until another replaces it, so that the page has cards to show
    // meanwhile.
    case kLayout:
    case kBreakdown:
    case kLoadCount:
        break;
    }
    read(load);
}

// Each next() outdates the calls of the same load that are still under way: with calls 3 and 4
// both waiting, 3 finds m_calls at 4 and is dropped, whichever answers first.
void HomeContentPageState::read(Load load) {
    switch (load) {
    case kLayout:
        loadLayout(next(kLayout));
        break;
    case kMedications:
        loadMedications(next(kMedications));
        break;
    case kConditions:
        loadConditions();
        break;
    case kSymptoms:
        loadList(kSymptoms, next(kSymptoms), &HomeContentPageState::m_symptoms,
                 m_services.symptoms);
        break;
    case kDocuments:
        loadDocuments(next(kDocuments));
        break;
    case kProfile:
        loadProfile(next(kProfile));
        break;
    case kBmi:
        loadWeighIns(next(kBmi));
        break;
    case kVitals:
        loadList(kVitals, next(kVitals), &HomeContentPageState::m_vitals, m_services.vitals);
        break;
    case kConversations:
        loadList(kConversations, next(kConversations), &HomeContentPageState::m_conversations,
                 m_services.conversations);
        break;
    // The breakdown needs the documents' answer, so it cannot be started on its own.
    case kBreakdown:
    case kLoadCount:
        break;
    }
}

void HomeContentPageState::retryFailed() {
    // Taken and cleared before any restart: a load that answers at once sets its own mark, which
    // clearing afterwards would wipe out.
    const std::bitset<kLoadCount> failed = std::exchange(m_failed, {});
    if (failed.none())
        return;
    for (int load = kLayout; load < kBreakdown; ++load) {
        if (failed[std::size_t(load)])
            restart(Load(load));
    }
    // Once, after all the resets: restart() is silent, so this is what drops the kept views and
    // brings the placeholders up.
    updated(kEveryView);
}

void HomeContentPageState::reload() {
    loadLayout(next(kLayout));
}

void HomeContentPageState::loadConditions() {
    loadList(kConditions, next(kConditions), &HomeContentPageState::m_conditions,
             m_services.conditions);
}

QVariantList HomeContentPageState::ongoingConditions() const {
    if (!m_conditions)
        return {};
    std::vector<ConditionEntry> ongoing;
    std::copy_if(m_conditions->begin(), m_conditions->end(), std::back_inserter(ongoing),
                 [](const ConditionEntry& c) { return c.isActive; });
    return conditionViews(ongoing, *T(), LocaleFormat::current());
}

// The pointer leads into m_conditions and is good only until the next answer replaces that list.
// The callers use it at once, and condition() hands QML a copy.
const ConditionEntry* HomeContentPageState::loadedCondition(qint64 id) const {
    if (!m_conditions)
        return nullptr;
    for (const ConditionEntry& c : *m_conditions)
        if (c.id == id)
            return &c;
    return nullptr;
}

QVariant HomeContentPageState::condition(qint64 id) const {
    const ConditionEntry* found = loadedCondition(id);
    return found ? QVariant::fromValue(*found) : QVariant();
}

bool HomeContentPageState::opensPregnancy(qint64 id) const {
    const ConditionEntry* found = loadedCondition(id);
    return found && found->isPregnancy() && found->isActive;
}

void HomeContentPageState::checkIn(const QRectF& origin) {
    m_moodRequest = WellbeingRequests::instance().open(origin);
}

void HomeContentPageState::newEvent(const QVariant& conditionId) {
    QVariantList linked;
    // Undefined and null from QML both mean no condition; converted as they are, they would link
    // the event to id 0.
    if (conditionId.isValid() && !conditionId.isNull())
        linked.append(conditionId.toLongLong());
    m_eventRequest = EventEditorRequests::instance().requestNew(linked);
}

QObject* HomeContentPageState::doses(int index) {
    if (index < 0 || std::size_t(index) >= m_layout.entries.size())
        return nullptr;
    // Looked up before m_doses is touched, so that an entry without a treatment leaves no empty
    // place in the map.
    const std::optional<boost::json::object> treatment =
        homeTreatmentMap(m_layout.entries[std::size_t(index)]);
    if (!treatment)
        return nullptr;
    // A QPointer turns null when its list is destroyed, in which case a new one is made below.
    QPointer<QObject>& kept = m_doses[index];
    if (auto* list = qobject_cast<DoseChecklistState*>(kept.data())) {
        // The same object takes the new treatment, so a card bound to it stays bound.
        list->setTreatment(*treatment);
        return list;
    }
    auto* list = new DoseChecklistState(*treatment, {}, this);
    // QML can take over objects returned from an invokable. This says outright that the list
    // belongs to its parent, as m_doses hands it out again later.
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    // Closes the circle: a saved dose reloads the layout, and applyLayout() gives this list the
    // treatment that comes back.
    connect(list, &DoseChecklistState::saved, this, &HomeContentPageState::reload);
    kept = list;
    return list;
}

QObject* HomeContentPageState::aiCard(int entry) {
    if (entry < 0 || std::size_t(entry) >= m_layout.entries.size())
        return nullptr;
    return m_aiCards.stateFor(m_layout.entries[std::size_t(entry)]);
}

// Works on the layout already in m_layout. Say m_questionId is 7: an entry with 7 again keeps the
// state, one with 8 replaces it, and a layout without a question drops it once, after which
// nothing is left to change.
void HomeContentPageState::followInsights() {
    const HomeWidget* today = m_layout.byId(QStringLiteral("today"));
    const std::optional<AiQuestionData> question = today ? homeWeekQuestion(*today) : std::nullopt;
    const HomeWidget* insight = m_layout.byId(QStringLiteral("insight"));
    const boost::json::object* data = insight && insight->data ? &*insight->data : nullptr;
    // A new question id is a new question, even where its words are the
    // same: yesterday's answer is not today's.
    const bool newQuestion = question ? !m_question || m_questionId != question->id : !!m_question;
    // A layout without an insight has no card to show it: the last state
    // stays for a card that is being let go, never null under it.
    const bool newInsight = data && (!m_sunweave || m_sunweaveData != *data);
    if (!newQuestion && !newInsight)
        return;
    // The cards may still be on screen: the old states go once QML let go.
    if (newQuestion) {
        if (m_question)
            m_question->deleteLater();
        m_question = question ? new AiQuestionCardState(*question, {}, this) : nullptr;
        // Compared at the next layout in place of the question's text; 0 stands for no question.
        m_questionId = question ? question->id : 0;
    }
    if (newInsight) {
        if (m_sunweave)
            m_sunweave->deleteLater();
        m_sunweave = new SunweaveCardState(*data, this);
        // A copy, since data points into m_layout, which the next answer replaces. It serves both
        // that comparison and askInsight().
        m_sunweaveData = *data;
    }
    Q_EMIT insightsChanged();
}

void HomeContentPageState::ask(const QString& text, const QVariant& attachments) {
    // Attachments left out, or of another type, convert to an empty list.
    AssistantPrompt::instance().ask(text, attachments.value<QList<PendingAttachment>>());
}

void HomeContentPageState::askInsight(const QString& question) {
    // The key of the insight on screen, which a reload not yet shown may
    // have changed in the layout.
    const boost::json::value* key = m_sunweave ? m_sunweaveData.if_contains("key") : nullptr;
    // A key that is a number or null counts as none, and the question is asked without one.
    if (key && key->is_string())
        AssistantPrompt::instance().askOnce(
            QString::fromUtf8(key->as_string().data(), qsizetype(key->as_string().size())),
            question);
    else
        AssistantPrompt::instance().ask(question);
}

QString HomeContentPageState::starterRoute(const QString& id) {
    static const QHash<QString, QString> routes = {
        {QStringLiteral("start_symptom"), QStringLiteral("/symptoms")},
        {QStringLiteral("start_medication"), QStringLiteral("/medications")},
        {QStringLiteral("start_device"), QStringLiteral("/devices")},
        {QStringLiteral("start_document"), QStringLiteral("/documents")},
        {QStringLiteral("start_condition"), QStringLiteral("/conditions")},
        {QStringLiteral("start_vitals"), QStringLiteral("/vitals")}};
    // An id missing from the table leads back to this page.
    return routes.value(id, QStringLiteral("/home"));
}

void HomeContentPageState::rearrange() {
    m_arrangement = arrangeHome(m_layout, m_width);
    // Emitted without a comparison, unlike in setWidth(): equal slots may now stand for entries
    // with new data, which the slot views carry with them.
    Q_EMIT arrangementChanged();
}

// Has to name each view that reads the load's data; one left out would go on showing what it kept.
// The conversations, for example, give 1 | 2 | 4 = 7: a stats card, the activity feed and the rows
// of the conversations themselves.
unsigned HomeContentPageState::viewsOf(Load load) {
    switch (load) {
    // The layout only rearranges the cards: no view is made of it.
    case kLayout:
    // The medications reach the page through their own model, which loadMedications() fills
    // directly.
    case kMedications:
        return kNoView;
    case kConditions:
        return kConditionsView;
    case kSymptoms:
    case kDocuments:
    case kBmi:
    case kVitals:
        return kStatsView | kActivityView;
    case kProfile:
        return kStatsView | kProfileView;
    case kConversations:
        return kStatsView | kActivityView | kConversationsView;
    case kBreakdown:
        return kStatsView;
    case kLoadCount:
        break;
    }
    return kEveryView;
}

void HomeContentPageState::updated(unsigned views) {
    if (views & kStatsView) {
        // The kept views go before the signal, here and below: a binding reads the getter while
        // the signal is being emitted and would otherwise get the old list back.
        m_statsViews = {};
        Q_EMIT statsChanged();
    }
    if (views & kActivityView) {
        m_activityView.reset();
        Q_EMIT activityChanged();
    }
    if (views & kConversationsView) {
        m_conversationRowsView.reset();
        Q_EMIT conversationsChanged();
    }
    if (views & kProfileView)
        Q_EMIT profileChanged();
    if (views & kConditionsView)
        Q_EMIT conditionsChanged();
    Q_EMIT changed();
    // Fires after each update that finds nothing loading, so a later reload can emit it again; it
    // is not a one-time event.
    if (!loading())
        Q_EMIT settled();
}

QCoro::Task<void> HomeContentPageState::loadLayout(quint64 call) {
    // The object may be gone by the time the answer comes. This guard lives in the coroutine's own
    // frame and is tested before latest(), which reads a member.
    QPointer<HomeContentPageState> self(this);
    std::optional<HomeLayout> layout;
    try {
        layout = co_await m_services.layout();
    } catch (...) {
    }
    // A failed load keeps the layout on screen; an older answer never
    // replaces a newer one.
    if (!self || !latest(kLayout, call))
        co_return;
    // Whoever waits for the load hears of its end here too, although nothing was rearranged.
    if (!layout) {
        Q_EMIT layoutLoadEnded();
        co_return;
    }
    // Making the new arrangement's cards takes longer than anything else
    // the page does: the answers already in are applied first, so that a
    // paged list asks for its next page meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, call, layout = std::move(*layout)]() mutable {
            // Asked a second time, because another load may have started while this waited in the
            // queue; that one then reports its own end. With the object as context, the queued
            // call is dropped if the object is destroyed first.
            if (latest(kLayout, call))
                applyLayout(std::move(layout));
        },
        Qt::QueuedConnection);
}

void HomeContentPageState::applyLayout(HomeLayout layout) {
    m_layout = std::move(layout);
    for (auto it = m_doses.begin(); it != m_doses.end(); ++it) {
        auto* list = qobject_cast<DoseChecklistState*>(it.value().data());
        // Lists are matched by position. If the layout shrinks from 9 entries to 6, the list at 7
        // keeps its last treatment, while doses(7) now returns null.
        if (!list || std::size_t(it.key()) >= m_layout.entries.size())
            continue;
        // An entry that no longer gives a treatment leaves its list as it was, for a card that may
        // still be showing it.
        if (std::optional<boost::json::object> treatment =
                homeTreatmentMap(m_layout.entries[std::size_t(it.key())]))
            list->setTreatment(std::move(*treatment));
    }
    // The cards of the old arrangement see the news before they are let go:
    // once released, their bindings have no context left to read. The news
    // changes none of the views they show, so that none of them is rebuilt
    // only to be let go.
    updated(viewsOf(kLayout));
    // Before rearrange(), so that the new arrangement's cards find the new states when they are
    // made. The end of the load is reported last, when both are in place.
    followInsights();
    rearrange();
    Q_EMIT layoutLoadEnded();
}

// A list load: its latest call alone writes; a failure writes an empty list
// and is kept, for the views that must not read it as nothing there.
template <class T>
QCoro::Task<void> HomeContentPageState::loadList(Load load, quint64 call,
                                                 std::optional<T> HomeContentPageState::*field,
                                                 std::function<QCoro::Task<T>()> service) {
    QPointer<HomeContentPageState> self(this);
    T value;
    bool failed = false;
    try {
        // The function was passed by value, so it stays alive in the coroutine's frame even if
        // setServices() replaces the services during the wait.
        value = co_await service();
    } catch (...) {
        value = T();
        failed = true;
    }
    if (!self || !latest(load, call))
        co_return;
    // Set before updated(), whose signals make the views read the mark together with the list.
    m_failed[load] = failed;
    this->*field = std::move(value);
    updated(viewsOf(load));
}

QCoro::Task<void> HomeContentPageState::loadMedications(quint64 call) {
    QPointer<HomeContentPageState> self(this);
    MedicationsToday value;
    bool failed = false;
    try {
        value = co_await m_services.medications();
    } catch (...) {
        failed = true;
    }
    if (!self || !latest(kMedications, call))
        co_return;
    // Written after a failure too, as an empty value: loading() waits for this to be present.
    m_medications = value;
    // The model carries the failure itself; this load sets no mark in m_failed.
    if (failed)
        m_medicationsHome->setFailed();
    else
        m_medicationsHome->setMedications(m_medications);
    updated(viewsOf(kMedications));
}

// The read is remembered for the check-in (WellbeingRequests::known); a failed
// one leaves the check-in to its own read.
QCoro::Task<void> HomeContentPageState::loadMoods() {
    try {
        co_await m_services.moods();
    } catch (...) {
    }
}

QCoro::Task<void> HomeContentPageState::loadDocuments(quint64 call) {
    QPointer<HomeContentPageState> self(this);
    std::optional<std::vector<MedicalDocumentEntry>> value;
    try {
        value = co_await m_services.documents();
    } catch (...) {
    }
    if (!self || !latest(kDocuments, call))
        co_return;
    m_failed[kDocuments] = !value;
    if (!value) {
        // Present but empty, so that loading() can end; no attachments are counted for it.
        m_documents.emplace();
        updated(viewsOf(kDocuments));
        co_return;
    }
    sortDocumentsNewestFirst(*value);
    m_documents = std::move(value);
    // The list is copied into the coroutine, as a newer answer may replace m_documents while the
    // lookups run. The new number also discards a count still under way for an older list.
    loadBreakdown(next(kBreakdown), *m_documents);
    updated(viewsOf(kDocuments));
}

// The weigh-ins with the unit they are shown in, both asked for at once: the
// card shows neither before the other, so that no figure changes its unit.
QCoro::Task<void> HomeContentPageState::loadWeighIns(quint64 call) {
    QPointer<HomeContentPageState> self(this);
    // A QCoro task runs as soon as it is called, so this request is out before the weigh-ins are
    // awaited; the co_await below only collects its answer.
    QCoro::Task<WeightUnit> unitTask = m_services.weightUnit();
    std::vector<BmiEntry> entries;
    bool failed = false;
    try {
        entries = co_await m_services.weighIns();
    } catch (...) {
        failed = true;
    }
    // Stands when the unit cannot be read. That alone does not mark the load as failed: only the
    // weigh-ins decide m_failed[kBmi].
    WeightUnit unit = WeightUnit::kg;
    try {
        unit = co_await std::move(unitTask);
    } catch (...) {
    }
    if (!self || !latest(kBmi, call))
        co_return;
    m_failed[kBmi] = failed;
    m_weighIns = std::move(entries);
    m_weightUnit = unit;
    updated(viewsOf(kBmi));
}

QCoro::Task<void> HomeContentPageState::loadBreakdown(quint64 call,
                                                      std::vector<MedicalDocumentEntry> documents) {
    QPointer<HomeContentPageState> self(this);
    const AttachmentCounts counts = co_await m_services.breakdown(std::move(documents));
    if (!self || !latest(kBreakdown, call))
        co_return;
    // Both counts are written before the one update, so the card does not mix a new count with an
    // old one.
    m_pdfCount = counts.pdf;
    m_photoCount = counts.photo;
    updated(viewsOf(kBreakdown));
}

QCoro::Task<void> HomeContentPageState::loadProfile(quint64 call) {
    QPointer<HomeContentPageState> self(this);
    std::optional<zivazivu::Profile> value;
    bool failed = false;
    try {
        value = co_await m_services.profile();
    } catch (...) {
        value.reset();
        failed = true;
    }
    if (!self || !latest(kProfile, call))
        co_return;
    m_failed[kProfile] = failed;
    m_profile = std::move(value);
    // Set after a failure as well, or loading() would stay true; m_failed[kProfile] is what marks
    // the age card.
    m_profileLoaded = true;
    updated(viewsOf(kProfile));
}

} // namespace zivazivu

#include "moc_home_content_page_state.cpp"
