import QtQuick
import QtQuick.Controls

// One chip of a single choice: selected when its key is the host's value
// of `field`; choosing it sets that value.
Button {
    id: root

    property var modelData: ({ "key": "", "label": "", "host": null, "field": "" })

    objectName: (root.modelData.prefix ?? "chip-") + root.modelData.key
    checkable: true
    checked: root.modelData.host ? root.modelData.host[root.modelData.field] === root.modelData.key : false
    text: root.modelData.label
    onClicked: {
        if (root.modelData.host)
            root.modelData.host[root.modelData.field] = root.modelData.key;
    }
}
