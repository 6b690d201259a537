import QtQuick

// A picture of the login story that drifts on a slow ellipse and rocks a
// little, out of step with the others by its phase.
Image {
    id: root

    // The orbit's progress, 0 to 1, shared by the pictures of one panel.
    property real clock: 0
    property real size: 100
    property real phase: 0
    property real amplitude: 8
    // Radians, as the drift's rocking.
    property real baseRotation: 0

    readonly property real angle: (root.clock + root.phase) * 2 * Math.PI

    width: root.size
    height: root.size
    sourceSize.width: root.size
    sourceSize.height: root.size
    fillMode: Image.PreserveAspectFit
    rotation: (root.baseRotation + Math.sin(root.angle) * 0.02) * 180 / Math.PI
    transform: Translate {
        x: Math.cos(root.angle) * root.amplitude * 0.35
        y: Math.sin(root.angle) * root.amplitude
    }
}
