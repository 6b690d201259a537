// The nutrition screen: the bundle of the latest load, today's energy
// against the targets, the week's energy and today's meals. A reload keeps
// the held data on screen, and a failed one keeps it too (the empty bundle
// before any). Only the latest load stores its data.
#pragma once

#include "features/nutrition/nutrition_data.h"
#include "integrations/picked_payload.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class NutritionScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    // nutritionTargetsView of the held targets.
    Q_PROPERTY(QVariantMap targets READ targets NOTIFY changed)
    // {proteinG, carbsG, fatG, kcal, caption, eatenKcal}.
    Q_PROPERTY(QVariantMap today READ today NOTIFY changed)
    // {days, values, target, subtitle}.
    Q_PROPERTY(QVariantMap week READ week NOTIFY changed)
    // See mealRowsView in nutrition_screen_views.h.
    Q_PROPERTY(QVariantList meals READ meals NOTIFY changed)

public:
    using Loader = std::function<QCoro::Task<NutritionData>()>;
    using Remove = std::function<QCoro::Task<void>(qint64 id)>;
    using Pick = std::function<QCoro::Task<std::optional<PickedPayload>>()>;

    explicit NutritionScreenState(QObject* parent = nullptr);
    NutritionScreenState(Loader loader, Remove remove, Pick pick, QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    bool connected() const { return m_data && m_data->connected; }
    QVariantMap targets() const;
    QVariantMap today() const;
    QVariantMap week() const;
    QVariantList meals() const;
    const std::optional<NutritionData>& data() const { return m_data; }

    Q_INVOKABLE void load();
    // Deletes the meal, then reloads; a failure goes to the snack bar.
    Q_INVOKABLE void deleteMeal(qint64 id);
    // Asks for a photo; photoPicked carries it to the meal photo page.
    Q_INVOKABLE void pickPhoto();

Q_SIGNALS:
    void changed();
    void photoPicked(const QVariant& photo);

private:
    QCoro::Task<bool> run(quint64 request);
    QCoro::Task<void> runDelete(qint64 id);
    QCoro::Task<void> runPick();
    const NutritionData& shown() const;

    Loader m_loader;
    Remove m_remove;
    Pick m_pick;
    std::optional<NutritionData> m_data;
    bool m_loading = true;
    quint64 m_latest = 0;
};

} // namespace zivazivu
