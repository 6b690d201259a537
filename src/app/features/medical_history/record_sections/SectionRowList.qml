pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory

// The rows of a record section, each with its badge in front and its tag,
// text or intensity bar at the end.
Column {
    id: column

    property SectionRowsModel rows: null

    Repeater {
        model: column.rows

        delegate: RecordRow {
            id: row

            required property string heading
            required property string detailText
            required property string tagText
            required property string endText
            required property int leadingKind
            required property bool dotActive
            required property date when
            required property bool isPast
            required property bool isMuted
            required property bool isLast
            required property var amount

            width: column.width
            title: row.heading
            subtitle: row.detailText
            muted: row.isMuted
            last: row.isLast
            leadingItem: row.leadingKind === 1 ? row.dot : row.leadingKind === 2 ? row.dateBox : null
            trailingItem: row.tagText.length > 0 ? row.tag : row.endText.length > 0 ? row.end : row.amount !== undefined ? row.severity : null

            property Item dot: SectionDot {
                active: row.dotActive
            }
            property Item dateBox: SectionDateBox {
                when: row.when
                past: row.isPast
            }
            property Item tag: RecordTag {
                text: row.tagText
            }
            property Item end: RecordText {
                role: RecordText.Secondary
                text: row.endText
            }
            property Item severity: SeverityBar {
                value: row.amount ?? 0
            }
        }
    }
}
