/*
 * Takes a donation from the chosen amount to the server's answer. begin() resets the form;
 * choose() and setCustom() both write m_amount, which the pills, the button and submit() share.
 * submit() starts send(), whose answer ends up in either m_result or m_error, and the result,
 * checkout, tracking and copy methods work from m_result. m_round ties an answer to the opening
 * that asked for it, while m_sending follows the request itself across openings.
 */
#include "features/impact/donation_sheet_state.h"

#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/log.h"
#include "core/url_launcher.h"
#include "features/impact/impact_format.h"
#include "features/impact/impact_page_state.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "services/failure_message.h"
#include "services/transparency_api.h"
#include "state/app_notice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

DonationSheetState::DonationSheetState(QObject* parent)
    : QObject(parent) {}

void DonationSheetState::begin(const QVariant& options) {
    // A variant holding any other type, or nothing, falls back to the default options instead of a
    // blank DonationOptions.
    m_options = options.metaType() == QMetaType::fromType<DonationOptions>()
                    ? options.value<DonationOptions>()
                    : ImpactPageState::defaultOptions();
    const std::vector<qint64>& suggested = m_options.suggestedCents;
    // Prefers the second suggestion: 500, 1000, 2500 preselects 1000. A lone suggestion is taken
    // as it is, and with none the amount is 1000 cents, which is 10 units.
    m_amount = suggested.size() >= 2 ? suggested[1] : suggested.empty() ? 1000 : suggested[0];
    m_customTyped = false;
    m_name.clear();
    m_message.clear();
    m_showPublicly = false;
    // From here on the answer to an earlier opening's intent no longer matches the round, so
    // send() drops it.
    ++m_round;
    // Not simply false: an intent sent before the sheet was reopened still blocks submit() until
    // its answer comes.
    m_busy = m_sending;
    m_error.clear();
    m_result.reset();
    Q_EMIT changed();
}

void DonationSheetState::choose(qint64 cents) {
    m_amount = cents;
    m_customTyped = false;
    Q_EMIT changed();
}

// Text that reads as no amount or as zero leaves the last amount standing: "12,5" sets 1250, and
// going on to "12,5x" keeps 1250. Any text at all unmarks the pills, even if it equals one of
// them.
void DonationSheetState::setCustom(const QString& text) {
    m_customTyped = !text.isEmpty();
    if (const std::optional<qint64> cents = readAmountCents(text); cents && *cents > 0)
        m_amount = *cents;
    Q_EMIT changed();
}

void DonationSheetState::setShowPublicly(bool on) {
    m_showPublicly = on;
    Q_EMIT changed();
}

QVariantList DonationSheetState::pills() const {
    QVariantList list;
    for (qint64 cents : m_options.suggestedCents)
        list.append(QVariantMap{{u"cents"_s, cents},
                                {u"label"_s, formatMoney(cents, m_options.currency)},
                                {u"selected"_s, !m_customTyped && cents == m_amount}});
    return list;
}

QString DonationSheetState::submitLabel() const {
    return m_busy ? T()->ipSeInregistreaza()
                  : T()->ipDoneazaP1(formatMoney(m_amount, m_options.currency));
}

void DonationSheetState::submit() {
    if (m_busy)
        return;
    // The minimum itself is accepted. This check sends nothing and leaves the sheet free for
    // another try.
    if (m_amount < m_options.minCents) {
        m_error = T()->ipSumaMinimaEP1(formatMoney(m_options.minCents, m_options.currency));
        Q_EMIT changed();
        return;
    }
    // Two flags because begin() resets m_busy from m_sending, which is how a reopened sheet learns
    // of a request still on its way.
    m_busy = true;
    m_sending = true;
    m_error.clear();
    Q_EMIT changed();
    // The round is passed by value, as m_round may have moved on by the time the answer arrives.
    send({.amountCents = m_amount,
          .donorName = m_name.trimmed(),
          .message = m_message.trimmed(),
          .method = m_options.provider ? u"provider"_s : u"bank_transfer"_s,
          .showPublicly = m_showPublicly},
         m_round);
}

QCoro::Task<void> DonationSheetState::send(DonationRequest request, quint64 round) {
    QPointer<DonationSheetState> self(this);
    std::optional<DonationIntent> intent;
    std::exception_ptr failure;
    try {
        intent = co_await TransparencyApi::donate(std::move(request));
    } catch (...) {
        // Kept rather than turned into a message here, since m_error may be touched only after the
        // check that the sheet still exists.
        failure = std::current_exception();
        qCWarning(lcApp).noquote() << "DonationSheet: " << errorText(failure);
    }
    if (!self)
        co_return;
    // Cleared whatever the round: the request is over, and a sheet reopened meanwhile was waiting
    // for just this.
    m_sending = false;
    m_busy = false;
    // Sent in round 3 and answered in round 4, the intent leaves neither a result nor an error in
    // the new form.
    if (round == m_round) {
        if (!intent) {
            m_error = saveFailure(failure, T()->ipNuAmPututInregistraDonatia()).text;
        } else if (intent->checkoutUrl &&
                   !UrlLauncher::isAllowedOn(QUrl(*intent->checkoutUrl, QUrl::StrictMode),
                                             DeploymentSettings::instance().checkoutHosts)) {
            // The intent is not stored, so registered() stays false and openCheckout() has no
            // address to open.
            qCWarning(lcApp) << "DonationSheet: the payment page is not on a host of "
                                "ZIVAZIVU_CHECKOUT_HOSTS";
            m_error = T()->ipPaginaDePlataNecunoscuta();
        } else {
            m_result = std::move(intent);
        }
    }
    // Emitted for a dropped answer too, because busy has changed.
    Q_EMIT changed();
}

// Gives empty text without a result, without bank details, or when the field is absent or its
// reading throws, so callers need no checks of their own.
QString DonationSheetState::bankText(std::string_view key) const {
    if (!m_result || !m_result->bankTransfer)
        return {};
    try {
        return json::optionalString(*m_result->bankTransfer, key).value_or(QString());
    } catch (...) {
        return {};
    }
}

QVariant DonationSheetState::result() const {
    if (!m_result)
        return QVariantMap{};
    const auto t = T();
    const DonationIntent& intent = *m_result;
    const QString amount = formatMoney(intent.amountCents, intent.currency);
    const auto row = [](const QString& label, const QString& value, bool mono = false) {
        return QVariantMap{{u"label"_s, label}, {u"value"_s, value}, {u"mono"_s, mono}};
    };
    QVariantList rows;
    // A checkout address wins over bank details when the answer has both. With neither, there are
    // no rows and the text names the reference and the amount.
    const bool checkout = intent.checkoutUrl.has_value();
    const bool bank = !checkout && intent.bankTransfer.has_value();
    if (bank) {
        rows.append(row(t->ipBeneficiar(), bankText("beneficiary")));
        rows.append(row(u"IBAN"_s, bankText("iban"), true));
        // Only the bank's name is left out when empty; the other rows are always listed.
        if (const QString name = bankText("bank"); !name.isEmpty())
            rows.append(row(t->ipBanca(), name));
        rows.append(row(t->ipSuma(), amount));
        rows.append(row(t->ipDetaliiPlata(), intent.reference, true));
    }
    QString text;
    if (checkout)
        text = t->ipContinuaPlataDeAmtPrin(amount);
    else if (bank)
        text = t->ipFaUnTransferBancarCu();
    else
        text = t->ipIntentiaTaDeADona(intent.reference, amount);
    return QVariantMap{{u"amount"_s, amount},
                       {u"checkout"_s, checkout},
                       {u"bank"_s, bank},
                       {u"text"_s, text},
                       {u"rows"_s, rows}};
}

// send() stored this address only after its host check, and it is parsed here in the same strict
// mode, so what opens is what was checked.
void DonationSheetState::openCheckout() const {
    if (m_result && m_result->checkoutUrl)
        UrlLauncher::open(QUrl(*m_result->checkoutUrl, QUrl::StrictMode));
}

QString DonationSheetState::trackingLabel() const {
    return T()->ipUrmaresteDonatiaPeZivazivuCom(webSiteName());
}

void DonationSheetState::openTracking() const {
    if (m_result)
        UrlLauncher::open(QUrl(m_result->trackingUrl(), QUrl::StrictMode));
}

// Puts the account, the amount and the payment reference on one line, with the amount written as
// in result().
void DonationSheetState::copyDetails() const {
    if (!m_result)
        return;
    const QString amount = formatMoney(m_result->amountCents, m_result->currency);
    QGuiApplication::clipboard()->setText(u"IBAN "_s + bankText("iban") + u" · "_s + amount +
                                          u" · "_s + m_result->reference);
    AppNotice::instance().show(T()->ipDateleDePlataAuFost());
}

} // namespace zivazivu

#include "moc_donation_sheet_state.cpp"
