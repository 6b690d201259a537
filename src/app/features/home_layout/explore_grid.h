// The twelve tiles at the foot of the server-driven home, one per area,
// and the grid's column count for its width.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

struct ExploreTile {
    const char* picture;
    // The route a tap opens, or the hosted page ("immunizations",
    // "allergies") a tap pushes.
    const char* route;
    // The pending add request the add button leaves, or none: the add
    // button then opens the area like a tap.
    const char* request;
    bool hosted = false;
};

inline constexpr ExploreTile kExploreTiles[] = {
    {"medicamente", "/medications", "/medications"},
    {"medici", "/care-team", "/care-team"},
    {"greutate", "/bmi", nullptr},
    {"mindfulness", "/mindfulness", "/mindfulness"},
    {"sistem_imunitar", "/immunity", nullptr},
    {"istoric_medical", "/medical-history", "/medical-history"},
    {"documente", "/documents", "/documents"},
    {"rapoarte", "/reports", "/reports"},
    {"somn", "/sleep", "/sleep"},
    {"activitate", "/activity", "/activity"},
    {"vaccinuri", "immunizations", "immunizations", true},
    {"alergii", "allergies", "allergies", true},
};

// The width over 180, rounded down, within 2..6.
int exploreColumns(double width);

// {picture, title, subtitle, route, request ("" for none), hosted,
// hostedTitle} in the current language.
QVariantList exploreTiles();

class HomeExplore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantList tiles() { return exploreTiles(); }
    Q_INVOKABLE static int columns(double width) { return exploreColumns(width); }
};

} // namespace zivazivu
