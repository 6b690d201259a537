/*
 * Turns the shared conversation store, the people, handed-over questions and the composer into
 * what the chat screen binds to, and runs the sending of a question as coroutines. Changes of the
 * store arrive in onStore() and changes of the person in onProfiles(); both end in update(), which
 * rebuilds the rows and emits changed. A question goes through sendNow(): it may first ask whose
 * data is meant, uploads the files one by one, streams the answer and sorts failures into a
 * refilled composer, a failed turn or a return to the user's own profile. m_sending and the
 * store's streaming flag keep two questions from overlapping. Each coroutine that touches the
 * screen after a co_await checks a QPointer first, because the screen may be destroyed meanwhile.
 */
#include "ai/chat/ai_chat_screen_state.h"

#include "ai/chat/chat_layout.h"
#include "ai/chat/chat_messages_model.h"
#include "ai/chat/chat_session_store.h"
#include "ai/chat/chat_views.h"
#include "ai/chat/person_mention.h"
#include "ai/net/sse_event.h"
#include "core/clock.h"
#include "features/shell/quick_capture_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "services/media_api.h"
#include "state/account_language.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/profile_colors.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcChat, "zivazivu.chat.screen")

constexpr int kConversationLimit = 50;

// The status alone is not enough: a 403 without a detail, or with another code, gives false and is
// handled in sendNow() as an ordinary failed question.
bool profileNotOwned(const SseHttpException& failure) {
    if (failure.status() != 403)
        return false;
    const std::optional<boost::json::object> detail = failure.detail();
    return detail && json::text(*detail, "code") == u"profile_not_owned";
}

} // namespace

QString filesQuestion(int fileCount) {
    return T()->acsWhatDoYouSee(fileCount);
}

AiChatScreenState::AiChatScreenState(QObject* parent)
    : AiChatScreenState(ChatSessionStore::instance(), ActiveProfileState::instance(),
                        AssistantPrompt::instance(), Clock::instance(), parent) {}

// The person is settled and the store switched before the connections are made, so a change raised
// by that switch does not reach onStore(). The closing refreshMessages() fills the rows instead.
// The lists and the quota are not requested until start().
AiChatScreenState::AiChatScreenState(ChatSessionStore& store, ActiveProfileState& people,
                                     AssistantPrompt& prompt, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_people(people)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_composer(new QuickCaptureState(this))
    , m_messages(new ChatMessagesModel(this)) {
    m_person = currentPerson();
    m_store.switchProfile(m_person);
    connect(&m_store, &ChatSessionStore::changed, this, &AiChatScreenState::onStore);
    connect(&m_people, &ActiveProfileState::changed, this, &AiChatScreenState::onProfiles);
    connect(m_composer, &QuickCaptureState::inputChanged, this, &AiChatScreenState::changed);
    // The composer's refusals and dictation failures go to the snack bar.
    connect(m_composer, &QuickCaptureState::errorTextChanged, this, [this] {
        // Clearing the error text also raises this signal, and an empty text must not put up a
        // blank notice.
        if (!m_composer->errorText().isEmpty())
            AppNotice::instance().show(m_composer->errorText(), AppNotice::Tone::Error);
    });
    connect(&m_prompt, &AssistantPrompt::asked, this, &AiChatScreenState::takePrompt);
    // The screen is kept while the settings change the language: its own
    // words (the empty chat's, the quota line) follow at once.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &AiChatScreenState::changed);
    // The titles the server gave the conversations follow once it has the
    // language; the open conversation and the composer stay as they are.
    connect(&AccountLanguage::instance(), &AccountLanguage::saved, this, [this] {
        if (m_person)
            loadConversations();
    });
    refreshMessages();
}

// Defined here and not in the header, which only forward-declares ScheduledCall: destroying the
// unique_ptr in m_checkinTimer needs the complete type.
AiChatScreenState::~AiChatScreenState() = default;

// The active profile wins over the preferred one; no value means there is nobody to chat for.
std::optional<qint64> AiChatScreenState::currentPerson() const {
    if (m_people.active())
        return m_people.active()->id;
    if (const std::optional<PatientProfile> preferred = m_people.preferred())
        return preferred->id;
    return std::nullopt;
}

bool AiChatScreenState::empty() const {
    return m_store.messages().empty() && !m_store.isStreaming();
}

bool AiChatScreenState::streaming() const {
    return m_store.isStreaming();
}

QVariantList AiChatScreenState::conversations() const {
    QVariantList views;
    for (const chat::Conversation& conversation : m_conversations)
        views.append(conversationView(conversation));
    return views;
}

QString AiChatScreenState::conversationIdText() const {
    return m_store.conversationId().value_or(QString());
}

QString AiChatScreenState::quotaText() const {
    const std::optional<QuotaLine> line = quotaLine(m_store.quota(), *T());
    return line ? line->text : QString();
}

// No quota line counts as not exhausted, so sending is not blocked while there is nothing to show
// about the quota.
bool AiChatScreenState::quotaExhausted() const {
    const std::optional<QuotaLine> line = quotaLine(m_store.quota(), *T());
    return line && line->exhausted;
}

QString AiChatScreenState::emptyText() const {
    const auto t = T();
    const std::optional<PatientProfile>& person = m_people.active();
    // The text speaks of the user's own data when nobody is active, when the active profile is the
    // primary one, and when its name is blank, since the other wording needs a name to insert.
    const bool own = !person || person->isPrimary || person->displayName.trimmed().isEmpty();
    return t->acsRaspundTinandContDeWho(own ? t->acsDateleTale()
                                            : t->acsDateleLui(person->displayName));
}

double AiChatScreenState::bubbleWidthFor(double windowWidth, bool user) {
    return bubbleWidth(windowWidth, user);
}

// Guards the button and the Enter key. sendNow() repeats the checks for content, sending and
// streaming but not the one for the quota, so a retry or a handed-over question can still be
// refused with ChatQuotaException.
bool AiChatScreenState::canSend() const {
    return m_composer->canSend() && !m_sending && !streaming() && !quotaExhausted();
}

// Walks from the newest message back, so a later message's check-in wins over an earlier one.
std::optional<ChatProposal> AiChatScreenState::pendingLater() const {
    const std::vector<ChatMessage>& messages = m_store.messages();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        for (const ChatProposal& proposal : message->proposals) {
            // The check-in on display still counts after it was answered, so its card does not
            // vanish at that moment. With 7 shown and no longer open, 7 is still returned unless a
            // newer message holds an open one. While m_shownCheckin is empty the second test is
            // false.
            if (proposal.isLater() && (proposal.isOpen() || proposal.id == m_shownCheckin))
                return proposal;
        }
    }
    return std::nullopt;
}

// Gives a value only once showLaterCheckin() has marked the check-in. If a newer open one comes
// first in pendingLater(), the ids differ and no card is drawn.
std::optional<ChatProposal> AiChatScreenState::laterCheckin() const {
    std::optional<ChatProposal> pending = pendingLater();
    if (pending && m_shownCheckin && pending->id == *m_shownCheckin)
        return pending;
    return std::nullopt;
}

void AiChatScreenState::update() {
    refreshMessages();
    Q_EMIT changed();
}

void AiChatScreenState::refreshMessages() {
    const auto t = T();
    const QString tag = appLocaleTag();
    const std::vector<ChatMessage>& messages = m_store.messages();
    std::vector<QVariantMap> views;
    views.reserve(messages.size());
    for (std::size_t row = 0; row < messages.size(); ++row) {
        const ChatMessage& message = messages[row];
        // Only the last row can be streaming, and only if it is the assistant's; while the user's
        // question is still last, no row is marked.
        const bool streams =
            m_store.isStreaming() && row + 1 == messages.size() && !message.isUser();
        QVariantMap view = messageView(message, streams, *t, tag);
        // A local id comes first, then the server's id, then the row number. A localId of 3 gives
        // "local-3"; localId 0 with id "ab" gives "ab"; with neither, the fifth message gets "4".
        view.insert(QStringLiteral("key"), message.localId != 0
                                               ? QStringLiteral("local-%1").arg(message.localId)
                                               : message.id.value_or(QString::number(row)));
        views.push_back(std::move(view));
    }
    // The failed question's card, then the check-in that is due.
    if (m_failedTurn) {
        views.push_back({{QStringLiteral("kind"), QStringLiteral("failed")},
                         {QStringLiteral("key"), QStringLiteral("failed")},
                         {QStringLiteral("isUser"), false},
                         {QStringLiteral("sending"), m_sending}});
    }
    if (const std::optional<ChatProposal> checkin = laterCheckin()) {
        views.push_back({{QStringLiteral("kind"), QStringLiteral("checkin")},
                         {QStringLiteral("key"), QStringLiteral("checkin-%1").arg(checkin->id)},
                         {QStringLiteral("isUser"), false},
                         {QStringLiteral("proposal"), proposalView(*checkin, *t, tag)}});
    }
    m_messages->replace(std::move(views));
}

// Streaming drops a running check-in timer, so the 120 seconds start anew with the first change
// after the answer ends. No second timer is started while one runs or a check-in is already shown.
void AiChatScreenState::onStore() {
    if (streaming())
        m_checkinTimer.reset();
    else if (!m_checkinTimer && !m_shownCheckin && pendingLater())
        scheduleLaterCheckin();
    update();
    if (streaming())
        Q_EMIT scrollToEnd();
}

void AiChatScreenState::onProfiles() {
    const std::optional<qint64> next = currentPerson();
    // A change that leaves the same person in place must not go further: the steps below would
    // throw away the failed turn, the files and the conversation list.
    if (next == m_person)
        return;
    m_person = next;
    m_store.switchProfile(next);
    forgetFailedTurn();
    resetLaterCheckin();
    // Only the files go; the typed text stays. confirmPerson() relies on this and puts the files
    // back after its own switch.
    m_composer->setAttachments({});
    // An answer of "stay" held for the person before, so the same name may raise the question
    // again.
    m_declined.clear();
    // The list of the person before is no list of this one.
    m_conversations.clear();
    // Nobody left, as after a sign-out: there is no list to ask for.
    if (m_person)
        loadConversations();
    update();
}

void AiChatScreenState::forgetFailedTurn() {
    m_failedTurn.reset();
}

void AiChatScreenState::scheduleLaterCheckin() {
    m_checkinTimer = m_clock.callAfter(laterCheckinDelay, [this] {
        // The handle is cleared first, so onStore() can schedule again if nothing turns out to be
        // due.
        m_checkinTimer.reset();
        showLaterCheckin();
    });
}

void AiChatScreenState::showLaterCheckin() {
    const std::optional<ChatProposal> pending = pendingLater();
    // Looked up again when the timer fires, since the check-in may have been answered or the
    // conversation changed during the wait.
    if (!pending || !pending->isOpen())
        return;
    m_shownCheckin = pending->id;
    update();
    Q_EMIT scrollToEnd();
}

void AiChatScreenState::resetLaterCheckin() {
    m_checkinTimer.reset();
    m_shownCheckin.reset();
}

void AiChatScreenState::start() {
    m_store.loadQuota();
    loadConversations();
    Q_EMIT scrollToEnd();
    takePrompt();
}

// Every call takes the next number. If calls 1 and 2 overlap and the reply to 1 comes last, 1 no
// longer equals the counter and is dropped; a reply for a person since left is dropped too. On
// failure the list shown before stays.
QCoro::Task<void> AiChatScreenState::loadConversations() {
    QPointer<AiChatScreenState> self(this);
    const std::optional<qint64> person = m_person;
    // Only the latest list asked for is shown: an earlier one may end later.
    const quint64 asked = ++m_conversationsAsked;
    try {
        std::vector<chat::Conversation> list =
            co_await ChatApi::getConversations(kConversationLimit, person);
        if (!self || m_person != person || asked != m_conversationsAsked)
            co_return;
        m_conversations = std::move(list);
        update();
    } catch (const std::exception& failure) {
        qCWarning(lcChat) << "conversation list failed:" << failure.what();
    }
}

void AiChatScreenState::send() {
    sendNow();
}

bool AiChatScreenState::keyPressed(int key, int modifiers, bool composing) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Shift+Enter is a new line; an Enter that ends a composition only
    // commits the composed text.
    if ((modifiers & Qt::ShiftModifier) || composing)
        return false;
    // The key counts as taken even when nothing can be sent, so Enter during an answer does not
    // add a line break.
    if (canSend())
        send();
    return true;
}

QCoro::Task<void> AiChatScreenState::sendNow(std::optional<QString> promptKey, bool retrying) {
    const QString text = m_composer->text().trimmed();
    // Text or at least one file is needed. A second call while a question is on its way ends here
    // without touching the composer.
    if ((text.isEmpty() && m_composer->attachmentList().isEmpty()) || m_sending || streaming())
        co_return;
    QPointer<AiChatScreenState> self(this);
    // A retry was already confirmed the first time, so it does not ask again and sets m_sending
    // before its first wait.
    if (!retrying) {
        const bool go = co_await confirmPerson(text);
        // Another send may have started while the question was open.
        if (!self || !go || m_sending || streaming())
            co_return;
    }
    // The unanswered question leaves the store before a new one is added. retry() has done both
    // steps itself, so this is skipped there.
    if (m_failedTurn) {
        m_store.dropUnansweredUserMessage();
        forgetFailedTurn();
    }
    m_sending = true;
    update();
    // Read only after confirmPerson(), because a switch of person empties the list and then
    // restores it.
    const QList<PendingAttachment> files = m_composer->attachmentList();
    // Kept and examined after the try block, since C++ allows no co_await inside a catch handler
    // and the recovery below needs one.
    std::exception_ptr failure;
    try {
        std::vector<UploadedMedia> media;
        std::vector<qint64> ids;
        for (const PendingAttachment& file : files) {
            const PickedPayload& payload = file.payload;
            // Named before the co_await: g++ 12 frees a defaulted temporary there twice.
            std::optional<QString> noPurpose;
            UploadedMedia uploaded = co_await MediaApi::uploadBytes(
                payload.bytes, payload.name, payload.mimeType, std::move(noPurpose));
            if (!self)
                co_return;
            ids.push_back(uploaded.id);
            media.push_back(std::move(uploaded));
        }
        // The composer is emptied only after every upload succeeded, so a failed upload leaves the
        // text and files in place.
        m_composer->setText({});
        m_composer->setAttachments({});
        Q_EMIT scrollToEnd();
        const QString message =
            text.isEmpty() ? filesQuestion(static_cast<int>(media.size())) : text;
        co_await m_store.sendStreaming(message, std::move(media), std::move(ids));
        if (!self)
            co_return;
        if (promptKey && m_store.conversationId())
            m_prompt.remember(*promptKey, *m_store.conversationId());
        // Not awaited: the list refreshes on its own while the sending state ends.
        loadConversations();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // Set in the handler and acted on after it, again because the recovery has to be awaited.
        // The specific handlers must stay ahead of the one for std::exception.
        bool foreignPerson = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ChatQuotaException& refused) {
            // The question stays to be sent once the quota allows, and the
            // quota line takes the refusal's count.
            if (m_composer->text().isEmpty() && m_composer->attachmentList().isEmpty()) {
                m_composer->setText(text);
                m_composer->setAttachments(files);
            }
            m_store.loadQuota();
            AppNotice::instance().show(refused.message(), AppNotice::Tone::Error);
        } catch (const ChatStreamInterrupted&) {
            // Paused, or the conversation was left: nothing to report.
        } catch (const SseHttpException& refused) {
            foreignPerson = profileNotOwned(refused);
            if (!foreignPerson)
                m_failedTurn = FailedTurn{text, files};
        } catch (const std::exception& other) {
            qCWarning(lcChat) << "question failed:" << other.what();
            m_failedTurn = FailedTurn{text, files};
        }
        if (foreignPerson)
            co_await recoverFromForeignProfile(text);
        if (!self)
            co_return;
    }
    // Each co_return since m_sending was set belongs to a destroyed screen, so a living one comes
    // through here and can send again.
    m_sending = false;
    update();
    Q_EMIT scrollToEnd();
}

// True means the question may go out, for the current person or the one just selected. False means
// it is not sent, and the composer keeps its text.
QCoro::Task<bool> AiChatScreenState::confirmPerson(QString text) {
    if (text.isEmpty() || m_people.profiles().size() < 2)
        co_return true;
    const std::optional<PatientProfile> named =
        mentionedPerson(text, m_people.profiles(), m_person);
    if (!named || m_declined.contains(named->id))
        co_return true;
    const auto t = T();
    const QString first = named->firstName();
    const std::optional<PatientProfile>& current = m_people.active();
    const QString where = !current             ? t->pmAici()
                          : current->isPrimary ? t->pmLaMine()
                                               : t->pmLaPersoana(current->firstName());
    QPointer<AiChatScreenState> self(this);
    Q_EMIT switchAsked(
        {{QStringLiteral("name"), named->displayName},
         {QStringLiteral("colors"), colorList(profileColorFor(*named, m_people.profiles()).colors)},
         {QStringLiteral("title"), t->pmVorbimDespre(first)},
         {QStringLiteral("body"), t->pmPareCaMesajulEDespre(first) + t->pmContDeDosarulEiMedical()},
         {QStringLiteral("yes"), t->pmDaTrimiteLa(first)},
         {QStringLiteral("no"), t->pmNuRamanHere(where)}});
    // The wait begins only after switchAsked has been delivered, so answerSwitch() has to be
    // called later and not from within a handler of that signal.
    const int choice = co_await qCoro(this, &AiChatScreenState::switchAnswered);
    if (!self || choice < 0)
        co_return false;
    if (choice == 0) {
        // Remembered until the person changes, so further questions naming the same one are sent
        // without asking.
        m_declined.insert(named->id);
        co_return true;
    }
    // Following the new person empties the files; they go with the question.
    const QList<PendingAttachment> files = m_composer->attachmentList();
    co_await m_people.select(*named);
    if (!self)
        co_return false;
    m_composer->setAttachments(files);
    co_return true;
}

void AiChatScreenState::answerSwitch(int choice) {
    Q_EMIT switchAnswered(choice);
}

// Runs while m_sending is still true, so no other question can start. It reloads the people,
// selects the first primary profile or else the preferred one, and leaves the question in the
// composer for the user to send again.
QCoro::Task<void> AiChatScreenState::recoverFromForeignProfile(QString text) {
    QPointer<AiChatScreenState> self(this);
    try {
        // Named before the co_await: g++ 12 frees a defaulted temporary there twice.
        std::optional<QString> sameOwner;
        co_await m_people.load(true, std::move(sameOwner));
        if (!self)
            co_return;
        std::optional<PatientProfile> own;
        for (const PatientProfile& person : m_people.profiles()) {
            if (person.isPrimary) {
                own = person;
                break;
            }
        }
        if (!own)
            own = m_people.preferred();
        if (own)
            co_await m_people.select(*own);
    } catch (const std::exception& failure) {
        qCWarning(lcChat) << "recovering the person failed:" << failure.what();
    }
    if (!self)
        co_return;
    // Called directly so the screen follows even if loading or selecting failed partway. If the
    // person was already taken over, it returns at once.
    onProfiles();
    // Text typed in the meantime is not overwritten.
    if (m_composer->text().trimmed().isEmpty())
        m_composer->setText(text);
    AppNotice::instance().show(T()->acsPersoanaAleasaNuMaiE(), AppNotice::Tone::Warning);
}

void AiChatScreenState::retry() {
    if (!m_failedTurn || m_sending || streaming())
        return;
    m_store.dropUnansweredUserMessage();
    // Copied, because forgetFailedTurn() on the next line destroys the stored turn. What the
    // composer holds is then replaced by the failed question.
    const FailedTurn turn = *m_failedTurn;
    forgetFailedTurn();
    m_composer->setText(turn.text);
    m_composer->setAttachments(turn.attachments);
    sendNow(std::nullopt, true);
}

// Leaves the composer alone and does not call update(); deleteNow() relies on the former so that
// deleting the open conversation keeps a draft.
void AiChatScreenState::clearConversation() {
    forgetFailedTurn();
    resetLaterCheckin();
    m_store.clearForNewConversation();
}

void AiChatScreenState::newConversation() {
    clearConversation();
    m_composer->setAttachments({});
    update();
}

void AiChatScreenState::openConversation(const QString& id) {
    openNow(id);
}

// The id is taken by value, as a reference from the caller could be gone after the first co_await.
QCoro::Task<void> AiChatScreenState::openNow(QString id) {
    // An open conversation without messages is loaded again, which lets the user try once more
    // after a failed load.
    if (m_store.conversationId() == id && !m_store.messages().empty())
        co_return;
    forgetFailedTurn();
    resetLaterCheckin();
    m_store.setConversationId(id);
    QPointer<AiChatScreenState> self(this);
    co_await m_store.loadInitial();
    if (!self)
        co_return;
    if (m_store.loadError()) {
        AppNotice::instance().show(T()->acsNuAmPututDeschideConversatia(), AppNotice::Tone::Error);
        co_return;
    }
    // An open check-in in a reopened conversation appears at once, without the two minutes' delay.
    showLaterCheckin();
    update();
    Q_EMIT scrollToEnd();
}

void AiChatScreenState::deleteConversation(const QString& id) {
    deleteNow(id);
}

QCoro::Task<void> AiChatScreenState::deleteNow(QString id) {
    QPointer<AiChatScreenState> self(this);
    try {
        co_await ChatApi::deleteConversation(id);
    } catch (const std::exception& failure) {
        qCWarning(lcChat) << "deleting a conversation failed:" << failure.what();
        if (self)
            AppNotice::instance().show(T()->acsNuSAPututSterge(), AppNotice::Tone::Error);
        // The list changes only after the server has deleted the conversation, so a failure leaves
        // the entry visible.
        co_return;
    }
    if (!self)
        co_return;
    if (m_store.conversationId() == id)
        clearConversation();
    std::erase_if(m_conversations,
                  [&id](const chat::Conversation& conversation) { return conversation.id == id; });
    update();
}

// A card with a known conversation reopens it, and another question starts a new conversation.
// While an answer is on its way the text only waits in the composer, replacing what was there, and
// the files are added: one already attached and two handed over make three.
void AiChatScreenState::takePrompt() {
    const std::optional<QString> text = m_prompt.take();
    const QList<PendingAttachment> files = m_prompt.takeAttachments();
    const std::optional<QString> key = m_prompt.takeKey();
    const std::optional<QString> reopen = m_prompt.takeOpenConversation();
    // An empty text still carries the files handed over with it.
    if (!text)
        return;
    const bool busy = m_sending || streaming();
    if (reopen && key && !busy) {
        reopenFromCard(*key, *reopen, *text);
        return;
    }
    if (!busy) {
        startNewWith(*text, files, key);
        return;
    }
    m_composer->setText(*text);
    m_composer->setAttachments(m_composer->attachmentList() + files);
}

void AiChatScreenState::startNewWith(const QString& text, const QList<PendingAttachment>& files,
                                     std::optional<QString> key) {
    // Must come first, because it empties the attachments that the next lines fill.
    newConversation();
    m_composer->setText(text);
    m_composer->setAttachments(m_composer->attachmentList() + files);
    sendNow(std::move(key));
}

// Shows the earlier conversation without asking its question a second time.
QCoro::Task<void> AiChatScreenState::reopenFromCard(QString key, QString conversationId,
                                                    QString text) {
    forgetFailedTurn();
    resetLaterCheckin();
    m_store.setConversationId(conversationId);
    QPointer<AiChatScreenState> self(this);
    co_await m_store.loadInitial();
    if (!self)
        co_return;
    if (!m_store.loadError() && !m_store.messages().empty()) {
        update();
        Q_EMIT scrollToEnd();
        co_return;
    }
    // The conversation failed to load or is empty, so its link to the card is dropped. The
    // question is asked anew under the same key, and sendNow() then remembers the new conversation
    // for it.
    m_prompt.forget(key);
    startNewWith(text, {}, key);
}

} // namespace zivazivu

#include "moc_ai_chat_screen_state.cpp"
