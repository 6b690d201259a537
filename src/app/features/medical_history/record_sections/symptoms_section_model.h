// The symptoms section: the most frequent symptoms beside the body figure,
// tinted by how often each region is affected; a tapped region filters the
// list, and the side shown is the section's own choice.
#pragma once

#include "features/medical_history/body_regions.h"
#include "features/medical_history/record_sections/record_section_model.h"

#include <QMap>
#include <QVariantMap>

#include <optional>

namespace zivazivu {

struct SymptomsView {
    ListSection section;
    // Region → count ÷ the largest region count; skin and general never tint.
    QMap<BodyRegion, double> tint;
    // The selected region's label and count, or the hint to tap.
    QString caption;
    bool regionCaption = false;
};

// From the record's symptom statistics (symptomStats).
SymptomsView symptomsView(const std::vector<SymptomStat>& stats, std::optional<BodyRegion> selected,
                          const QDateTime& loadedAt);

class SymptomsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool back READ back NOTIFY changed)
    // A region name, or empty for none.
    Q_PROPERTY(QString selectedRegion READ selectedRegion NOTIFY changed)
    Q_PROPERTY(QVariantMap intensities READ intensities NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool regionCaption READ regionCaption NOTIFY changed)

public:
    using RecordSectionModel::RecordSectionModel;

    bool back() const { return back_; }
    QString selectedRegion() const;
    QVariantMap intensities() const;
    QString caption() const { return extra_.caption; }
    bool regionCaption() const { return extra_.regionCaption; }

    // Either side clears the selection, also the side already shown.
    Q_INVOKABLE void showSide(bool back);
    // What the figure passed on a tap: a region name, or empty for none.
    Q_INVOKABLE void select(const QString& region);

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;

private:
    bool back_ = false;
    std::optional<BodyRegion> selected_;
    // The figure's side of the last view composed.
    mutable SymptomsView extra_;
};

} // namespace zivazivu
