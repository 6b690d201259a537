// The app server's stored photos and files: "/media/upload" takes a
// multipart form, "/media/{id}" answers the record, whose "url" serves the
// bytes on loopback. The assistant reads attachments from here.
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
    MediaLibrary(JsonStore& store, Frame& app);

    void addRoutes(Router& router);
    const StoredMedia* find(qint64 id) const;
    // Stores a file as an upload of `owner` would; its record. Needs the
    // app server listening, for the address of the bytes.
    const boost::json::object& keep(QByteArray bytes, const QString& fileName,
                                    const QByteArray& mime, const QString& owner,
                                    std::optional<QString> purpose = {});

private:
    JsonStore& m_store;
    Frame& m_app;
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
