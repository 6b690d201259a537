// Width rules of the shared layouts.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Folder cards: 3 columns from 900 px, 2 from 560, else 1; 16 px apart.
int folderGridColumns(double width);
double folderCardWidth(double width);

// The health screens put their two lists side by side from 900 px.
bool healthColumnsSideBySide(double width);

class LayoutRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int folderColumns(double width) { return folderGridColumns(width); }
    Q_INVOKABLE static double folderWidth(double width) { return folderCardWidth(width); }
    Q_INVOKABLE static bool healthSideBySide(double width) {
        return healthColumnsSideBySide(width);
    }
};

} // namespace zivazivu
