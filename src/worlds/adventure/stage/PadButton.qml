import QtQuick
import Varnel
import Varnel.Theme

// One of the two buttons that drive the character. Bind onPressed: a release would come too late.
Pressable {
    property alias picture: face.source

    width: 200
    height: 190
    focusPolicy: Qt.NoFocus
    Picture { id: face; objectName: "face"; anchors.centerIn: parent; width: 150; height: 150 }
}
