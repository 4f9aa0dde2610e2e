import QtQuick
import Varnel

Scene {
    Picture { anchors.fill: parent; source: "theme/sky" }
    ScriptAbertura {}
}
