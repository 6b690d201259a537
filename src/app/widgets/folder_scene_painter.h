// The painted scene of a folder card: a dark folder with two sheets of paper
// over a violet background with glows and thin waves. The same in both
// themes.
#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

class QPainter;

namespace zivazivu {

void paintFolderScene(QPainter& painter, double width, double height);

// The folder's design box (200 × 140 units) scaled and placed in the scene.
struct FolderPlacement {
    double scale;
    double left;
    double top;
};
FolderPlacement folderPlacement(double width, double height);

class FolderScenePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FolderScenePainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};

} // namespace zivazivu
