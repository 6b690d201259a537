/*
 * Checks what the managers' four editors typed, packs it into a request value and hands that as a
 * closure to one shared write path. run() admits a single write at a time through m_busy;
 * perform() awaits it, reloads the lists when it succeeded, then frees the flag and reports by
 * signals. The organisation and category lists start empty and are filled by load(), which both
 * refresh() and a saved write run. The coroutines can outlast this object, so they watch it
 * through a QPointer and stop once it is gone.
 */
#include "features/impact/admin_panel_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/impact/impact_format.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "services/transparency_api.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// The key is a variant because organisations are keyed by their id, while the other lists use text
// keys.
QVariantMap item(const QVariant& key, const QString& label) {
    return {{u"key"_s, key}, {u"label"_s, label}};
}

// An absent field and one the reader throws on both give empty text, so one bad entry cannot break
// a whole list.
QString textOf(const boost::json::object& map, std::string_view key) {
    try {
        return json::optionalString(map, key).value_or(QString());
    } catch (...) {
        return {};
    }
}

} // namespace

AdminPanelState::AdminPanelState(QObject* parent)
    : QObject(parent) {}

// Goes by the prefix alone: "cost_service" is a cost, "disbursement" is not. A new cost kind must
// keep the prefix, or addEntry() drops its category and vendor.
bool AdminPanelState::isCostKind(const QString& kind) {
    return kind.startsWith(u"cost"_s);
}

// The keys come back as the `kind` of addEntry(), which tests for the "cost" prefix and for
// "disbursement", so they cannot be renamed here alone.
QVariantList AdminPanelState::kinds() const {
    const auto t = T();
    return {item(u"cost_infrastructure"_s, t->ipCostInfrastructura()),
            item(u"cost_service"_s, t->ipCostServiciiLicente()),
            item(u"cost_other"_s, t->ipCostDezvoltareAchizitiiAltele()),
            item(u"disbursement"_s, t->ipViramentCatreOrganizatie()),
            item(u"revenue_subscription"_s, t->ipVenitAbonamentManual()),
            item(u"revenue_donation"_s, t->ipVenitDonatieManual())};
}

QVariantList AdminPanelState::categories() const {
    const auto t = T();
    return {item(u"ngo"_s, t->ipOng()), item(u"medical_center"_s, t->ipCentruMedical()),
            item(u"mission"_s, t->ipMisiuneDeAjutorare()),
            item(u"investment"_s, t->ipInvestitieMedicala()), item(u"other"_s, t->hdGroupOther())};
}

QVariantList AdminPanelState::organizations() const {
    QVariantList list;
    for (const PartnerOrg& org : m_orgs)
        list.append(item(org.id, org.name));
    return list;
}

// Keeps the loaded order and gives an empty list until load() has succeeded once. A category whose
// kind cannot be read counts as kind "" and so matches no real kind.
QVariantList AdminPanelState::costCategories(const QString& kind) const {
    QVariantList list;
    for (const boost::json::object& category : m_costCategories) {
        if (textOf(category, "kind") == kind)
            list.append(item(textOf(category, "key"), textOf(category, "label")));
    }
    return list;
}

void AdminPanelState::refresh() {
    load();
}

QCoro::Task<void> AdminPanelState::load() {
    QPointer<AdminPanelState> self(this);
    // Both requests are made before the first await, so the second need not wait for the first
    // answer.
    auto orgsTask = TransparencyApi::organizations();
    auto categoriesTask = TransparencyApi::costCategories();
    try {
        std::vector<PartnerOrg> orgs = co_await std::move(orgsTask);
        std::vector<boost::json::object> categories = co_await std::move(categoriesTask);
        if (!self)
            co_return;
        // Replaced together and only after both answers arrived: if either request fails, the
        // previous lists stay and changed() is not emitted.
        m_orgs = std::move(orgs);
        m_costCategories = std::move(categories);
        Q_EMIT changed();
    } catch (...) {
        qCInfo(lcApp).noquote() << "AdminPanel: " << errorText(std::current_exception());
    }
}

// False means another write is still under way and this one was dropped, not queued. True means
// only that it was started; its outcome comes with written().
bool AdminPanelState::run(std::function<QCoro::Task<void>()> write) {
    if (m_busy)
        return false;
    // Set before perform() starts, so that a second submit from a handler of changed() is already
    // turned away.
    m_busy = true;
    Q_EMIT changed();
    perform(std::move(write));
    return true;
}

// Takes the closure by value, which keeps it and the request it captured alive in the coroutine's
// frame until the write has finished.
QCoro::Task<void> AdminPanelState::perform(std::function<QCoro::Task<void>()> write) {
    QPointer<AdminPanelState> self(this);
    bool ok = true;
    try {
        co_await write();
    } catch (...) {
        ok = false;
        qCWarning(lcApp).noquote() << "AdminPanel: " << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (ok) {
        // The flag stays set during the reload, so no other write starts on old lists. load()
        // swallows its own errors, so a failed reload still counts as a saved write.
        co_await load();
        if (!self)
            co_return;
        Q_EMIT published();
    }
    // Freed before the last two signals, so a handler of written() may start the next write; a
    // handler of published() still finds the panel busy.
    m_busy = false;
    m_notice = ok ? T()->ipPublicatApareImediatPeZivazivu(webSiteName()) : T()->ipNuSAPututSalva();
    Q_EMIT changed();
    Q_EMIT written(ok);
}

bool AdminPanelState::addEntry(const QString& kind, const QString& category, qint64 organizationId,
                               const QString& amount, const QString& vendor,
                               const QString& description, const QString& proofUrl) {
    // "12,5" becomes 1250 cents; unreadable text and zero are both refused.
    const std::optional<qint64> cents = readAmountCents(amount);
    if (!cents || *cents <= 0)
        return false;
    LedgerEntry entry{.amountCents = *cents,
                      .category = std::nullopt,
                      .description = description.trimmed(),
                      .kind = kind,
                      .organizationId = std::nullopt,
                      .proofUrl = proofUrl.trimmed(),
                      .vendor = {}};
    // Only costs carry a category and vendor; for other kinds whatever was typed there is left
    // out. A cost with no category picked goes as "other".
    if (isCostKind(kind)) {
        entry.category = category.isEmpty() ? u"other"_s : category;
        entry.vendor = vendor.trimmed();
    }
    if (kind == u"disbursement"_s && organizationId > 0)
        entry.organizationId = organizationId;
    // Captured by copy, since the write goes on after this call has returned.
    return run([entry] { return TransparencyApi::adminAddEntry(entry); });
}

bool AdminPanelState::addOrganization(const QString& name, const QString& category,
                                      const QString& registration, const QString& website,
                                      const QString& description, const QString& accreditation,
                                      const QString& weight) {
    // Counted after trimming, so " A " has one character and is refused.
    if (name.trimmed().size() < 2)
        return false;
    // A weight that is not plain digits, such as an empty field or "1.5", becomes 1, while a typed
    // "0" stays 0.
    NewPartnerOrg org{.name = name.trimmed(),
                      .category = category,
                      .description = description.trimmed(),
                      .website = website.trimmed(),
                      .registrationNumber = registration.trimmed(),
                      .accreditationNote = accreditation.trimmed(),
                      .shareWeight = readWholeNumber(weight).value_or(1)};
    return run([org] { return TransparencyApi::adminAddOrganization(org); });
}

bool AdminPanelState::setPolicy(const QString& percent, const QString& note) {
    // The reader takes digits only, so "-5" is already refused and just the upper bound is left to
    // check: 100 passes, 101 does not.
    const std::optional<int> share = readWholeNumber(percent);
    if (!share || *share > 100)
        return false;
    const qint64 value = *share;
    const QString trimmed = note.trimmed();
    return run([value, trimmed] { return TransparencyApi::adminSetPolicy(value, trimmed); });
}

bool AdminPanelState::setBankTransfer(const QString& beneficiary, const QString& iban,
                                      const QString& bank, const QString& note) {
    if (iban.trimmed().size() < 10)
        return false;
    BankTransferSettings settings{.beneficiary = beneficiary.trimmed(),
                                  .iban = iban.trimmed(),
                                  .bank = bank.trimmed(),
                                  .note = note.trimmed()};
    return run([settings] { return TransparencyApi::adminSetBankTransfer(settings); });
}

} // namespace zivazivu

#include "moc_admin_panel_state.cpp"
