/*
 * Serves two vectors held in memory to QML as flat lists. The page hands over a complete new
 * vector through reset, which stores it and notifies the views; data then picks one field of a row
 * by its role. Band texts arrive ready made, while the recent list formats its dates and weights
 * on each read.
 */
#include "features/weighin/weigh_in_models.h"

#include "l10n/locale_format.h"

namespace zivazivu {

int GrowthBandsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a row of this list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_bands.size());
}

QVariant GrowthBandsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LimitsBandView& band = m_bands[static_cast<std::size_t>(index.row())];
    switch (role) {
    case HeadlineRole:
        return band.headline;
    case StatusTextRole:
        return limitsStatusText(band.status);
    case InsideRole:
        return band.status == LimitsStatus::inside;
    case P3Role:
        return band.p3;
    case P15Role:
        return band.p15;
    case P50Role:
        return band.p50;
    case P85Role:
        return band.p85;
    case P97Role:
        return band.p97;
    case PlaceRole:
        return band.value;
    case LowTextRole:
        return band.p3Text;
    case MidTextRole:
        return band.p50Text;
    case HighTextRole:
        return band.p97Text;
    default:
        return {};
    }
}

QHash<int, QByteArray> GrowthBandsModel::roleNames() const {
    return {{HeadlineRole, "headline"}, {StatusTextRole, "statusText"},
            {InsideRole, "inside"},     {P3Role, "p3"},
            {P15Role, "p15"},           {P50Role, "p50"},
            {P85Role, "p85"},           {P97Role, "p97"},
            {PlaceRole, "place"},       {LowTextRole, "lowText"},
            {MidTextRole, "midText"},   {HighTextRole, "highText"}};
}

void GrowthBandsModel::reset(std::vector<LimitsBandView> bands) {
    // The same bands with new values keep their delegates, so markers slide.
    if (bands.size() == m_bands.size()) {
        // Only the count is compared, so a row may turn from one measure into another. That works
        // because dataChanged without a role list makes views read every role again.
        m_bands = std::move(bands);
        // With no bands the last index would be index(-1), which is invalid.
        if (!m_bands.empty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_bands = std::move(bands);
    endResetModel();
}

int RecentWeighInsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecentWeighInsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecentRow& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case DateTextRole:
        // The date is taken in local time, so a weigh-in near midnight shows the user's day.
        return LocaleFormat::current().date(row.time.toLocalTime(), QStringLiteral("EEE, d MMM"));
    case WeightTextRole:
        return formatWeight(row.weight) + u' ' + unitSuffix(m_unit);
    case ChangeTextRole:
        return row.change.text.isEmpty() ? QStringLiteral("\u2014") : row.change.text;
    case ToneRole:
        return static_cast<int>(row.change.tone);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentWeighInsModel::roleNames() const {
    return {{DateTextRole, "dateText"},
            {WeightTextRole, "weightText"},
            {ChangeTextRole, "changeText"},
            {ToneRole, "tone"}};
}

void RecentWeighInsModel::reset(std::vector<RecentRow> rows, WeightUnit unit) {
    beginResetModel();
    m_rows = std::move(rows);
    // The unit changes within the same reset as the rows, so no view reads a new weight beside the
    // old suffix.
    m_unit = unit;
    endResetModel();
}

} // namespace zivazivu

#include "moc_weigh_in_models.cpp"
