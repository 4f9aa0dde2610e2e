import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}

    Dialog {
        Node.active: true
        cardWidth: 480

        Heading { width: parent.width; text: "Dictation" }
        Field { id: book; width: parent.width; placeholderText: "Book (1 to 4)" }
        Field { id: lesson; width: parent.width; placeholderText: "Lesson (1 to 12)"; onAccepted: launcher.launch() }
        BigButton { width: parent.width; text: "Start"; onClicked: launcher.launch() }
    }

    TestDic { id: launcher; bookField: book; lessonField: lesson }
}
