import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: message.top; bottomMargin: 16 }
        source: "menu/school_cloud"
        width: 420
        height: 298
    }

    Card {
        id: message
        anchors { centerIn: parent; verticalCenterOffset: 110 }
        width: 640
        height: 112

        Spinner { x: 28; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }

        Heading {
            id: waitText
            anchors { fill: parent; leftMargin: 108; rightMargin: 32 }

            Dialogo { textos: ["Buscando seu progresso…", "Getting your progress…", "Buscando tu progreso…"] }
        }
    }

    SincronizaBanco { txtWait: waitText }
}
