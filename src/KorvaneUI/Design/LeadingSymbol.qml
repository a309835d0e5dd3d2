import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A symbol that leads a wrapping text in a row, at the middle of the text's first line however many lines the
// text takes and whatever its size, script or font.
Symbol {
    // The text it leads, which starts at the top of the row too.
    required property Text leads

    Layout.alignment: Qt.AlignTop
    Layout.topMargin: Math.max(0, ((leads.lineCount > 0 ? leads.contentHeight / leads.lineCount : leads.height)
                                   - height) / 2)
}
