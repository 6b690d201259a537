// The symptom page: the form of a new note (name, intensity, details, up to
// three photos, conditions), its save with photos uploaded one by one and
// remembered across a failed try, and the history of earlier notes with
// their statistics, deletes and corrections.
#pragma once

#include "integrations/picked_payload.h"
#include "models/symptom_entry.h"
#include "services/symptoms_api.h"
#include "widgets/keyed_list_model.h"

#include <QObject>
#include <QSet>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

struct UploadedMedia;

class SymptomsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY formChanged)
    // A whole number from 1 to 10, or undefined.
    Q_PROPERTY(QVariant intensity READ intensity WRITE setIntensity NOTIFY formChanged)
    Q_PROPERTY(QVariantList conditionIds READ conditionIds WRITE setConditionIds NOTIFY formChanged)
    // [{key, source, name}] in the order added, keyed by their payload.
    Q_PROPERTY(zivazivu::KeyedListModel* photos READ photoRows CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    // Zero-based position of the photo going up; -1 when none is.
    Q_PROPERTY(int uploadingIndex READ uploadingIndex NOTIFY formChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY formChanged)

    Q_PROPERTY(History historyState READ historyState NOTIFY historyChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY historyChanged)
    // Card views (symptomCardView) with `expanded`, keyed "symptom-" + id.
    Q_PROPERTY(zivazivu::KeyedListModel* history READ history CONSTANT)
    // symptomStatsView of the history; empty while it loads.
    Q_PROPERTY(QVariantMap stats READ stats NOTIFY historyChanged)
public:
    enum class History { Loading, Failed, Empty, Ready };
    Q_ENUM(History)

    static constexpr int kMaxPhotos = 3;

    struct Services {
        std::function<QCoro::Task<std::vector<SymptomEntry>>()> list;
        std::function<QCoro::Task<SymptomEntry>(SymptomInput)> create;
        std::function<QCoro::Task<UploadedMedia>(PickedPayload)> upload;
        std::function<QCoro::Task<void>(qint64)> remove;
        std::function<QCoro::Task<std::optional<PickedPayload>>()> pick;
        // Tells the rest of the application: the refresh signal and the streak.
        std::function<void(const SymptomEntry&)> announce;
    };

    explicit SymptomsPageState(QObject* parent = nullptr);
    ~SymptomsPageState() override;

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString note() const { return m_note; }
    void setNote(const QString& note);
    QVariant intensity() const;
    void setIntensity(const QVariant& intensity);
    QVariantList conditionIds() const;
    void setConditionIds(const QVariantList& ids);
    QVariantList photos() const { return m_photoRows.views(); }
    KeyedListModel* photoRows() { return &m_photoRows; }
    bool canSave() const { return !m_name.trimmed().isEmpty() && !m_saving; }
    bool saving() const { return m_saving; }
    int uploadingIndex() const { return m_uploadingIndex; }
    QString saveError() const { return m_saveError; }

    History historyState() const;
    QString loadError() const { return m_loadError; }
    KeyedListModel* history() { return &m_historyRows; }
    // Empty while the history loads; {failed: true} when it did not load.
    QVariantMap stats() const;

    Q_INVOKABLE void load();
    Q_INVOKABLE void save();
    Q_INVOKABLE void addPhoto();
    // Picked images, up to the limit; other files are left out.
    void addPhotos(const QList<PickedPayload>& picked);
    // The route's arguments: when they are a list of picked files, its images
    // become the new note's photos; anything else is ignored.
    Q_INVOKABLE void takeArguments(const QVariant& arguments);
    Q_INVOKABLE void removePhoto(int index);
    Q_INVOKABLE void toggle(qint64 id);
    // After the user confirmed; `deleted` or a notice follows.
    Q_INVOKABLE void remove(qint64 id);
    // The note as a SymptomEntry, for the correction sheet and the viewer.
    Q_INVOKABLE QVariant noteAt(qint64 id) const;
    // A note as the server has it after a correction.
    Q_INVOKABLE void replaceNote(const QVariant& entry);

    // Test seam.
    void setServices(Services services) { m_services = std::move(services); }

Q_SIGNALS:
    void formChanged();
    void historyChanged();
    // The note was saved: the page goes home.
    void saved();
    void deleted(qint64 id);
    void deleteFailed(qint64 id);

private:
    struct PendingPhoto {
        PickedPayload payload;
        QString key; // of PendingPhotoImages
        std::optional<qint64> mediaId;
        quint64 serial = 0;
    };

    QCoro::Task<void> runLoad(quint64 generation);
    QCoro::Task<void> runSave();
    QCoro::Task<void> runPick();
    QCoro::Task<void> runRemove(qint64 id);
    void resetForm();
    void dropPhotos();
    void showPhotos();
    void showHistory();

    QString m_name;
    QString m_note;
    std::optional<int> m_intensity;
    QList<qint64> m_conditionIds;
    std::vector<PendingPhoto> m_photos;
    quint64 m_photoSerial = 0;
    bool m_saving = false;
    int m_uploadingIndex = -1;
    QString m_saveError;

    std::optional<std::vector<SymptomEntry>> m_history;
    QString m_loadError;
    QSet<qint64> m_expanded;
    quint64 m_loadGeneration = 0;
    bool m_loading = false;
    // What changed while the latest load runs, kept over its answer.
    std::vector<SymptomEntry> m_savedDuringLoad;
    QSet<qint64> m_deletedDuringLoad;
    Services m_services;
    KeyedListModel m_photoRows{this};
    KeyedListModel m_historyRows{this};
};

} // namespace zivazivu
