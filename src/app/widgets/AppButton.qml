import QtQuick
import QtQuick.Controls

// The application's text button: Qt's button takes Space; this one also
// takes Enter and Return, as every control of the application does.
Button {
    id: root

    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
}
