/*
 * Runs the export screen's actions as coroutines over replaceable services and reports their
 * outcome through notices and signals. Saving, creating and revoking pass through one runner,
 * which holds the busy key for the whole action and turns exceptions into notices; loading the
 * links and copying one go around it. The link list is shared state: loading replaces it, creating
 * and revoking edit it, and each change is announced. The screen may be destroyed during any wait,
 * so a guarded pointer is tested before members are touched again.
 */
#include "features/export/export_screen_state.h"

#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/secret_clipboard.h"
#include "core/url_launcher.h"
#include "features/export/failure_kind.h"
#include "features/export/ips_pdf.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/json_indent.h"
#include "services/shares_api.h"
#include "state/app_notice.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcExport, "zivazivu.export")

namespace {

// A doctor opens the link the user hands on: only one on a host the
// settings name is shown or copied.
bool isKnownLink(const QString& url) {
    // Strict parsing turns a malformed address into an invalid QUrl instead of repairing it.
    return UrlLauncher::isAllowedOn(QUrl(url, QUrl::StrictMode),
                                    DeploymentSettings::instance().shareLinkHosts);
}

} // namespace

ExportServices ExportServices::standard() {
    return {
        [] { return ExportApi::ips(); },
        &renderIpsPdf,
        &saveBytes,
        &SharesApi::list,
        &SharesApi::create,
        &SharesApi::revoke,
        [] { return Clock::instance().now(); },
    };
}

ExportScreenState::ExportScreenState(QObject* parent)
    : ExportScreenState(ExportServices::standard(), parent) {}

ExportScreenState::ExportScreenState(ExportServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

// Built afresh on each read. A missing or empty label falls back to the general title, and a link
// on an unknown host keeps its row but gets an empty url, so it can still be revoked by its id.
QVariantList ExportScreenState::links() const {
    const auto t = T();
    const LocaleFormat format = LocaleFormat::current();
    QVariantList views;
    for (const ShareLink& link : m_links) {
        const bool labelled = link.label && !link.label->isEmpty();
        const QString until = format.skeleton(link.expiresAt.toLocalTime(), u"yMMMd"_s);
        views.append(QVariantMap{
            {u"id"_s, link.id},
            {u"title"_s, labelled ? *link.label : t->esLinkPentruMedic()},
            {u"subtitle"_s,
             t->esValabilPanaLaDeschideri(until, t->slcNDeschideri(int(link.views)))},
            {u"url"_s, isKnownLink(link.url) ? link.url : QString()},
            {u"confirmText"_s,
             t->slcLinkulNuVaMaiFunctiona(labelled ? t->slcPentruP1(*link.label) : QString())}});
    }
    return views;
}

QString ExportScreenState::stamp() const {
    return LocaleFormat::current().date(m_services.now(), u"yyyyMMdd"_s);
}

void ExportScreenState::load() {
    fetchLinks();
}

// Active links gather in a local list first, so a failure halfway leaves the links already shown
// untouched and only raises the failed flag.
QCoro::Task<void> ExportScreenState::fetchLinks() {
    QPointer<ExportScreenState> self(this);
    std::vector<ShareLink> active;
    try {
        auto pending = m_services.listLinks();
        for (ShareLink& link : co_await std::move(pending))
            if (link.active)
                active.push_back(std::move(link));
    } catch (...) {
        if (self) {
            m_linksFailed = true;
            Q_EMIT changed();
        }
        co_return;
    }
    if (!self)
        co_return;
    m_links = std::move(active);
    Q_EMIT changed();
}

// A call made while another action is busy is dropped without a notice. The key is tested and set
// before the first wait, so two actions cannot both get in. The action is taken by value because
// its lambda's captures must live in this coroutine's frame until the awaited task ends.
QCoro::Task<void> ExportScreenState::run(QString key, Action action) {
    if (!m_busyKey.isEmpty())
        co_return;
    QPointer<ExportScreenState> self(this);
    m_busyKey = key;
    Q_EMIT changed();
    try {
        // FileNotWritten brings its own text for the user and has to be caught ahead of the
        // general handler, which would replace it with the generic notice.
        co_await action();
    } catch (const FileNotWritten& refused) {
        if (self)
            AppNotice::instance().show(refused.message(), AppNotice::Tone::Error);
    } catch (...) {
        // Logged even when the screen is gone, hence the local key and not the member.
        qCWarning(lcExport).noquote()
            << u"ExportScreen."_s + key + u": "_s + failureKind(std::current_exception());
        if (self)
            AppNotice::instance().show(T()->esNuAmReusitIncearcaDin(), AppNotice::Tone::Error);
    }
    if (!self)
        co_return;
    // Reached after success and failure alike, so a failed action does not leave the screen busy.
    m_busyKey.clear();
    Q_EMIT changed();
}

QCoro::Task<void> ExportScreenState::saveFile(QString name, QByteArray bytes, QString type) {
    QPointer<ExportScreenState> self(this);
    auto pending = m_services.save(std::move(name), std::move(bytes), std::move(type));
    // A result without a path shows no notice; an exception passes on to run().
    const FileSaveResult saved = co_await std::move(pending);
    if (self && saved.path)
        AppNotice::instance().show(T()->savedPath(*saved.path));
}

void ExportScreenState::savePdf() {
    // Fetch, draw, save: the screen is tested after the first two waits because the next step
    // reads its services. An exception at any step skips the rest and ends in run().
    run(u"pdf"_s, [this]() -> QCoro::Task<void> {
        QPointer<ExportScreenState> self(this);
        auto pending = m_services.ips();
        const IpsDocument document = co_await std::move(pending);
        if (!self)
            co_return;
        auto drawing = m_services.renderPdf(document.bundle, m_services.now());
        QByteArray pdf = co_await std::move(drawing);
        if (!self)
            co_return;
        // On 5 March 2025 the name is "zivazivu-sumar-20250305.pdf"; the date is read once the
        // drawing is done.
        co_await saveFile(u"zivazivu-sumar-"_s + stamp() + u".pdf"_s, std::move(pdf),
                          u"application/pdf"_s);
    });
}

void ExportScreenState::saveJson() {
    run(u"json"_s, [this]() -> QCoro::Task<void> {
        QPointer<ExportScreenState> self(this);
        auto pending = m_services.ips();
        const IpsDocument document = co_await std::move(pending);
        if (!self)
            co_return;
        // The file is made from the document's text, whereas the PDF is drawn from its parsed
        // bundle.
        co_await saveFile(u"zivazivu-ips-"_s + stamp() + u".json"_s, indentJson(document.text),
                          u"application/fhir+json"_s);
    });
}

void ExportScreenState::createLink(int days, const QString& label) {
    const QString trimmed = label.trimmed();
    // A label of blanks only is sent as none, not as an empty string.
    std::optional<QString> sent = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    run(u"share"_s, [this, days, sent]() -> QCoro::Task<void> {
        QPointer<ExportScreenState> self(this);
        auto pending = m_services.createLink(days, sent);
        ShareLink link = co_await std::move(pending);
        if (!self)
            co_return;
        const QString until =
            LocaleFormat::current().skeleton(link.expiresAt.toLocalTime(), u"yMMMd"_s);
        // Copied before the link is moved into the list, since both the host check and the dialog
        // need it afterwards.
        const QString url = link.url;
        // Goes to the front to keep the newest first, and goes in before the host check: a link on
        // an unknown host exists all the same and must be listed to be revoked.
        m_links.insert(m_links.begin(), std::move(link));
        Q_EMIT changed();
        if (!isKnownLink(url)) {
            AppNotice::instance().show(T()->esLinkSpreOAdresaNecunoscuta(), AppNotice::Tone::Error);
            co_return;
        }
        Q_EMIT linkReady({{u"url"_s, url}, {u"validity"_s, T()->esValabilPanaLaMedicul(until)}});
        // Keeps the busy key at "share" while the dialog is open, so no other action starts. Only
        // a signal sent after this wait begins ends it, so linkDialogClosed() must not be called
        // from within a linkReady handler.
        co_await qCoro(this, &ExportScreenState::dialogClosed);
    });
}

void ExportScreenState::linkDialogClosed() {
    Q_EMIT dialogClosed();
}

// The key names the link, "revoke-12" for id 12, so a view can mark the one row. The row goes only
// after the service call succeeded; when it throws, the list stays as it was.
void ExportScreenState::revoke(qint64 id) {
    run(u"revoke-"_s + QString::number(id), [this, id]() -> QCoro::Task<void> {
        QPointer<ExportScreenState> self(this);
        auto pending = m_services.revokeLink(id);
        co_await std::move(pending);
        if (!self)
            co_return;
        std::erase_if(m_links, [id](const ShareLink& link) { return link.id == id; });
        Q_EMIT changed();
    });
}

// The address comes back from the view, so its host is checked again here. No busy key is
// involved: copying works while another action runs.
void ExportScreenState::copy(const QString& url) {
    if (!isKnownLink(url)) {
        AppNotice::instance().show(T()->esLinkSpreOAdresaNecunoscuta(), AppNotice::Tone::Error);
        return;
    }
    SecretClipboard::copy(url);
    AppNotice::instance().show(T()->esLinkCopiat());
}

} // namespace zivazivu

#include "moc_export_screen_state.cpp"
