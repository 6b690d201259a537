import QtQuick
import Zivazivu.L10n
import Zivazivu.Widgets

// The nationality picker: the server's countries with a search and a
// not-specified row. `chosen` carries a code, or an empty text for "not
// specified"; a sheet closed otherwise reports nothing.
SearchSheet {
    title: L10n.t.nsNationalitate
    hint: L10n.t.obSearchCountry
}
