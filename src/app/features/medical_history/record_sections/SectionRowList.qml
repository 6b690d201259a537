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
            leading: row.leadingKind === 1 ? dot : row.leadingKind === 2 ? dateBox : null
            trailing: row.tagText.length > 0 ? tag : row.endText.length > 0 ? endText : row.amount !== undefined ? severity : null

            Component {
                id: dot

                SectionDot {
                    active: row.dotActive
                }
            }

            Component {
                id: dateBox

                SectionDateBox {
                    when: row.when
                    past: row.isPast
                }
            }

            Component {
                id: tag

                RecordTag {
                    text: row.tagText
                }
            }

            Component {
                id: endText

                RecordText {
                    role: RecordText.Secondary
                    text: row.endText
                }
            }

            Component {
                id: severity

                SeverityBar {
                    value: row.amount
                }
            }
        }
    }
}
