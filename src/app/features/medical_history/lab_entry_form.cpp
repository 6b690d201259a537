/*
 * Holds the rows being typed, checks them on save and sends them as one request. m_rows is the
 * truth and m_rowsModel a view of it: each edit changes m_rows and then calls showRows, which
 * rebuilds every view and its value error. m_keys runs parallel to m_rows, so both must grow and
 * shrink together. save turns the rows into drafts or an error text, and send waits for the
 * service and reports through saved or m_error.
 */
#include "features/medical_history/lab_entry_form.h"

#include "core/clock.h"
#include "features/medical_history/clinical_format.h"
#include "features/medical_history/created_labs.h"
#include "features/medical_history/lab_markers.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/labs_api.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

LabEntryForm::LabEntryForm(QObject* parent)
    : QObject(parent)
    , m_date(Clock::instance().now().toLocalTime()) {
    m_rowsModel.setKeyField(u"key"_s);
    // The form starts with one blank row, and removeRow refuses to take the last one, so there is
    // always a row to type in.
    addRow();
}

namespace {

QString valueErrorOf(const QString& value) {
    const std::optional<LabEntryError> problem = labValueProblem(value);
    return problem ? labEntryErrorText(*problem) : QString();
}

} // namespace

void LabEntryForm::showRows() {
    std::vector<QVariantMap> views;
    views.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const LabEntryRow& entry = m_rows[row];
        views.push_back({{u"key"_s, m_keys[row]},
                         {u"marker"_s, entry.marker},
                         {u"value"_s, entry.value},
                         {u"unit"_s, entry.unit},
                         {u"refMin"_s, entry.refMin},
                         {u"refMax"_s, entry.refMax},
                         {u"valueError"_s, valueErrorOf(entry.value)}});
    }
    m_rowsModel.setViews(views);
}

void LabEntryForm::setField(int row, const QString& field, const QString& text) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    LabEntryRow& entry = m_rows[std::size_t(row)];
    if (field == u"marker") {
        // Compared before the assignment below: setting the same text again, such as a label
        // choose has just filled in, keeps the code, while a real edit drops it.
        if (entry.marker != text)
            entry.code.reset();
        entry.marker = text;
    } else if (field == u"value") {
        entry.value = text;
    } else if (field == u"unit") {
        entry.unit = text;
    } else if (field == u"refMin") {
        entry.refMin = text;
    } else if (field == u"refMax") {
        entry.refMax = text;
    }
    showRows();
}

QVariantList LabEntryForm::suggestions(int row) const {
    QVariantList list;
    if (row < 0 || row >= int(m_rows.size()))
        return list;
    const QString query = m_rows[std::size_t(row)].marker.trimmed();
    if (query.isEmpty())
        return list;
    for (const LabMarkerSpec& spec : searchLabMarkers(query))
        list.append(QVariantMap{{u"label"_s, spec.label}, {u"unit"_s, spec.unit}});
    return list;
}

void LabEntryForm::choose(int row, int suggestion) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    LabEntryRow& entry = m_rows[std::size_t(row)];
    // The position refers to the list suggestions gave for this marker text, so the same search is
    // run again. If the marker has changed since, the position is checked against the new, perhaps
    // shorter, list.
    const std::vector<LabMarkerSpec> found = searchLabMarkers(entry.marker.trimmed());
    if (entry.marker.trimmed().isEmpty() || suggestion < 0 || suggestion >= int(found.size()))
        return;
    const LabMarkerSpec& spec = found[std::size_t(suggestion)];
    entry.marker = spec.label;
    entry.code = spec.code;
    if (entry.unit.trimmed().isEmpty())
        entry.unit = spec.unit;
    showRows();
    Q_EMIT rowFilled(row);
}

void LabEntryForm::addRow() {
    m_rows.emplace_back();
    // The counter only goes up, so a removed row's key is not handed to a later row: after keys 0,
    // 1 and 2, removing 1 and adding a row gives 0, 2, 3.
    m_keys.push_back(m_nextKey++);
    showRows();
}

void LabEntryForm::removeRow(int row) {
    if (m_rows.size() <= 1 || row < 0 || row >= int(m_rows.size()))
        return;
    m_rows.erase(m_rows.begin() + row);
    m_keys.erase(m_keys.begin() + row);
    showRows();
}

void LabEntryForm::setDay(const QDate& day) {
    if (!day.isValid())
        return;
    // m_date was made local in the constructor and this QDateTime constructor gives local time
    // too, so the form stays in one time zone.
    m_date = QDateTime(day, m_date.time());
    Q_EMIT changed();
}

QString LabEntryForm::dateText() const {
    return ClinicalFormat::fmtDay(m_date);
}

void LabEntryForm::save() {
    if (m_saving)
        return;
    auto drafts = labDraftsFrom(m_rows, m_date.date());
    // An error stops the save before m_saving is set, so the form can be corrected and saved again
    // at once.
    if (const auto* error = std::get_if<LabEntryError>(&drafts)) {
        m_error = labEntryErrorText(*error);
        Q_EMIT changed();
        return;
    }
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    send(std::get<std::vector<LabResultDraft>>(std::move(drafts)));
}

QCoro::Task<void> LabEntryForm::send(std::vector<LabResultDraft> drafts) {
    // The form may be destroyed while the request is running. The guarded pointer is tested after
    // the wait, on success and on failure, before any member is touched.
    QPointer<LabEntryForm> self(this);
    try {
        std::vector<LabResult> created = co_await LabsApi::createMany(std::move(drafts));
        if (!self)
            co_return;
        // Cleared and announced before saved is emitted, so whoever handles that signal finds the
        // form idle.
        m_saving = false;
        Q_EMIT changed();
        Q_EMIT saved(QVariant::fromValue(CreatedLabs{std::move(created)}));
    } catch (...) {
        if (!self)
            co_return;
        m_saving = false;
        m_error = saveFailure(std::current_exception(), T()->lesNuSAPututSalva()).text;
        Q_EMIT changed();
    }
}

} // namespace zivazivu

#include "moc_lab_entry_form.cpp"
