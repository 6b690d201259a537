// The weigh-in page of "/bmi": the active person's weigh-ins, the day and
// the weight under the ruler, the height behind the body-mass index, and the
// save. Views read the derived texts; the growth bands and the recent list
// are models of their own.
#pragma once

#include "features/weighin/weigh_in_models.h"
#include "features/weighin/weight_units.h"
#include "models/bmi_entry.h"
#include "services/settings_api.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

class WeighInPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    // The weigh-ins could not be read: which day a save would update is
    // unknown.
    Q_PROPERTY(bool historyFailed READ historyFailed NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(bool child READ child NOTIFY changed)
    Q_PROPERTY(bool primary READ primary NOTIFY changed)
    Q_PROPERTY(QString unitText READ unitText NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    Q_PROPERTY(double rulerFrom READ rulerFrom NOTIFY changed)
    Q_PROPERTY(double rulerTo READ rulerTo NOTIFY changed)
    // The date picker's bounds and start, "yyyy-MM-dd": from 1 January 2020
    // to today, on the selected day (the first day for an earlier one).
    Q_PROPERTY(QString firstDayText READ firstDayText CONSTANT)
    Q_PROPERTY(QString todayText READ todayText NOTIFY changed)
    Q_PROPERTY(QString pickerDayText READ pickerDayText NOTIFY changed)
    Q_PROPERTY(bool onToday READ onToday NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText NOTIFY changed)
    // 0 the hint, 1 up, 2 down, 3 the same.
    Q_PROPERTY(int changeKind READ changeKind NOTIFY changed)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed)
    Q_PROPERTY(QString saveText READ saveText NOTIFY changed)
    Q_PROPERTY(bool hasBmi READ hasBmi NOTIFY changed)
    Q_PROPERTY(QString bmiText READ bmiText NOTIFY changed)
    Q_PROPERTY(QString bmiBand READ bmiBand NOTIFY changed)
    // In place of the index while there is none: what it waits for, or for
    // a child with a height, where it is shown instead.
    Q_PROPERTY(QString bmiHint READ bmiHint NOTIFY changed)
    Q_PROPERTY(QColor bmiColor READ bmiColor NOTIFY changed)
    Q_PROPERTY(double bmiPlace READ bmiPlace NOTIFY changed)
    // Each band's part of the scale's width.
    Q_PROPERTY(QVariantList bmiSegments READ bmiSegments CONSTANT)
    Q_PROPERTY(QVariantList bmiColors READ bmiColors CONSTANT)
    Q_PROPERTY(bool hasHeight READ hasHeight NOTIFY changed)
    Q_PROPERTY(QString heightText READ heightText NOTIFY changed)
    Q_PROPERTY(QString heightField READ heightField NOTIFY changed)
    // "cm" in every language.
    Q_PROPERTY(QString heightUnitText READ heightUnitText CONSTANT)
    Q_PROPERTY(QString heightTitle READ heightTitle NOTIFY changed)
    Q_PROPERTY(QString lastWeighInText READ lastWeighInText NOTIFY changed)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY changed)
    Q_PROPERTY(QList<double> trendPoints READ trendPoints NOTIFY changed)
    // 0 no change, 1 up, 2 down.
    Q_PROPERTY(int trendTone READ trendTone NOTIFY changed)
    Q_PROPERTY(QString trendChangeText READ trendChangeText NOTIFY changed)
    Q_PROPERTY(QString trendMinText READ trendMinText NOTIFY changed)
    Q_PROPERTY(QString trendMaxText READ trendMaxText NOTIFY changed)
    Q_PROPERTY(QString trendCountText READ trendCountText NOTIFY changed)
    Q_PROPERTY(zivazivu::GrowthBandsModel* bands READ bands CONSTANT)
    Q_PROPERTY(zivazivu::RecentWeighInsModel* recent READ recent CONSTANT)
public:
    struct Services {
        // None when the settings could not be read from the server.
        std::function<QCoro::Task<std::optional<UserSettings>>()> readSettings;
        std::function<QCoro::Task<std::vector<BmiEntry>>()> list;
        std::function<QCoro::Task<BmiEntry>(BmiEntry, QDateTime)> create;
        std::function<QCoro::Task<void>(qint64)> remove;
        std::function<QCoro::Task<UserSettings>(UserSettings)> saveSettings;
        // After a saved weigh-in, with its weight ("72,4") and unit.
        std::function<void(const QString&, const QString&)> saved;
        // A save failed, with what to tell the user.
        std::function<void(const QString&)> failed;
    };
    static constexpr std::chrono::seconds kLoadLimit{8};

    explicit WeighInPageState(QObject* parent = nullptr);
    WeighInPageState(Services services, QObject* parent = nullptr);
    ~WeighInPageState() override;

    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }
    bool historyFailed() const { return m_historyFailed; }
    bool saving() const { return m_saving; }
    bool saved() const { return m_saved; }
    bool child() const;
    bool primary() const;
    QString unitText() const { return unitSuffix(m_unit); }
    double value() const { return m_value; }
    QString valueText() const { return formatWeight(m_value); }
    double rulerFrom() const;
    double rulerTo() const;
    QDate day() const { return m_day; }
    QDate firstDay() const { return QDate(2020, 1, 1); }
    QDate today() const;
    bool onToday() const { return m_day >= today(); }
    QString firstDayText() const { return firstDay().toString(Qt::ISODate); }
    QString todayText() const { return today().toString(Qt::ISODate); }
    QString pickerDayText() const;
    QString dayText() const;
    int changeKind() const;
    QString changeText() const;
    QString saveText() const;
    bool hasBmi() const { return !child() && bmi().has_value(); }
    QString bmiText() const;
    QString bmiBand() const;
    QString bmiHint() const;
    QColor bmiColor() const;
    double bmiPlace() const;
    QVariantList bmiSegments() const;
    QVariantList bmiColors() const;
    bool hasHeight() const { return m_height.has_value(); }
    QString heightText() const;
    QString heightField() const;
    static QString heightUnitText() { return QStringLiteral("cm"); }
    QString heightTitle() const;
    QString lastWeighInText() const;
    int entryCount() const { return static_cast<int>(m_entries.size()); }
    QList<double> trendPoints() const;
    int trendTone() const;
    QString trendChangeText() const;
    QString trendMinText() const;
    QString trendMaxText() const;
    QString trendCountText() const;
    GrowthBandsModel* bands() { return &m_bands; }
    RecentWeighInsModel* recent() { return &m_recent; }

    const std::vector<BmiEntry>& entries() const { return m_entries; }
    std::optional<double> height() const { return m_height; }
    const UserSettings& settings() const { return m_settings; }
    // Not rounded.
    std::optional<double> bmi() const;

    // The page is shown: the first call loads.
    Q_INVOKABLE void start();
    Q_INVOKABLE void rulerChanged(double value);
    Q_INVOKABLE void previousDay();
    Q_INVOKABLE void nextDay();
    Q_INVOKABLE void pickDay(int year, int month, int day);
    Q_INVOKABLE void save();
    // The height dialog's Save with its text; what it refuses changes nothing.
    Q_INVOKABLE void setHeightText(const QString& text);
    Q_INVOKABLE void retry();

    QCoro::Task<void> load();
    QCoro::Task<void> saveNow();
    QCoro::Task<void> changeHeight(double height);

Q_SIGNALS:
    void changed();

private:
    void followSettings(const UserSettings& settings);
    void setDay(QDate day);
    void applyStartingValue();
    void refreshViews();

    Services m_services;
    WeightUnit m_unit = WeightUnit::kg;
    UserSettings m_settings;
    // Whether m_settings came from the server, so they may be written back.
    bool m_settingsRead = false;
    std::vector<BmiEntry> m_entries;
    QDate m_day;
    double m_value = 70;
    std::optional<double> m_height;
    bool m_started = false;
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_historyFailed = false;
    bool m_saving = false;
    bool m_saved = false;
    GrowthBandsModel m_bands;
    RecentWeighInsModel m_recent;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zivazivu
