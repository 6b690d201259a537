#include "features/allergies/allergies_page_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "l10n/t.h"
#include "services/records_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

AllergiesPageState::AllergiesPageState(QObject* parent)
    : QObject(parent) {}

void AllergiesPageState::load() {
    fetch(++m_issued);
}

QCoro::Task<void> AllergiesPageState::fetch(quint64 request) {
    QPointer<AllergiesPageState> self(this);
    std::optional<std::vector<AllergyEntry>> entries;
    try {
        entries = co_await RecordsApi::listAllergies();
    } catch (...) {
        qCWarning(lcApp).noquote() << "AllergiesPage: " << errorText(std::current_exception());
    }
    if (!self || request < m_applied)
        co_return;
    m_applied = request;
    m_error = !entries;
    if (entries)
        m_entries = std::move(entries);
    Q_EMIT changed();
}

void AllergiesPageState::add(const QString& substance) {
    if (!substance.trimmed().isEmpty() && !m_saving)
        create(substance.trimmed());
}

QCoro::Task<void> AllergiesPageState::create(QString substance) {
    QPointer<AllergiesPageState> self(this);
    m_saving = true;
    Q_EMIT changed();
    bool saved = false;
    // Named before the co_await: g++ 12 frees a braced temporary there twice.
    AllergyInput input{substance};
    try {
        co_await RecordsApi::createAllergy(std::move(input));
        saved = true;
    } catch (...) {
        qCWarning(lcApp).noquote() << "AllergiesPage.add: " << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    m_saving = false;
    AppNotice::instance().show(saved ? T()->recAllergySaved() : T()->btSaveError(),
                               saved ? AppNotice::Tone::Neutral : AppNotice::Tone::Error);
    Q_EMIT changed();
    if (saved) {
        Q_EMIT added();
        load();
    }
}

void AllergiesPageState::remove(qint64 id) {
    drop(id);
}

QCoro::Task<void> AllergiesPageState::drop(qint64 id) {
    QPointer<AllergiesPageState> self(this);
    try {
        co_await RecordsApi::deleteAllergy(id);
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "AllergiesPage.delete: " << errorText(std::current_exception());
        if (self)
            AppNotice::instance().show(T()->btSaveError(), AppNotice::Tone::Error);
        co_return;
    }
    if (self)
        load();
}

QString AllergiesPageState::content() const {
    if (m_error && !m_entries)
        return u"error"_s;
    if (!m_entries)
        return u"loading"_s;
    return m_entries->empty() ? u"empty"_s : u"shown"_s;
}

QVariantList AllergiesPageState::allergies() const {
    QVariantList views;
    if (!m_entries)
        return views;
    for (const AllergyEntry& entry : *m_entries)
        views.append(QVariantMap{{u"id"_s, entry.id},
                                 {u"substance"_s, entry.substance},
                                 {u"detail"_s, entry.reaction.value_or(QString())}});
    return views;
}

} // namespace zivazivu

#include "moc_allergies_page_state.cpp"
