/*
 * Holds the state of a sheet that replaces the code of a symptom entry. setEntry selects the
 * entry's primary code and starts a search with empty text; search and select then change the
 * options and the choice, and save sends the choice and reports the answer through saved(). Both
 * requests are coroutines that outlive the call that began them, so each checks after its wait
 * that the object still exists. The properties share the one signal changed(), sent after each
 * change of state.
 */
#include "features/symptoms/normalization_sheet_state.h"

#include "core/error_text.h"
#include "l10n/t.h"
#include "services/symptoms_api.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcSheet, "zivazivu.symptoms.normalization")
} // namespace

NormalizationSheetState::NormalizationSheetState(QObject* parent)
    : QObject(parent)
    , m_search([](QString query) { return SymptomsApi::codes(std::move(query)); })
    , m_correct([](qint64 id, QString code) {
        return SymptomsApi::correctNormalization(id, std::move(code));
    }) {}

QVariant NormalizationSheetState::entry() const {
    return m_entry ? QVariant::fromValue(*m_entry) : QVariant();
}

void NormalizationSheetState::setEntry(const QVariant& entry) {
    // A value of another type leaves the current entry and selection as they are.
    if (!entry.canConvert<SymptomEntry>())
        return;
    m_entry = entry.value<SymptomEntry>();
    const NormalizationCode* primary =
        m_entry->normalization ? m_entry->normalization->primary() : nullptr;
    // Without a primary code the selection is empty, which keeps canSave() false until select() is
    // called.
    m_selected = primary ? primary->code : QString();
    Q_EMIT changed();
    search({});
}

QString NormalizationSheetState::wrote() const {
    return m_entry ? T()->aiScris(m_entry->rawText.value_or(m_entry->name)) : QString();
}

QVariantList NormalizationSheetState::options() const {
    QVariantList out;
    if (!m_options)
        return out;
    for (const SymptomCodeOption& option : *m_options)
        out.append(QVariantMap{{QStringLiteral("code"), option.code},
                               {QStringLiteral("label"), option.label},
                               {QStringLiteral("selected"), option.code == m_selected}});
    return out;
}

void NormalizationSheetState::search(const QString& text) {
    // The number marks the latest search: with searches 1 and 2 under way, answer 1 finds
    // m_generation at 2 and is dropped, whichever comes first.
    runSearch(text, ++m_generation);
}

void NormalizationSheetState::select(const QString& code) {
    m_selected = code;
    Q_EMIT changed();
}

void NormalizationSheetState::save() {
    // The entry is checked on its own because select() can fill the selection before an entry is
    // set.
    if (!canSave() || !m_entry)
        return;
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    runSave(m_entry->id, m_selected);
}

QCoro::Task<void> NormalizationSheetState::runSearch(QString text, quint64 generation) {
    QPointer<NormalizationSheetState> self(this);
    try {
        std::vector<SymptomCodeOption> options = co_await m_search(text);
        // `self` has to be tested first, since m_generation is gone with the object.
        if (!self || generation != m_generation)
            co_return;
        m_options = std::move(options);
    } catch (...) {
        if (!self || generation != m_generation)
            co_return;
        qCWarning(lcSheet).noquote()
            << "the vocabulary could not be searched:" << errorText(std::current_exception());
        // The options of the last successful search stay in place beside the error.
        m_error = T()->nsVocabularulNuSAPutut();
    }
    Q_EMIT changed();
}

QCoro::Task<void> NormalizationSheetState::runSave(qint64 id, QString code) {
    QPointer<NormalizationSheetState> self(this);
    try {
        SymptomEntry corrected = co_await m_correct(id, code);
        // Success leaves m_saving set, so canSave() stays false and the same sheet cannot send a
        // second correction. No member is touched after the signal, so a receiver may delete this
        // object.
        if (self)
            Q_EMIT saved(QVariant::fromValue(corrected));
        co_return;
    } catch (...) {
        if (!self)
            co_return;
        qCWarning(lcSheet).noquote()
            << "the correction was not saved:" << errorText(std::current_exception());
    }
    m_saving = false;
    m_error = T()->nsCorectiaNuSASalvat();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_normalization_sheet_state.cpp"
