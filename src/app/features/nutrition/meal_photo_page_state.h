// The meal photo page: the photo is uploaded and read, the result shown at a
// portion the user picks, and the meal saved as a record. Work still running
// when the page goes is dropped with it.
#pragma once

#include "features/nutrition/nutrition_api.h"
#include "integrations/picked_payload.h"
#include "services/health_api.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class MealPhotoPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's inputs: a PickedPayload, the day's targets (as
    // nutritionTargetsView gives them) and the kcal eaten today before this meal.
    Q_PROPERTY(QVariant photo READ photo WRITE setPhoto NOTIFY inputsChanged)
    Q_PROPERTY(QVariantMap targets READ targets WRITE setTargets NOTIFY inputsChanged)
    Q_PROPERTY(double eatenTodayKcal MEMBER m_eatenToday NOTIFY inputsChanged)
    Q_PROPERTY(QString photoSource READ photoSource NOTIFY inputsChanged)

    Q_PROPERTY(int stage READ stage NOTIFY changed)
    Q_PROPERTY(double portion READ portion NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // See resultView in meal_photo_view.h.
    Q_PROPERTY(QVariantMap result READ result NOTIFY changed)

public:
    enum Stage { Reading, Result, NotFood, Quota, Failed };
    Q_ENUM(Stage)

    using Analyzer = std::function<QCoro::Task<MealAnalysis>(PickedPayload)>;
    using Saver = std::function<QCoro::Task<void>(NewHealthRecord)>;

    explicit MealPhotoPageState(QObject* parent = nullptr);
    MealPhotoPageState(Analyzer analyzer, Saver saver, QObject* parent = nullptr);
    ~MealPhotoPageState() override;

    QVariant photo() const { return QVariant::fromValue(m_photo); }
    void setPhoto(const QVariant& photo);
    QVariantMap targets() const { return m_targetsView; }
    void setTargets(const QVariantMap& targets);
    QString photoSource() const;

    int stage() const { return m_stage; }
    double portion() const { return m_portion; }
    bool saving() const { return m_saving; }
    QVariantMap result() const;
    const std::optional<MealAnalysis>& analysis() const { return m_analysis; }

    // Uploads the photo again and asks for a new reading.
    Q_INVOKABLE void read();
    // Snapped to the slider's quarter steps within 0.25 to 2.
    Q_INVOKABLE void setPortion(double portion);
    // Nothing while a save runs or without a result.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void saved();

private:
    QCoro::Task<void> runRead(quint64 attempt);
    QCoro::Task<void> runSave(NewHealthRecord record);
    void setStage(Stage stage);

    Analyzer m_analyzer;
    Saver m_saver;
    PickedPayload m_photo;
    QString m_photoKey;
    NutritionTargets m_targets;
    QVariantMap m_targetsView;
    double m_eatenToday = 0;
    Stage m_stage = Reading;
    std::optional<MealAnalysis> m_analysis;
    double m_portion = 1.0;
    bool m_saving = false;
    quint64 m_attempt = 0;
};

// The upload with the purpose "meal", then NutritionApi::analyze of its id.
QCoro::Task<MealAnalysis> analyzeMealPhoto(PickedPayload photo);

} // namespace zivazivu
