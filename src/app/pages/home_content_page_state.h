// The home page's state: the server's layout and the eight lists and
// records of the active person, each loaded by its own request when the
// page is made, and the arrangement of the cards for the page's width.
// An absent list is still loading; a failed one is empty and marked so, for
// the views that must not read it as nothing there.
#pragma once

#include "ai/chat/chat_api.h"
#include "features/home_layout/ai/ai_home_card_states.h"
#include "features/home_layout/home_arrangement.h"
#include "features/medications/medications_home_data.h"
#include "features/weighin/weight_units.h"
#include "models/bmi_entry.h"
#include "models/condition_entry.h"
#include "models/medical_document_entry.h"
#include "models/mood_entry.h"
#include "models/profile.h"
#include "models/symptom_entry.h"
#include "models/vitals_entry.h"
#include "services/home_api.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class MedicationsHomeModel;
struct AttachmentCounts;

class HomeContentPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    // "classic" or "server", and the number of columns.
    Q_PROPERTY(bool serverDriven READ serverDriven NOTIFY arrangementChanged)
    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY arrangementChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY arrangementChanged)
    // homeSlotView of each slot, with the homeEntryView of its entry under
    // "view" (empty for the page's own cards), so that a card never meets
    // the entry of another arrangement; none before the page has a width.
    Q_PROPERTY(QVariantList mainSlots READ mainSlots NOTIFY arrangementChanged)
    Q_PROPERTY(QVariantList sideSlots READ sideSlots NOTIFY arrangementChanged)
    // homeEntryView of each layout entry, by position.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY arrangementChanged)
    // What the compact fitness card leading the dark carousel shows of the
    // first "fitness" entry; undefined without its data.
    Q_PROPERTY(QVariant carouselFitness READ carouselFitness NOTIFY arrangementChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY profileChanged)
    Q_PROPERTY(QVariantList statCards READ statCards NOTIFY statsChanged)
    Q_PROPERTY(QVariantList compactStatCards READ compactStatCards NOTIFY statsChanged)
    Q_PROPERTY(zivazivu::MedicationsHomeModel* medications READ medications CONSTANT)
    Q_PROPERTY(bool activityLoading READ activityLoading NOTIFY activityChanged)
    Q_PROPERTY(QVariantList activity READ activity NOTIFY activityChanged)
    // A source of the feed did not load: the eight newest are not known.
    Q_PROPERTY(bool activityFailed READ activityFailed NOTIFY activityChanged)
    Q_PROPERTY(bool conversationsLoading READ conversationsLoading NOTIFY conversationsChanged)
    Q_PROPERTY(int conversationCount READ conversationCount NOTIFY conversationsChanged)
    Q_PROPERTY(QVariantList conversationRows READ conversationRows NOTIFY conversationsChanged)
    Q_PROPERTY(bool conversationsFailed READ conversationsFailed NOTIFY conversationsChanged)
    // The first conversation's title in the server's order, or empty.
    Q_PROPERTY(QString lastConversationTitle READ lastConversationTitle NOTIFY conversationsChanged)
    // assistantHomeCardView in the large and in the regular form.
    Q_PROPERTY(QVariantMap assistantCard READ assistantCard NOTIFY conversationsChanged)
    Q_PROPERTY(
        QVariantMap compactAssistantCard READ compactAssistantCard NOTIFY conversationsChanged)
    Q_PROPERTY(bool sleepCheckin READ sleepCheckin NOTIFY changed)
    // The conditions panel's list: loading until the conditions answer, then
    // whether they failed and the views of the ongoing ones.
    Q_PROPERTY(bool conditionsLoading READ conditionsLoading NOTIFY conditionsChanged)
    Q_PROPERTY(bool conditionsFailed READ conditionsFailed NOTIFY conditionsChanged)
    Q_PROPERTY(QVariantList ongoingConditions READ ongoingConditions NOTIFY conditionsChanged)
    // The question of the day handed to the week card, and the Sunweave card
    // of the first "insight" entry, or null: each follows every layout load.
    Q_PROPERTY(QObject* weekQuestion READ weekQuestion NOTIFY insightsChanged)
    Q_PROPERTY(QObject* sunweave READ sunweave NOTIFY insightsChanged)
public:
    struct Services {
        std::function<QCoro::Task<HomeLayout>()> layout;
        std::function<QCoro::Task<MedicationsToday>()> medications;
        std::function<QCoro::Task<std::vector<ConditionEntry>>()> conditions;
        std::function<QCoro::Task<std::vector<SymptomEntry>>()> symptoms;
        // Today's mood notes, for the check-in this page opens.
        std::function<QCoro::Task<std::vector<MoodEntry>>()> moods;
        std::function<QCoro::Task<std::vector<MedicalDocumentEntry>>()> documents;
        std::function<QCoro::Task<AttachmentCounts>(std::vector<MedicalDocumentEntry>)> breakdown;
        std::function<QCoro::Task<std::optional<Profile>>()> profile;
        std::function<QCoro::Task<std::vector<BmiEntry>>()> weighIns;
        // The unit of the account's settings, read with the weigh-ins.
        std::function<QCoro::Task<WeightUnit>()> weightUnit;
        std::function<QCoro::Task<std::vector<VitalsEntry>>()> vitals;
        std::function<QCoro::Task<std::vector<chat::Conversation>>()> conversations;
    };

    static constexpr int kConversationLimit = 100;

    explicit HomeContentPageState(QObject* parent = nullptr);
    ~HomeContentPageState() override;

    // The real clients, each the call its load makes.
    static Services clients();
    // Missing services are the real clients'.
    void setServices(Services services);

    double width() const { return m_width; }
    void setWidth(double width);
    bool serverDriven() const;
    bool twoColumns() const;
    bool wide() const { return m_arrangement.wide; }
    QVariantList mainSlots() const {
        return placed() ? slotViews(m_arrangement.main) : QVariantList();
    }
    QVariantList sideSlots() const {
        return placed() ? slotViews(m_arrangement.side) : QVariantList();
    }
    QVariantList entries() const;
    QVariant carouselFitness() const;
    QString firstName() const;
    QVariantList statCards() const { return stats(false); }
    QVariantList compactStatCards() const { return stats(true); }
    MedicationsHomeModel* medications() const { return m_medicationsHome; }
    bool activityLoading() const;
    QVariantList activity() const;
    bool activityFailed() const;
    bool conversationsLoading() const { return !m_conversations.has_value(); }
    int conversationCount() const { return m_conversations ? int(m_conversations->size()) : 0; }
    QVariantList conversationRows() const;
    bool conversationsFailed() const { return m_conversations && m_failed[kConversations]; }
    QString lastConversationTitle() const;
    QVariantMap assistantCard() const { return assistant(true); }
    QVariantMap compactAssistantCard() const { return assistant(false); }
    bool sleepCheckin() const;
    bool conditionsLoading() const { return !m_conditions.has_value(); }
    bool conditionsFailed() const { return m_conditions && m_failed[kConditions]; }
    QVariantList ongoingConditions() const;
    QObject* weekQuestion() const { return m_question; }
    QObject* sunweave() const { return m_sunweave; }

    const HomeLayout& layout() const { return m_layout; }
    const HomeArrangement& arrangement() const { return m_arrangement; }
    const std::optional<std::vector<ConditionEntry>>& conditions() const { return m_conditions; }
    const std::optional<std::vector<MedicalDocumentEntry>>& documents() const {
        return m_documents;
    }
    const std::optional<Profile>& profile() const { return m_profile; }
    bool profileLoaded() const { return m_profileLoaded; }
    int pdfCount() const { return m_pdfCount; }
    int photoCount() const { return m_photoCount; }
    bool loading() const;

    // The nine loads, all at once.
    void start();
    // Made by its page, the state starts the loads before the page's cards
    // are made: the requests leave as soon as the event loop turns.
    void classBegin() override { start(); }
    void componentComplete() override {}
    // The layout alone: the cards call it after they changed something.
    Q_INVOKABLE void reload();
    // Every load again, what is shown kept until its answer lands: the page
    // calls it when the user comes back from another page, where something
    // may have been added.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadConditions();
    // The lists whose latest load failed, loaded again: their views show
    // their placeholders meanwhile.
    Q_INVOKABLE void retryFailed();
    // The loaded condition with the id, or undefined (also while loading).
    Q_INVOKABLE QVariant condition(qint64 id) const;
    // The loaded condition with the id is an ongoing pregnancy, which opens
    // in the pregnancy companion rather than in the condition's record.
    Q_INVOKABLE bool opensPregnancy(qint64 id) const;
    // The wellbeing check-in, growing from `origin` (window coordinates),
    // and the editor of a new event, linked to the condition when one is
    // given: what either saves reloads the layout, which shows it.
    Q_INVOKABLE void checkIn(const QRectF& origin = {});
    Q_INVOKABLE void newEvent(const QVariant& conditionId = {});
    // The dose list of a "treatment" entry, or of a "condition" entry's
    // treatment; kept across layout reloads by the entry's position.
    Q_INVOKABLE QObject* doses(int entry);
    // The state of an "ai_question", "ai_links" or "ai_learned" entry's
    // card, or null when the entry gives none.
    Q_INVOKABLE QObject* aiCard(int entry);
    // Hands a question (with the capture zone's files) to the assistant;
    // the chat screen picks it up.
    Q_INVOKABLE void ask(const QString& text, const QVariant& attachments = {});
    // The Sunweave card's question: under the insight's key when it has
    // one, so that asking again reopens the conversation.
    Q_INVOKABLE void askInsight(const QString& question);
    // The route a starter card opens.
    Q_INVOKABLE static QString starterRoute(const QString& id);

Q_SIGNALS:
    void widthChanged();
    void arrangementChanged();
    void insightsChanged();
    // After every load that wrote something; the views' own signals follow
    // only the loads they are made of, so that an answer rebuilds no card
    // it does not touch.
    void changed();
    void statsChanged();
    void activityChanged();
    void conversationsChanged();
    void profileChanged();
    void conditionsChanged();
    // Every load is over (placeholders gone); for measuring the page.
    void settled();
    // The latest layout load ended, its answer kept or not.
    void layoutLoadEnded();

private:
    enum Load {
        kLayout,
        kMedications,
        kConditions,
        kSymptoms,
        kDocuments,
        kProfile,
        kBmi,
        kVitals,
        kConversations,
        kBreakdown,
        kLoadCount
    };

    // Forgets what the load last brought and starts it again.
    void restart(Load load);
    // Starts the load, keeping what it last brought until it answers.
    void read(Load load);
    QCoro::Task<void> loadLayout(quint64 call);
    void applyLayout(HomeLayout layout);
    // The week card's question and the insight card of the layout shown;
    // a card whose entry did not change keeps its state.
    void followInsights();
    QCoro::Task<void> loadMedications(quint64 call);
    template <class T>
    QCoro::Task<void> loadList(Load load, quint64 call,
                               std::optional<T> HomeContentPageState::*field,
                               std::function<QCoro::Task<T>()> service);
    QCoro::Task<void> loadDocuments(quint64 call);
    QCoro::Task<void> loadWeighIns(quint64 call);
    QCoro::Task<void> loadBreakdown(quint64 call, std::vector<MedicalDocumentEntry> documents);
    QCoro::Task<void> loadProfile(quint64 call);
    QCoro::Task<void> loadMoods();
    const ConditionEntry* loadedCondition(qint64 id) const;
    quint64 next(Load load) { return ++m_calls[load]; }
    bool latest(Load load, quint64 call) const { return m_calls[load] == call; }
    // The views a load's answer is part of.
    enum View : unsigned {
        kNoView = 0,
        kStatsView = 1,
        kActivityView = 2,
        kConversationsView = 4,
        kProfileView = 8,
        kConditionsView = 16,
        kEveryView = 31
    };
    static unsigned viewsOf(Load load);

    // A page without a width yet places no card: its cards would be made
    // for the narrow form, then made again for the page's own.
    bool placed() const { return m_width > 0; }
    void rearrange();
    void updated(unsigned views);
    QVariantList stats(bool compact) const;
    QVariantMap assistant(bool large) const;
    QVariantList slotViews(const std::vector<HomeSlot>& cards) const;

    Services m_services;
    std::array<quint64, kLoadCount> m_calls{};
    // The loads whose latest call failed.
    std::bitset<kLoadCount> m_failed;
    double m_width = 0;
    HomeLayout m_layout;
    HomeArrangement m_arrangement;
    std::optional<MedicationsToday> m_medications;
    std::optional<std::vector<ConditionEntry>> m_conditions;
    std::optional<std::vector<SymptomEntry>> m_symptoms;
    std::optional<std::vector<MedicalDocumentEntry>> m_documents;
    // The documents' attachments, counted right after the documents answer:
    // a few lookups at a time, so that the cards' own answers keep
    // connections of their own.
    int m_pdfCount = 0;
    int m_photoCount = 0;
    std::optional<zivazivu::Profile> m_profile;
    bool m_profileLoaded = false;
    std::optional<std::vector<BmiEntry>> m_weighIns;
    WeightUnit m_weightUnit = WeightUnit::kg;
    std::optional<std::vector<VitalsEntry>> m_vitals;
    std::optional<std::vector<chat::Conversation>> m_conversations;
    MedicationsHomeModel* m_medicationsHome = nullptr;
    QHash<int, QPointer<QObject>> m_doses;
    // The latest check-in and event editor this page asked for.
    int m_moodRequest = 0;
    int m_eventRequest = 0;
    QPointer<QObject> m_question;
    QPointer<QObject> m_sunweave;
    boost::json::object m_sunweaveData;
    qint64 m_questionId = 0;
    AiHomeCardStates m_aiCards{this};
    // The views as the cards read them since the last load that changed
    // them: every card of the band reads the whole list.
    mutable std::array<std::optional<QVariantList>, 2> m_statsViews;
    mutable std::optional<QVariantList> m_activityView;
    mutable std::optional<QVariantList> m_conversationRowsView;
};

// The built-in classic layout in force until the server's first answer.
HomeLayout builtInClassicLayout();
// Newest first by document date, else creation time, else the epoch.
void sortDocumentsNewestFirst(std::vector<MedicalDocumentEntry>& documents);

} // namespace zivazivu
