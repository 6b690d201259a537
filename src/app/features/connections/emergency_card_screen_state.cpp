/*
 * Holds the emergency card as the JSON object the service returns and derives from it what the
 * screen shows. Reads, patches and rotations each bring back a whole card and hand it to apply,
 * which accepts it only if no later request has been applied; they share the counter m_issued for
 * this. Switches and the contact form both save through send, one change at a time. The card view
 * is rebuilt from m_card on every read, while the person comes from ActiveProfileState.
 */
#include "features/connections/emergency_card_screen_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "core/network/http_failure.h"
#include "core/secret_clipboard.h"
#include "features/blood_type/blood_type_value.h"
#include "features/connections/emergency_card_view.h"
#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "services/emergency_card_api.h"
#include "services/failure_message.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// The key is both the name of the card's switch and what the view gets to identify the row; toggle
// sends the key it receives as a field name.
struct SwitchRow {
    const char* key;
    QString label;
};

std::vector<SwitchRow> switchRows() {
    const auto t = T();
    return {{"show_blood_type", t->hdBloodType()}, {"show_birth_date", t->rsDataNasterii()},
            {"show_allergies", t->rsAlergii()},    {"show_medications", t->rsTratamente()},
            {"show_conditions", t->cdTitle()},     {"show_emergency_contact", t->ecContact()}};
}

// A missing or empty value is replaced by the placeholder text, and "present" lets the view tell
// the two apart.
QVariantMap field(const char* key, const QString& label, const std::optional<QString>& value,
                  const QString& emptyText, const QString& action) {
    const bool present = value && !value->isEmpty();
    return {{u"key"_s, QString::fromLatin1(key)},
            {u"label"_s, upperCased(label)},
            {u"value"_s, present ? *value : emptyText},
            {u"present"_s, present},
            {u"action"_s, action}};
}

// An empty list becomes no value rather than an empty string, so that field shows its placeholder.
std::optional<QString> joined(const QStringList& parts, const QString& separator) {
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(separator);
}

} // namespace

// True only for an HTTP failure whose JSON object has a non-empty array under "detail". A body
// such as {"detail": "text"}, a body that is no object, or another exception gives false. The
// pointer must not be null.
bool namesRefusedFields(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        if (!http.response() || !http.response()->body.is_object())
            return false;
        const boost::json::value* detail = http.response()->body.as_object().if_contains("detail");
        return detail && detail->is_array() && !detail->as_array().empty();
    } catch (...) {
        return false;
    }
}

EmergencyCardScreenState::EmergencyCardScreenState(QObject* parent)
    : QObject(parent) {
    // person() reads the active profile, so a change there must also notify this object's
    // properties.
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &EmergencyCardScreenState::changed);
}

void EmergencyCardScreenState::load() {
    fetch(++m_issued);
}

// Returns false and changes nothing when a later request has already been applied. If read 1 is
// slow and patch 2 answers first, the card from read 1 is dropped and the saved change stays
// visible.
bool EmergencyCardScreenState::apply(quint64 request, boost::json::object card) {
    if (request < m_applied)
        return false;
    m_applied = request;
    m_card = std::move(card);
    Q_EMIT changed();
    return true;
}

QCoro::Task<void> EmergencyCardScreenState::fetch(quint64 request) {
    QPointer<EmergencyCardScreenState> self(this);
    m_loadError = false;
    // A count rather than a flag, since reads can overlap and the first to finish must not end the
    // others.
    ++m_reads;
    Q_EMIT changed();
    std::optional<boost::json::object> card;
    try {
        card = co_await EmergencyCardApi::get();
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "EmergencyCardScreen: " << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    --m_reads;
    if (!card) {
        // A card from an earlier answer is kept, and status goes on reporting it as shown.
        m_loadError = true;
        Q_EMIT changed();
        co_return;
    }
    if (!apply(request, std::move(*card))) {
        // The card is unchanged, but the count of running reads is not, so the view is still
        // notified.
        Q_EMIT changed();
        co_return;
    }
    // The number of views comes from a second call, made once the card is already on screen. Its
    // failure counts as 0 and does not turn the load into an error.
    int views = 0;
    try {
        views = co_await EmergencyCardApi::viewCount();
    } catch (...) {
        views = 0;
    }
    if (!self)
        co_return;
    m_views = views;
    Q_EMIT changed();
}

void EmergencyCardScreenState::toggle(const QString& key, bool on) {
    boost::json::object change;
    change[key.toStdString()] = on;
    send(std::move(change));
}

void EmergencyCardScreenState::saveContact(const QString& name, const QString& relation,
                                           const QString& phone) {
    send(contactChange(name, relation, phone));
}

QCoro::Task<void> EmergencyCardScreenState::send(boost::json::object change) {
    // A change arriving while another is being saved is dropped, not queued.
    if (m_busy)
        co_return;
    QPointer<EmergencyCardScreenState> self(this);
    // Numbered before the call starts, so that a read begun earlier counts as older than this
    // save.
    const quint64 request = ++m_issued;
    m_busy = true;
    Q_EMIT changed();
    std::optional<boost::json::object> card;
    std::exception_ptr failure;
    try {
        card = co_await EmergencyCardApi::patch(std::move(change));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (card)
        apply(request, std::move(*card));
    else {
        qCWarning(lcApp).noquote() << "EmergencyCardScreen.patch: " << errorText(failure);
        // A failure with refused fields passes the phone hint to saveFailure, any other the
        // general error text. The card is not touched, so the switches still show the last applied
        // state.
        AppNotice::instance().show(saveFailure(failure, namesRefusedFields(failure)
                                                            ? T()->ecPhoneHint()
                                                            : T()->ecLoadError())
                                       .text,
                                   AppNotice::Tone::Error);
    }
    // Reached after success and failure alike; otherwise no further change could be saved.
    m_busy = false;
    Q_EMIT changed();
}

void EmergencyCardScreenState::rotate() {
    renew(++m_issued);
}

// Takes its number from the same counter as the reads, so a read begun before the rotation cannot
// bring back the previous card. After a failure the present card stays.
QCoro::Task<void> EmergencyCardScreenState::renew(quint64 request) {
    QPointer<EmergencyCardScreenState> self(this);
    std::optional<boost::json::object> card;
    try {
        card = co_await EmergencyCardApi::rotate();
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "EmergencyCardScreen.rotate: " << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (card)
        apply(request, std::move(*card));
    else
        AppNotice::instance().show(T()->ecLoadError(), AppNotice::Tone::Error);
}

void EmergencyCardScreenState::copyLink() {
    if (!m_card)
        return;
    // Without a card or a link nothing is copied, and no notice claims otherwise.
    const std::optional<QString> link = EmergencyCardView(*m_card).link();
    if (!link)
        return;
    SecretClipboard::copy(*link);
    AppNotice::instance().show(T()->esLinkCopiat());
}

double EmergencyCardScreenState::cardQrSide(double width) {
    // Leaves 48 of the width free within fixed bounds: a width of 260 gives 212, 360 gives the
    // upper bound 240, and 200 gives the lower bound 160.
    return std::clamp(width - 48, 160.0, 240.0);
}

double EmergencyCardScreenState::bigQrSide(double width) {
    return std::clamp(width - 48, 200.0, 420.0);
}

QString EmergencyCardScreenState::status() const {
    // A card at hand wins over a failed reload; the error state appears only when there is nothing
    // to show.
    if (m_card)
        return u"shown"_s;
    return m_loadError ? u"error"_s : u"loading"_s;
}

QVariant EmergencyCardScreenState::person() const {
    const std::optional<PatientProfile>& person = ActiveProfileState::instance().active();
    if (!person)
        return {};
    return QVariantMap{{u"id"_s, person->id},
                       {u"primary"_s, person->isPrimary},
                       {u"firstName"_s, person->firstName()},
                       {u"bloodType"_s, person->bloodType.value_or(QString())}};
}

QVariantMap EmergencyCardScreenState::card() const {
    if (!m_card)
        return {};
    const auto t = T();
    const EmergencyCardView view(*m_card);
    const std::optional<QString> blood = view.bloodType();
    // Needs both a known blood type and its switch turned on.
    const bool bloodShown = blood && view.switchOn("show_blood_type");

    // Only fields whose switch is on are listed; one that is on but has no data appears with its
    // placeholder. The action string is empty for medications and conditions.
    QVariantList fields;
    if (view.switchOn("show_allergies"))
        fields.append(field("show_allergies", t->rsAlergii(), joined(view.allergies(), u", "_s),
                            t->ecNoAllergies(), u"allergies"_s));
    if (view.switchOn("show_medications"))
        fields.append(field("show_medications", t->rsTratamente(),
                            joined(view.medications(), u" · "_s), t->ecNoTreatments(), {}));
    if (view.switchOn("show_conditions"))
        fields.append(field("show_conditions", t->cdTitle(), joined(view.conditions(), u", "_s),
                            t->ecNoConditions(), {}));
    if (view.switchOn("show_emergency_contact"))
        fields.append(field("show_emergency_contact", t->ecContact(), view.contactLine(), u"—"_s,
                            u"contact"_s));

    // Lists the switches whether on or off, unlike the fields above, so that one turned off can be
    // turned on again.
    QVariantList switches;
    for (const SwitchRow& row : switchRows())
        switches.append(QVariantMap{{u"key"_s, QString::fromLatin1(row.key)},
                                    {u"label"_s, row.label},
                                    {u"on"_s, view.switchOn(row.key)}});

    QString caption = t->esScanatDeOricineArataDoar();
    // The count is missing until the second call of a read has ended, and the caption then goes
    // without it.
    if (m_views)
        caption += u' ' + t->ecViews(*m_views);
    const std::optional<qint64> age = view.age();
    const QStringList contact = view.storedContact();
    return {{u"name"_s, view.name()},
            {u"age"_s, age ? t->ecAge(int(*age)) : QString()},
            {u"bloodShown"_s, bloodShown},
            {u"bloodLabel"_s, bloodShown ? bloodTypeLabel(*blood) : QString()},
            {u"fields"_s, fields},
            {u"link"_s, view.link().value_or(QString())},
            {u"caption"_s, caption},
            {u"bigTitle"_s, blood ? view.name() + u" · "_s + bloodTypeLabel(*blood) : view.name()},
            {u"contact"_s, contact},
            {u"switches"_s, switches}};
}

// Bypasses apply and leaves the request numbers alone, so the next answer from the service can
// still replace this card.
void EmergencyCardScreenState::setCardForTesting(boost::json::object card) {
    m_card = std::move(card);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_emergency_card_screen_state.cpp"
