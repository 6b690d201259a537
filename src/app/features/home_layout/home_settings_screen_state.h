// The home settings: the goals the server arranges the home around and,
// per configurable card, Automatic, Always or Never. Each change is saved
// at once, one at a time, and the screen then shows what the server stored.
#pragma once

#include "services/home_api.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class HomeSettingsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // The card id of a running save, "goals", or empty when none runs.
    Q_PROPERTY(QString busy READ busy NOTIFY changed)
    // {id, label, icon, on} per goal shown, in display order.
    Q_PROPERTY(QVariantList goals READ goals NOTIFY changed)
    // {id, label, hint, fixed, choice ("auto", "show", "hide"), choiceLabel}
    // per configurable card, in the server's order.
    Q_PROPERTY(QVariantList widgets READ widgets NOTIFY changed)
    // {value, label} of the choice menu, in menu order.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)

public:
    struct Dependencies {
        std::function<QCoro::Task<HomePreferences>()> read;
        std::function<QCoro::Task<HomePreferences>(std::optional<QStringList>,
                                                   std::optional<std::vector<HomeWidgetChange>>)>
            save;
        // Whether the account's primary person may have a pregnancy.
        std::function<bool()> pregnancyRelevant;
    };
    static Dependencies defaultDependencies();

    explicit HomeSettingsScreenState(QObject* parent = nullptr);
    HomeSettingsScreenState(Dependencies dependencies, QObject* parent = nullptr);

    bool loaded() const { return m_preferences.has_value(); }
    bool failed() const { return m_failed; }
    bool refreshing() const { return m_refreshing; }
    QString busy() const { return m_busy.value_or(QString()); }
    QVariantList goals() const;
    QVariantList widgets() const;
    QVariantList choices() const;
    const std::optional<HomePreferences>& preferences() const { return m_preferences; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void setGoal(const QString& id, bool on);
    // `menuValue` is "auto", "show" or "hide".
    Q_INVOKABLE void choose(const QString& cardId, const QString& menuValue);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> read();
    QCoro::Task<void> save(std::optional<QStringList> goals,
                           std::optional<std::vector<HomeWidgetChange>> widgets, QString busyId);

    Dependencies m_dependencies;
    std::optional<HomePreferences> m_preferences;
    bool m_failed = false;
    bool m_refreshing = false;
    std::optional<QString> m_busy;
    // Counts the saves started, so that a read begun before the latest save
    // cannot put back what that save changed.
    quint64 m_saves = 0;
};

} // namespace zivazivu
