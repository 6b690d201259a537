// The older list of the active person's diseases: loaded, added with one
// attached file, and deleted; the attachments' records are looked up once
// each and kept while the page lives.
#pragma once

#include "integrations/picked_payload.h"
#include "models/disease_entry.h"
#include "models/uploaded_media.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class DiseasesPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // True from the start to the end of the first load.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    // [{key, id, name, details, external, created, attachment}]
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    // Media id (as text) to {state: "image" with source, "file" with mime,
    // "none"}; an id not in it is being looked up.
    Q_PROPERTY(QVariantMap attachments READ attachments NOTIFY attachmentsChanged)
    // The file the open dialog holds: {name, image}; empty without one.
    Q_PROPERTY(QVariantMap draft READ draft NOTIFY draftChanged)
public:
    // Larger files are refused unread.
    static constexpr qint64 kMaxAttachmentBytes = 10 * 1024 * 1024;

    explicit DiseasesPageState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();
    // A card asks for its attachment when it is built; a failed lookup is
    // tried again then, never twice at once.
    Q_INVOKABLE void resolve(qint64 mediaId);
    Q_INVOKABLE void pickAttachment();
    Q_INVOKABLE void dropAttachment();
    // {name, severity, status, notes, onset ("yyyy-MM-dd" or empty)} with the
    // draft attachment; a blank name adds nothing.
    Q_INVOKABLE void add(const QVariantMap& values);
    Q_INVOKABLE void remove(qint64 id);

    bool loading() const { return m_loading; }
    bool adding() const { return m_adding; }
    QVariantList items() const;
    QVariantMap attachments() const { return m_looks; }
    QVariantMap draft() const;

Q_SIGNALS:
    void changed();
    void attachmentsChanged();
    void draftChanged();

private:
    QCoro::Task<void> fetch(bool first);
    QCoro::Task<void> lookUp(qint64 mediaId);
    QCoro::Task<void> pick();
    QCoro::Task<void> create(QVariantMap values, std::optional<PickedPayload> attachment);
    QCoro::Task<void> drop(qint64 id);
    void report(std::exception_ptr failure, const QString& otherText);
    void remember(const UploadedMedia& media);

    std::vector<DiseaseEntry> m_items;
    QHash<qint64, UploadedMedia> m_media;
    QVariantMap m_looks;
    QSet<qint64> m_lookingUp;
    std::optional<PickedPayload> m_draft;
    bool m_loading = true;
    bool m_adding = false;
};

} // namespace zivazivu
