// A multipart/form-data body built in memory, sent as raw bytes.
#pragma once

#include "core/network/http_request.h"

#include <QByteArray>
#include <QString>

namespace zivazivu {

class MultipartForm {
public:
    MultipartForm();

    void addField(const QByteArray& name, const QString& value);
    // The file name is quoted with '"' and '\' escaped and CR and LF dropped,
    // so that a name cannot end the header or add one.
    void addFile(const QByteArray& name, const QByteArray& bytes, const QString& fileName,
                 const QByteArray& contentType);

    RawBody body() const;

private:
    void beginPart();

    QByteArray m_boundary;
    QByteArray m_data;
};

// A file name as a quoted-string of a Content-Disposition header.
QByteArray quotedFileName(const QString& fileName);

} // namespace zivazivu
