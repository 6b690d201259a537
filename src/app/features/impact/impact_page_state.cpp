/*
 * Loads the user's figures, the public month and the donation options, and turns them into maps of
 * finished text for QML to bind to. load() numbers each request and fetch() carries it out,
 * storing what was read in the optionals that the getters look at. The getters keep no cache: they
 * build their result again on each read, in the language and locale of that moment. A single
 * signal, changed, stands for all the properties, so it is sent once when a load starts and once
 * after its answers are stored.
 */
#include "features/impact/impact_page_state.h"

#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/log.h"
#include "core/url_launcher.h"
#include "features/impact/impact_format.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/transparency_api.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Blanks in front are skipped, so "  ana pop" gives "A"; a name of nothing but blanks gives an
// empty string.
QString initialOf(const QString& name) {
    const QStringList words = name.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first().left(1).toUpper();
}

// split() and publicMonth() both build their rows here, so the keys stay the same in both lists.
// The subtitle key is present even when it is empty.
QVariantMap orgRow(const PartnerOrg& org, const QString& currency, const QString& subtitle = {}) {
    return {{u"initial"_s, initialOf(org.name)},
            {u"name"_s, org.name},
            {u"category"_s, org.categoryLabel()},
            {u"amount"_s, formatMoney(org.allocatedCents, currency)},
            {u"subtitle"_s, subtitle}};
}

// The day, the month and the year as the language writes them: "16. Februar
// 2026", where a day set before the month's name read "16 Februar 2026".
QString paymentDate(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"yMMMMd"_s);
}

} // namespace

QString impactTimeLabel(const QDateTime& time) {
    return LocaleFormat::current().skeleton(time.toLocalTime(), u"MMMdHm"_s);
}

ImpactPageState::ImpactPageState(QObject* parent)
    : QObject(parent) {}

// Amounts are in hundredths of the currency: 1000 is 10.00 and the least gift, 200, is 2.00. These
// serve as the starting value of m_options and as the fallback in fetch().
DonationOptions ImpactPageState::defaultOptions() {
    DonationOptions options;
    options.suggestedCents = {1000, 2500, 5000, 10000};
    options.minCents = 200;
    return options;
}

// The counter rises before the request starts, so the first load is number 1, above the initial
// m_applied of 0. The returned task is dropped on purpose of no one waiting for it; a QCoro task
// runs on without its handle.
void ImpactPageState::load() {
    fetch(++m_issued);
}

QCoro::Task<void> ImpactPageState::fetch(quint64 request) {
    // The page can be destroyed while the coroutine waits. The pointer then reads null, while the
    // locals below live in the coroutine's own frame and can still be written.
    QPointer<ImpactPageState> self(this);
    // With no figures yet, clearing the error takes status() from "failed" back to "waiting" for a
    // retry.
    m_error.clear();
    Q_EMIT changed();
    // All three calls are made before the first wait, so that no request is held back until
    // another has answered.
    auto mineTask = TransparencyApi::me();
    auto monthTask = TransparencyApi::publicMonth();
    auto optionsTask = TransparencyApi::donationOptions();
    std::optional<MyImpact> mine;
    std::optional<PublicMonth> month;
    DonationOptions options = defaultOptions();
    try {
        // Each answer has its own try block, so one failure does not stop the others from being
        // read.
        mine = co_await std::move(mineTask);
    } catch (...) {
        qCWarning(lcApp).noquote() << "ImpactPage: " << errorText(std::current_exception());
    }
    try {
        month = co_await std::move(monthTask);
    } catch (...) {
        qCWarning(lcApp).noquote() << "ImpactPage: " << errorText(std::current_exception());
    }
    try {
        options = co_await std::move(optionsTask);
    } catch (...) {
        qCInfo(lcApp) << "ImpactPage: the donation options could not be read";
    }
    // The pointer is tested first because m_applied belongs to the page. If loads 1 and 2 overlap
    // and 2 finishes first, m_applied is 2 and load 1 stops here, since 1 < 2.
    if (!self || request < m_applied)
        co_return;
    m_applied = request;
    if (mine)
        m_mine = std::move(mine);
    if (month)
        m_month = std::move(month);
    // Unlike the figures, the options are replaced on every load: when they could not be read, the
    // defaults take the place of earlier ones.
    m_options = options;
    // Moving out of an optional leaves it engaged, so this still tells whether this very load read
    // both answers. Missing options do not count as an error.
    m_error = mine && month ? QString() : T()->ipNuAmPututIncarcaSituatia();
    Q_EMIT changed();
}

void ImpactPageState::openLedger() const {
    UrlLauncher::open(joinUrl(DeploymentSettings::instance().webSite, u"/transparenta"_s));
}

// Figures kept from an earlier load win over an error, so after a failed reload this still says
// "shown" while error() has text.
QString ImpactPageState::status() const {
    if (m_mine && m_month)
        return u"shown"_s;
    return m_error.isEmpty() ? u"waiting"_s : u"failed"_s;
}

// The wide value is clamped before it is narrowed to int, so it cannot overflow. It is not held to
// 0…100 here; split() does that for its parts.
int ImpactPageState::charityShare() const {
    return m_mine ? int(std::clamp<qint64>(m_mine->policy.charitySharePercent, -1000, 1000)) : 0;
}

QVariantMap ImpactPageState::hero() const {
    if (!m_mine)
        return {};
    const auto t = T();
    const MyImpact& m = *m_mine;
    const bool paid = m.totalPaidCents > 0;
    const QString share = QString::number(charityShare());
    // Someone who has paid sees the sum that went to charity; anyone else sees the rule itself,
    // such as "30%" for a share of 30.
    return {{u"paid"_s, paid},
            {u"heading"_s, paid ? t->ipDinPlatileTaleAuMers() : t->ipUndeVorMergeBaniiTai()},
            {u"big"_s, paid ? formatMoney(m.charityCents, m.currency) : share + u'%'},
            {u"line"_s,
             paid ? t->ipShareDinFiecarePlataAi(formatMoney(m.totalPaidCents, m.currency),
                                                formatMoney(m.disbursedCents, m.currency), share)
                  : t->ipDinFiecareAbonamentSauDonatie()}};
}

QVariantMap ImpactPageState::split() const {
    if (!m_mine)
        return {};
    const auto t = T();
    const MyImpact& m = *m_mine;
    const QString share = QString::number(charityShare());
    QVariantList orgs;
    for (const PartnerOrg& org : m.organizations) {
        // A partner that is no longer active stays listed as long as money is allocated to it.
        if (org.allocatedCents > 0 || org.active)
            orgs.append(orgRow(org, m.currency));
    }
    // The text carries the share as it is, while share and rest are held to 1…100 so that neither
    // part vanishes: 30 gives 30 and 70, but 0 gives 1 and 100.
    return {{u"text"_s, m.totalPaidCents < 1 ? t->ipAsaSeVaImpartiFiecare(share)
                                             : t->ipRegulaPublicaShareLaOrganizatii(share)},
            {u"share"_s, std::clamp(charityShare(), 1, 100)},
            {u"rest"_s, std::clamp(100 - charityShare(), 1, 100)},
            {u"charity"_s, t->ipOrganizatiiP1(formatMoney(m.charityCents, m.currency))},
            {u"operations"_s, t->ipFunctionareP1(formatMoney(m.operationsCents, m.currency))},
            {u"orgs"_s, orgs},
            {u"orgsText"_s, t->ipOrganizatiilePartenereSeAnuntaPe(webSiteName())}};
}

QVariantList ImpactPageState::payments() const {
    QVariantList rows;
    if (!m_mine)
        return rows;
    const auto t = T();
    const QString& currency = m_mine->currency;
    // The percentage is the payment's own and not the policy's, so it may differ from
    // charityShare().
    for (const MyPayment& p : m_mine->payments)
        rows.append(QVariantMap{
            {u"donation"_s, p.kind == u"revenue_donation"_s},
            {u"title"_s, p.label + u" · "_s + paymentDate(p.occurredAt)},
            {u"line"_s, t->ipP1LaOrganizatiiP2P3(formatMoney(p.charityCents, currency),
                                                 QString::number(p.charitySharePercent),
                                                 formatMoney(p.operationsCents, currency),
                                                 formatMoney(p.disbursedCents, currency))},
            {u"amount"_s, formatMoney(p.amountCents, currency)}});
    return rows;
}

QString ImpactPageState::footnote() const {
    return T()->ipCifreleDeAiciSuntAceleasi(webSiteName());
}

QVariantMap ImpactPageState::publicMonth() const {
    if (!m_month)
        return {};
    const auto t = T();
    const PublicMonth& month = *m_month;
    const QString line =
        month.publishedAt
            ? t->ipAceleasiCifreUltima(webSiteName(), impactTimeLabel(*month.publishedAt))
            : t->ipAceleasiCifreCaPeZivazivu(webSiteName());
    const QString& c = month.currency;
    QVariantList orgs;
    // No partner is left out here, unlike in split(). The row's amount is what was allocated, and
    // its subtitle what was paid out.
    for (const PartnerOrg& org : month.organizations)
        orgs.append(orgRow(org, c, t->ipVirat(formatMoney(org.disbursedCents, c))));
    const auto tile = [](const QString& label, const QString& value, bool green = false) {
        return QVariantMap{{u"label"_s, label}, {u"value"_s, value}, {u"green"_s, green}};
    };
    return {{u"title"_s, t->ipSituatiaPublicaP1(monthLabel(month.period))},
            {u"line"_s, line},
            {u"users"_s,
             t->ipP1UtilizatoriInscrisi(int(month.totalUsers),
                                        LocaleFormat::current().number(double(month.totalUsers)))},
            {u"tiles"_s,
             QVariantList{tile(t->ipVenituri(), formatMoney(month.revenueCents, c)),
                          tile(t->ipCosturi(), formatMoney(month.costsCents, c)),
                          tile(t->ipFondCaritabil(QString::number(month.charitySharePercent)),
                               formatMoney(month.charityPoolCents, c), true),
                          tile(t->ipViratLunaAceasta(), formatMoney(month.disbursedCents, c))}},
            {u"orgsTitle"_s, t->ipAlocatOrganizatiilorLunaAceasta()},
            {u"orgs"_s, orgs}};
}

} // namespace zivazivu

#include "moc_impact_page_state.cpp"
