// The address an Image is given once its picture is known to exist. A photo
// that cannot be fetched or decoded, or a PDF whose first page cannot be
// drawn, is an expected outcome that the view shows as its placeholder, not
// an Image error to warn of. Each image provider whose failures are expected
// tells how its pictures are known (from the caches that then serve the
// Image's own request); any other source is given to the Image as it is.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class KnownPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The picture wanted: an image provider's source, a resource or none.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // The source for the Image; empty while the picture is asked for and
    // when there is none.
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    // Known to have no picture.
    Q_PROPERTY(bool missing READ missing NOTIFY shownChanged)
public:
    // Whether the picture of an id of the provider can be drawn; never throws.
    using Check = std::function<QCoro::Task<bool>(QString id)>;
    // Registered once per provider, with the provider itself.
    static void know(const QString& provider, Check check);

    explicit KnownPicture(QObject* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);
    QString shown() const { return m_shown; }
    bool missing() const { return m_missing; }

Q_SIGNALS:
    void sourceChanged();
    void shownChanged();

private:
    QCoro::Task<void> ask(Check check, QString source, QString id, quint64 generation);
    void settle(QString shown, bool missing);

    QString m_source;
    QString m_shown;
    bool m_missing = false;
    quint64 m_generation = 0;
};

} // namespace zivazivu
