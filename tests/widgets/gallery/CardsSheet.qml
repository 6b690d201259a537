import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

GalleryPage {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        SectionBanner {
            Layout.fillWidth: true
            kind: SectionKind.Sleep
            compact: true
            title: "Somn"
            description: "Nopțile, fazele somnului și odihna în timp"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            MCard {
                Layout.preferredWidth: 300
                Layout.preferredHeight: 150

                ColumnLayout {
                    width: parent.width
                    spacing: 10

                    MSectionHeader {
                        Layout.fillWidth: true
                        title: "Analize"
                        actionLabel: "Vezi tot"
                    }
                    MProgressBar {
                        Layout.fillWidth: true
                        value: 0.62
                    }
                    MProgressBar {
                        Layout.fillWidth: true
                        value: 1.4
                        color: "#16A34A"
                    }
                    Sparkline {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 40
                        values: [3, 5, 4, 8, 6, 9, 7]
                        color: MTokens.accent
                        strokeWidth: 2.2
                    }
                }
            }

            ColumnLayout {
                spacing: 10

                MSkeleton {
                    Layout.preferredWidth: 220
                    height: 20
                }
                MSkeleton {
                    Layout.preferredWidth: 160
                    height: 20
                    radius: 10
                }
                RowLayout {
                    spacing: 10

                    MIconBadge {
                        icon: Glyphs.folder
                        size: 44
                    }
                    Rectangle {
                        width: 56
                        height: 56
                        radius: 14
                        color: MTokens.inverseFill

                        MIconBadge {
                            anchors.centerIn: parent
                            icon: Glyphs.watch
                            color: MTokens.onInverse
                            size: 40
                            darkSurface: true
                        }
                    }
                    CircleBackButton {
                        colors: ["#16A34A"]
                    }
                    CircleBackButton {}
                }
            }

            ColumnLayout {
                spacing: 10

                RowLayout {
                    spacing: 10

                    MAvatar {
                        name: "Ana Popescu"
                        size: 56
                    }
                    MAvatar {
                        name: "Ștefan Ănescu"
                        size: 44
                        colors: ["#F97316", "#E11D48"]
                    }
                    MAvatar {
                        name: "---"
                        size: 32
                        colors: ["#64748B"]
                    }
                    MAvatar {
                        name: "Ioana Popescu"
                        size: 56
                        photoUrl: root.photo
                    }
                }

                QrView {
                    text: "zivazivu:person:AB12CD34"
                    size: 120
                    color: "#0F172A"
                }
            }
        }

        EdgeFadeScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            Row {
                spacing: 8

                Repeater {
                    model: 16

                    delegate: KitPill {
                        required property int index

                        label: "Filtru " + (index + 1)
                    }
                }
            }
        }
    }
}
