// One file the user picked, held in memory: its bytes, a never-empty name
// and the MIME type its extension gives.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace zivazivu {

struct PickedPayload {
    QByteArray bytes;
    QString name;
    QString mimeType;

    bool isImage() const { return mimeType.toLower().startsWith(u"image/"); }
    friend bool operator==(const PickedPayload&, const PickedPayload&) = default;
};

} // namespace zivazivu

// A route's arguments carry picked files as QVariants.
Q_DECLARE_METATYPE(zivazivu::PickedPayload)
