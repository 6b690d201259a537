// The home's header card: the greeting for the hour with the first name,
// today's date in words, and the slowly drifting coloured blobs behind.
#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>
#include <optional>

namespace zivazivu {

class AppLocalizations;
class HeroBlobPicture;

// Morning until 11:59, afternoon until 17:59, evening after; ", " and the
// trimmed name when there is one.
QString heroGreeting(const AppLocalizations& t, int hour, const std::optional<QString>& firstName);

struct HeroBlob {
    QPointF centre;
    double radius = 0;
    double opacity = 0; // at the centre, fading to nothing at the edge
};

// The three blobs (blue, violet, cyan) at animation value t of 0 to 1.
std::array<HeroBlob, 3> heroBlobs(double t, double width, double height, double intensity);

// The texts of the card, read once when the card is built.
class HomeHeroTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)

public:
    explicit HomeHeroTexts(QObject* parent = nullptr);

    QString firstName() const { return m_firstName; }
    void setFirstName(const QString& name);
    QString greeting() const;
    QString dateLine() const;

Q_SIGNALS:
    void changed();

private:
    QString m_firstName;
};

// The three blobs, each a picture of its own painted once for its size and
// moved as t changes: a step of the drift repaints nothing.
class HeroBlobsPainter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double t MEMBER m_t NOTIFY changed)
    Q_PROPERTY(double intensity MEMBER m_intensity NOTIFY changed)
    Q_PROPERTY(QColor blue MEMBER m_blue NOTIFY changed)
    Q_PROPERTY(QColor violet MEMBER m_violet NOTIFY changed)
    Q_PROPERTY(QColor cyan MEMBER m_cyan NOTIFY changed)

public:
    explicit HeroBlobsPainter(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void place();

    double m_t = 0;
    double m_intensity = 1;
    QColor m_blue{0x25, 0x63, 0xEB};
    QColor m_violet{0x7C, 0x3A, 0xED};
    QColor m_cyan{0x06, 0xB6, 0xD4};
    std::array<HeroBlobPicture*, 3> m_pictures{};
};

} // namespace zivazivu
