// What the older diseases page shows: a disease's card, an attachment's
// look, and the page's own failure routine, which tells a slow network
// apart from a server that refused.
#pragma once

#include "models/disease_entry.h"
#include "models/uploaded_media.h"

#include <QString>
#include <QVariantMap>

#include <exception>

namespace zivazivu {

class LocaleFormat;

struct DiseaseFailure {
    QString notice;
};

// Sign-in required on a 401 (the HTTP client has it signed out), a network error on a time-out,
// a server error on any other failure of the HTTP client, `otherText` else.
DiseaseFailure diseaseFailure(std::exception_ptr failure, const QString& otherText);

// {key, id, name, details, external, created, attachment (first media id or -1)}
QVariantMap diseaseCard(const DiseaseEntry& entry, const LocaleFormat& format);
// {state: "image" with source, or "file" with mime}
QVariantMap attachmentLook(const UploadedMedia& media);

} // namespace zivazivu
