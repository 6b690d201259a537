/*
 * Collects form parts in one byte array, in the order they are added, and hands them out with the
 * closing delimiter and the matching content type.
 */
#include "services/multipart_form.h"

#include <QRandomGenerator>

namespace zivazivu {

// Drawn once per form, since each delimiter and the content type header must carry the same
// boundary.
MultipartForm::MultipartForm()
    : m_boundary("zivazivu-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)) {}

void MultipartForm::beginPart() {
    m_data += "--" + m_boundary + "\r\n";
}

void MultipartForm::addField(const QByteArray& name, const QString& value) {
    beginPart();
    m_data += "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
    m_data += value.toUtf8() + "\r\n";
}

void MultipartForm::addFile(const QByteArray& name, const QByteArray& bytes,
                            const QString& fileName, const QByteArray& contentType) {
    beginPart();
    m_data += "Content-Disposition: form-data; name=\"" + name +
              "\"; filename=" + quotedFileName(fileName) + "\r\n";
    m_data += "Content-Type: " + contentType + "\r\n\r\n";
    m_data += bytes + "\r\n";
}

RawBody MultipartForm::body() const {
    // The closing delimiter is added to a copy, so m_data stays open for more parts.
    return {m_data + "--" + m_boundary + "--\r\n", "multipart/form-data; boundary=" + m_boundary};
}

QByteArray quotedFileName(const QString& fileName) {
    QByteArray quoted = "\"";
    // For example, a"b.png becomes "a\"b.png". Working byte by byte is sound, because in UTF-8 the
    // bytes of a non-ASCII character never equal an ASCII one.
    for (const char c : fileName.toUtf8()) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace zivazivu
