import QtQuick
import Korvane.Views

AnalysisPage { kind: "memory" }
