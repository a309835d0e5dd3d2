import QtQuick
import Korvane.Views

AnalysisPage { kind: "cpu" }
