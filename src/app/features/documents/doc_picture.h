// The address a document file's Image is given, once the picture is known to
// exist: a PDF whose first page cannot be drawn, or a photo at an address the
// launcher refuses, is an expected outcome that the view shows as its
// placeholder, not an Image error to warn of. The first page is asked of the
// shared cache, which then serves the Image's own request from memory.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class DocPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A file's thumbnail source: its first page, a stored photo or any other.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // The source for the Image; empty while the first page is asked for and
    // when there is no picture.
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    // Known to have no picture.
    Q_PROPERTY(bool missing READ missing NOTIFY shownChanged)
public:
    explicit DocPicture(QObject* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);
    QString shown() const { return m_shown; }
    bool missing() const { return m_missing; }

Q_SIGNALS:
    void sourceChanged();
    void shownChanged();

private:
    QCoro::Task<void> ask(QString source, quint64 generation);
    void settle(QString shown, bool missing);

    QString m_source;
    QString m_shown;
    bool m_missing = false;
    quint64 m_generation = 0;
};

} // namespace zivazivu
