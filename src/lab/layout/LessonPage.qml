import QtQuick
import Varnel
import Varnel.Theme

// One page: its instruction, its passage if it has one, and the exercise of its kind.
Item {
    id: root

    required property var page
    property string currentAudio

    objectName: "Child Item"

    readonly property var exercises: ({
        "words": words, "pictures": pictures, "picture-questions": pictureQuestions,
        "board": boards, "sentences": sentences, "change": changes, "questions": questions,
        "open-questions": openQuestions, "dialogue": dialogue, "role-play": rolePlay,
        "choose": choices, "match": choices, "gaps": gaps, "true-false": trueFalse, "poll": poll
    })

    Heading { id: instruction; x: area.x + 8; width: area.width - 24; height: 66; text: root.page.instruction; size: 28; horizontalAlignment: Text.AlignLeft }

    ScrollArea {
        id: area
        anchors { top: instruction.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 1256

        Row {
            id: row
            objectName: root.page.name
            x: 12
            width: area.width - 24
            spacing: 16
            bottomPadding: 10

            Loader {
                id: passage
                active: root.page.passage !== ""
                visible: active
                sourceComponent: Passage { page: root.page }
            }

            Loader { width: row.width - x; sourceComponent: root.exercises[root.page.kind] }
        }
    }

    component Items: ItemGrid { page: root.page; currentAudio: root.currentAudio }

    Component { id: words; Items { WordItem {} } }
    Component { id: pictures; Items { PictureItem {} } }
    Component { id: pictureQuestions; Items { columns: 2; PictureQuestionItem {} } }
    Component { id: boards; Items { columns: 1; BoardItem {} } }
    Component { id: sentences; Items { columns: 1; SentenceItem {} } }
    Component { id: changes; Items { columns: 1; ChangeItem {} } }
    Component { id: openQuestions; Items { columns: 1; OpenQuestionItem {} } }
    Component { id: poll; Items { columns: 1; PollItem { store: root.page.store } } }
    Component { id: questions; QuestionGroup { page: root.page; currentAudio: root.currentAudio } }
    Component { id: dialogue; DialogueItem { page: root.page; currentAudio: root.currentAudio } }
    Component { id: rolePlay; RolePlayItem { page: root.page; currentAudio: root.currentAudio } }
    Component { id: choices; ChoiceSheet { page: root.page } }
    Component { id: gaps; GapSheet { page: root.page } }
    Component { id: trueFalse; TrueFalseSheet { page: root.page } }
}
