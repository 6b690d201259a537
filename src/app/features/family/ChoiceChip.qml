import QtQuick
import QtQuick.Controls

// One chip of a single choice: selected when its key is the host's value
// of `field`; choosing it sets that value.
Button {
    id: root

    property var entry: ({ "key": "", "label": "", "host": null, "field": "" })

    objectName: (root.entry.prefix ?? "chip-") + root.entry.key
    checkable: true
    checked: root.entry.host ? root.entry.host[root.entry.field] === root.entry.key : false
    text: root.entry.label
    onClicked: {
        if (root.entry.host)
            root.entry.host[root.entry.field] = root.entry.key;
    }
}
