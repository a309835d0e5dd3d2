import QtQuick
import Korvane.Design
import Korvane.Views

// The one way to the desktop's access settings: always a link, and it does nothing else.
SymbolLink {
    text: Copy.current.openPrivacySettingsTitle()
    symbol: "gearshape"
}
