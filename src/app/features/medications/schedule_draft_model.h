// The schedule draft a sheet edits, as the schedule editor and the colour
// swatches bind to it.
#pragma once

#include "features/medications/med_schedule.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ScheduleDraftModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its sheet")
    Q_PROPERTY(QString doseText READ doseText WRITE setDoseText NOTIFY changed)
    // Said under the dose while it is no number above 0; empty otherwise.
    Q_PROPERTY(QString doseError READ doseError NOTIFY changed)
    Q_PROPERTY(QString daysText READ daysText WRITE setDaysText NOTIFY changed)
    Q_PROPERTY(QString purposeText READ purposeText WRITE setPurposeText NOTIFY changed)
    Q_PROPERTY(QString doseUnit READ doseUnit NOTIFY changed)
    // The unit's name in the current language; a stored unit the choices
    // lack as it was stored.
    Q_PROPERTY(QString unitName READ unitName NOTIFY changed)
    Q_PROPERTY(QString frequencyLabel READ frequencyLabel NOTIFY changed)
    Q_PROPERTY(int unitIndex READ unitIndex NOTIFY changed)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex NOTIFY changed)
    // {value, label} for each unit.
    Q_PROPERTY(QVariantList units READ units CONSTANT)
    Q_PROPERTY(QVariantList frequencies READ frequencies CONSTANT)
    Q_PROPERTY(QVariantList swatches READ swatches CONSTANT)
public:
    explicit ScheduleDraftModel(QObject* parent = nullptr);

    const ScheduleDraft& draft() const { return m_draft; }
    void setDraft(ScheduleDraft draft);

    QString doseText() const { return m_draft.doseText; }
    QString doseError() const;
    void setDoseText(const QString& text);
    QString daysText() const { return m_draft.daysText; }
    void setDaysText(const QString& text);
    QString purposeText() const { return m_draft.purposeText; }
    void setPurposeText(const QString& text);
    QString doseUnit() const { return m_draft.doseUnit; }
    QString unitName() const;
    // How often, in words; shown for a stored frequency the choices lack.
    QString frequencyLabel() const;
    // -1 for a unit or a frequency the choices do not hold.
    int unitIndex() const;
    int frequencyIndex() const;
    QVariantList units() const;
    QVariantList frequencies() const;
    QVariantList swatches() const;
    // The swatch of the palette's primary colour, -1 for none.
    static int swatchOf(const std::optional<MedPalette>& palette);

    Q_INVOKABLE void chooseUnit(int index);
    // 0 is "no schedule", 1 to 4 the doses a day.
    Q_INVOKABLE void chooseFrequency(int index);
    Q_INVOKABLE void pickSwatch(int index);

Q_SIGNALS:
    void changed();

private:
    ScheduleDraft m_draft;
};

} // namespace zivazivu
