// The app server's stored photos and files: "/media/upload" takes a
// multipart form, "/media/{id}" answers the record, whose "url" serves the
// bytes on loopback. The assistant reads attachments from here. Given a
// folder, what clients upload is kept there and in the store between runs;
// the demo's own photos are made anew at each start.
#pragma once

#include "standin/frame.h"
#include "standin/json_store.h"

#include <boost/json.hpp>

#include <QByteArray>
#include <QHash>

#include <optional>

namespace zivazivu::standin {

struct StoredMedia {
    boost::json::object record;
    QString fileName;
    QByteArray bytes;
    QString owner; // the uploader's e-mail: only that account reads the record
};

class MediaLibrary {
public:
    MediaLibrary(JsonStore& store, Frame& app, QString folder = {});

    void addRoutes(Router& router);
    // Takes back the uploads kept by an earlier run whose bytes are still in
    // the folder, at the app server's address now. Needs it listening.
    void restore();
    const StoredMedia* find(qint64 id) const;
    // The address a profile shows for its photo `mediaId`, which `owner`
    // uploaded; null for none. Throws HttpError 422 for a photo that is
    // not the owner's.
    boost::json::value avatarUrl(const boost::json::value& mediaId, const QString& owner) const;
    // Stores a file as an upload of `owner` would; its record. Needs the
    // app server listening, for the address of the bytes.
    const boost::json::object& keep(QByteArray bytes, const QString& fileName,
                                    const QByteArray& mime, const QString& owner,
                                    std::optional<QString> purpose = {});

private:
    QString contentUrl(qint64 id) const;
    // Writes an upload's bytes to the folder and its record to the store.
    void persist(qint64 id);

    JsonStore& m_store;
    Frame& m_app;
    QString m_folder;
    QHash<qint64, StoredMedia> m_media;
};

struct FormPart {
    QByteArray name;
    std::optional<QString> fileName;
    QByteArray contentType;
    QByteArray data;
};

// The parts of a multipart/form-data body; empty when it is none.
std::vector<FormPart> formParts(const http::Request& request);

} // namespace zivazivu::standin
