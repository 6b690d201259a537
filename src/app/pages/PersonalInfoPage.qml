pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.BloodType
import Zivazivu.Features.Profile
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The routes "/profile" and "/personal-info": the account holder's own
// data with its completeness ring, the photo, and the account card. One
// column below 940 px, two from there.
Item {
    id: root

    readonly property bool wide: root.width >= 940

    function find(item: Item, name: string): Item {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function scrollTo(anchor: string): void {
        if (!layout.item)
            return;
        const card = root.find(layout.item, "anchor-" + anchor);
        if (!card)
            return;
        const top = card.mapToItem(layout.item, 0, 0).y;
        const target = top - flick.height * 0.12;
        scroll.to = Math.max(0, Math.min(target, flick.contentHeight - flick.height));
        scroll.restart();
    }

    function jumpTo(key: string): void {
        const anchor = info.anchorOf(key);
        if (anchor !== "")
            root.scrollTo(anchor);
    }

    Component.onCompleted: info.start()

    PersonalInfoPageState {
        id: info

        inView: root.visible
        onScrollRequested: anchor => root.scrollTo(anchor)
    }

    KitBusyIndicator {
        anchors.centerIn: parent
        visible: info.loading
        running: info.loading
    }

    Flickable {
        id: flick

        anchors.fill: parent
        visible: !info.loading
        contentHeight: layout.height + 120
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        NumberAnimation {
            id: scroll

            target: flick
            property: "contentY"
            duration: 420
            easing.type: Easing.OutCubic
        }

        Item {
            id: layout

            readonly property Item item: root.wide ? wideLayout : narrowLayout

            x: (flick.width - width) / 2
            y: 16
            width: root.wide ? Math.min(flick.width - 32, 1120) : Math.min(flick.width - 32, 720)
            height: layout.item.height

            Column {
                id: narrowLayout

                width: parent.width
                visible: !root.wide
                spacing: 12

                InfoHeaderCard {
                    width: parent.width
                    page: info
                    onRemoveAsked: removePhoto.open({})
                    onJump: key => root.jumpTo(key)
                }

                EntranceFade {
                    width: parent.width
                    height: identity.height
                    delay: 0

                    IdentityCard {
                        id: identity

                        width: parent.width
                        page: info
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: 76
                    delay: 50

                    BirthCard {
                        width: parent.width
                        height: 76
                        page: info
                        onActivated: root.pickDate()
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: gender.height
                    delay: 100

                    GenderCard {
                        id: gender

                        width: parent.width
                        page: info
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: 76
                    delay: 150

                    NationalityCard {
                        width: parent.width
                        height: 76
                        page: info
                        onActivated: root.pickNationality()
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: heightCard.height
                    delay: 200

                    HeightCard {
                        id: heightCard

                        width: parent.width
                        page: info
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: 76
                    delay: 225

                    BloodTypeCard {
                        width: parent.width
                        height: 76
                        page: info
                        onActivated: root.pickBloodType()
                    }
                }

                EntranceFade {
                    width: parent.width
                    height: account.height
                    delay: 250

                    AccountCard {
                        id: account

                        width: parent.width
                        page: info
                        onLogoutAsked: logoutDialog.open({})
                        onDeleteAsked: deleteDialog.open({})
                    }
                }
            }

            Row {
                id: wideLayout

                width: parent.width
                visible: root.wide
                spacing: 16

                Column {
                    width: 340
                spacing: 16

                    InfoHeaderCard {
                        width: parent.width
                        page: info
                        onRemoveAsked: removePhoto.open({})
                        onJump: key => root.jumpTo(key)
                    }

                    BloodTypeCard {
                        width: parent.width
                        height: 76
                        page: info
                        onActivated: root.pickBloodType()
                    }

                    AccountCard {
                        width: parent.width
                        page: info
                        onLogoutAsked: logoutDialog.open({})
                        onDeleteAsked: deleteDialog.open({})
                    }
                }

                Column {
                    width: parent.width - 340 - 16
                spacing: 16

                    IdentityCard {
                        width: parent.width
                        wide: true
                        page: info
                    }

                    Row {
                        width: parent.width
                    spacing: 16

                        BirthCard {
                            width: (parent.width - 16) / 2
                            height: 76
                            page: info
                            onActivated: root.pickDate()
                        }

                        NationalityCard {
                            width: (parent.width - 16) / 2
                            height: 76
                            page: info
                            onActivated: root.pickNationality()
                        }
                    }

                    GenderCard {
                        width: parent.width
                        page: info
                    }

                    HeightCard {
                        width: parent.width
                        page: info
                    }
                }
            }
        }
    }

    SavePill {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 32, 688)
        page: info
    }



    function pickDate(): void {
        datePicker.open({ "initial": info.pickerInitial, "last": info.pickerLast });
    }

    function pickNationality(): void {
        info.prepareNationalitySheet();
        nationalitySheet.open({});
    }

    function pickBloodType(): void {
        (bloodTypeSheet.made() as BloodTypeSheet).openWith(info.bloodType, true);
    }

    // The sheets and questions are made when first asked for.
    OnDemandPopup {
        id: datePicker

        parentItem: root
        popup: KitDatePicker {
            title: L10n.t.rsDataNasterii
            first: "1900-01-01"
            onChosen: date => info.chooseBirthDate(date.getFullYear(), date.getMonth() + 1, date.getDate())
        }
    }

    OnDemandPopup {
        id: nationalitySheet

        parentItem: root
        popup: NationalitySheet {
            sheetModel: info.nationalitySheet
            onChosen: value => info.chooseNationality(value ? String(value) : "")
        }
    }

    OnDemandPopup {
        id: bloodTypeSheet

        parentItem: root
        popup: BloodTypeSheet {
            onSaved: code => info.chooseBloodType(code)
        }
    }

    OnDemandPopup {
        id: removePhoto

        parentItem: root
        popup: KitConfirmDialog {
            title: L10n.t.pipScotiPozaDeProfil
            body: L10n.t.pipRamanInitialele
            confirmLabel: L10n.t.pipScoate
            onAccepted: info.removeAvatar()
        }
    }

    OnDemandPopup {
        id: logoutDialog

        parentItem: root
        popup: KitConfirmDialog {
            title: L10n.t.logout
            body: L10n.t.pipEstiSigurCaVreiSa
            confirmLabel: L10n.t.logout
            onAccepted: info.logout()
        }
    }

    OnDemandPopup {
        id: deleteDialog

        objectName: "deleteDialog"
        parentItem: root
        popup: KitConfirmDialog {
            title: L10n.t.pipDeleteAccountTitle
            body: L10n.t.pipDeleteAccountBody
            confirmLabel: L10n.t.pipDeleteAccount
            destructive: true
            busy: info.deleting
            onAccepted: info.deleteAccount()
        }
    }

    FocusFollower {
        flickable: flick
    }
}
