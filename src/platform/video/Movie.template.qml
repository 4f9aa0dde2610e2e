import QtQuick
import Varnel

Scene {
    objectName: "Movie"

    Rectangle { anchors.fill: parent; color: "black" }
    Picture { id: picture; anchors.fill: parent; fit: Picture.Contain }
    VideoPlayer { screen: picture }
    Hush {}
}
