import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

GalleryPage {
    HealthColumns {
        width: parent.width

        leftItems: [
            HeroCard {
                title: "Pași azi"
                trailing: "actualizat 09:40"

                BigValue {
                    value: "8.412"
                    unit: "pași"
                    darkSurface: true
                    size: 30
                }
            },
            MCard {
                implicitHeight: 170

                ColumnLayout {
                    width: parent.width

                    CardTitle {
                        Layout.fillWidth: true
                        title: "Ultimele 7 zile"
                        trailing: "medie 7.900"
                    }
                    BarChart {
                        Layout.fillWidth: true
                        points: [{
                                "label": "lu",
                                "value": 6
                            }, {
                                "label": "ma",
                                "value": 7.5
                            }, {
                                "label": "mi",
                                "value": 5,
                                "highlight": true
                            }, {
                                "label": "jo",
                                "value": 8
                            }, {
                                "label": "vi",
                                "value": 4,
                                "highlight": true
                            }, {
                                "label": "sâ",
                                "value": 9
                            }, {
                                "label": "du",
                                "value": 7
                            }]
                        goal: 6
                        goalLabel: "6 h"
                    }
                }
            },
            PeriodSelector {
                period: HealthPeriod.Week
                todayLabel: "Azi"
                weekLabel: "7 zile"
                monthLabel: "30 de zile"
            }
        ]
        rightItems: [
            MCard {
                implicitHeight: 190

                ColumnLayout {
                    width: parent.width
                    spacing: 6

                    RowLayout {
                        Tag {
                            text: "Normal"
                            color: "#16A34A"
                        }
                        Tag {
                            text: "Crescut"
                            color: "#D97706"
                        }
                        SourceChip {
                            source: "galaxy_watch"
                        }
                        SourceChip {
                            source: "oura"
                        }
                    }
                    RowLine {
                        Layout.fillWidth: true
                        name: "Puls în repaus"
                        value: "62 bpm"
                    }
                    RowLine {
                        Layout.fillWidth: true
                        name: "Tensiune"
                        value: "118/76"
                        topDivider: true
                    }
                    StageLegend {
                        Layout.fillWidth: true
                        minutes: {
                            "deep": 80,
                            "light": 200,
                            "rem": 0
                        }
                        names: {
                            "deep": "profund",
                            "light": "ușor"
                        }
                    }
                    MacroLine {
                        Layout.fillWidth: true
                        protein: 42.4
                        carbs: 180.6
                        fat: 51
                        proteinLabel: "prot."
                        carbsLabel: "carb."
                        fatLabel: "grăs."
                    }
                }
            },
            EmptyCard {
                message: "Nicio măsurătoare în această perioadă."
            },
            ConnectBanner {
                title: "Conectează ceasul sau telefonul"
                body: "Datele din Apple Health sau Health Connect apar aici singure."
            }
        ]
    }
}
