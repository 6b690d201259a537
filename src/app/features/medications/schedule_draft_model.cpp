#include "features/medications/schedule_draft_model.h"

#include "features/medications/med_views.h"
#include "features/medications/med_wording.h"
#include "l10n/t.h"

#include <QStringList>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

const QStringList& unitKeys() {
    static const QStringList keys{u"cp"_s, u"ml"_s, u"mg"_s, u"pic"_s, u"ui"_s};
    return keys;
}

} // namespace

ScheduleDraftModel::ScheduleDraftModel(QObject* parent)
    : QObject(parent) {}

void ScheduleDraftModel::setDraft(ScheduleDraft draft) {
    m_draft = std::move(draft);
    Q_EMIT changed();
}

QString ScheduleDraftModel::doseError() const {
    return m_draft.doseImpossible() ? T()->seDoseAboveZero() : QString();
}

void ScheduleDraftModel::setDoseText(const QString& text) {
    if (text == m_draft.doseText)
        return;
    m_draft.doseText = text;
    Q_EMIT changed();
}

void ScheduleDraftModel::setDaysText(const QString& text) {
    if (text == m_draft.daysText)
        return;
    m_draft.daysText = text;
    Q_EMIT changed();
}

void ScheduleDraftModel::setPurposeText(const QString& text) {
    if (text == m_draft.purposeText)
        return;
    m_draft.purposeText = text;
    Q_EMIT changed();
}

QString ScheduleDraftModel::frequencyLabel() const {
    return frequencyText(m_draft.frequency);
}

int ScheduleDraftModel::unitIndex() const {
    return int(unitKeys().indexOf(m_draft.doseUnit.toLower()));
}

int ScheduleDraftModel::frequencyIndex() const {
    if (!m_draft.frequency)
        return 0;
    const int n = dosesPerDay(m_draft.frequency);
    return n >= 1 && n <= 4 ? n : -1;
}

QVariantList ScheduleDraftModel::units() const {
    return {u"cp"_s, u"ml"_s, u"mg"_s, u"pic"_s, u"UI"_s};
}

QVariantList ScheduleDraftModel::frequencies() const {
    const auto t = T();
    return {t->mdsFaraSchema(), t->mdsODataPeZi(), t->mdsDe2OriPeZi(), t->mdsDe3OriPeZi(),
            t->mdsDe4OriPeZi()};
}

QVariantList ScheduleDraftModel::swatches() const {
    QVariantList out;
    for (const MedPalette& p : MedPalette::fixed())
        out.append(paletteView(p));
    return out;
}

int ScheduleDraftModel::swatchOf(const std::optional<MedPalette>& palette) {
    if (!palette)
        return -1;
    const auto& table = MedPalette::fixed();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].primary.rgb() == palette->primary.rgb())
            return int(i);
    return -1;
}

void ScheduleDraftModel::chooseUnit(int index) {
    m_draft.doseUnit = unitKeys().value(index, u"cp"_s);
    Q_EMIT changed();
}

void ScheduleDraftModel::chooseFrequency(int index) {
    m_draft.frequency =
        index >= 1 && index <= 4 ? std::optional(frequencyForm(index)) : std::nullopt;
    Q_EMIT changed();
}

void ScheduleDraftModel::pickSwatch(int index) {
    const auto& table = MedPalette::fixed();
    if (index < 0 || index >= int(table.size()))
        return;
    m_draft.paletteOverride = table[std::size_t(index)];
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_schedule_draft_model.cpp"
