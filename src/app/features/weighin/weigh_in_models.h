// The lists of the weigh-in page: the child's growth bands and the recent
// weigh-ins, each rebuilt whole when the page changes.
#pragma once

#include "features/weighin/growth_limits.h"
#include "features/weighin/weigh_in_rules.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

// Present the page's growth bands and recent weigh-ins to QML as read-only lists. Each model owns
// its vector, which the page replaces through reset and QML reads by role name. QML cannot create
// them, because they live as members of the page state, which hands out pointers to them.
class GrowthBandsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the weigh-in page")
public:
    // Numbering starts above Qt::UserRole to keep clear of Qt's own roles. A new role also needs a
    // name in roleNames and a case in data, or QML cannot read it.
    enum Role {
        HeadlineRole = Qt::UserRole + 1,
        StatusTextRole,
        InsideRole,
        P3Role,
        P15Role,
        P50Role,
        P85Role,
        P97Role,
        PlaceRole,
        LowTextRole,
        MidTextRole,
        HighTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<LimitsBandView> bands);
    const std::vector<LimitsBandView>& bands() const { return m_bands; }

private:
    std::vector<LimitsBandView> m_bands;
};

class RecentWeighInsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Given by the weigh-in page")
public:
    enum Role { DateTextRole = Qt::UserRole + 1, WeightTextRole, ChangeTextRole, ToneRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<RecentRow> rows, WeightUnit unit);
    const std::vector<RecentRow>& rows() const { return m_rows; }

private:
    std::vector<RecentRow> m_rows;
    // Kept beside the rows because the weight text adds the unit's suffix when it is read.
    WeightUnit m_unit = WeightUnit::kg;
};

} // namespace zivazivu
