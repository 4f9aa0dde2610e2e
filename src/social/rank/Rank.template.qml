import QtQuick
import Varnel
import Varnel.Theme
import ".."

Overlay {
    id: screen

    titleBar.text: "Ranking"
    titleBar.backButton.objectName: "btnFecharRank"
    titleBar.onBack: ranking.FecharRank()

    component Choice: Dropdown {
        property string prompt

        width: parent.width
        text: index === 0 ? prompt : options[index] ?? ""
    }

    Card {
        id: choices
        anchors { left: screen.body.left; top: screen.body.top; bottom: screen.body.bottom }
        width: 400

        Picture { anchors { fill: parent; margins: 24; bottomMargin: lists.height + 48 } source: "social/podium"; fit: Picture.Contain }

        Column {
            id: lists
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 32 }
            spacing: 16

            Choice { id: scope; onChosen: ranking.destruirRank() }
            Choice { id: group; onChosen: ranking.destruirRank() }
            Choice { id: book; onChosen: ranking.destruirRank() }
        }
    }

    Card {
        anchors { fill: screen.body; leftMargin: choices.width + 20 }

        RankLine {
            id: headings
            x: 20
            y: 20
            width: list.width - 12
            color: Theme.blue
            textColor: "white"
            headings: true
            place.text: "#"
            name.text: "Nome"
            school.text: "Escola"
            points.text: "Pts"
        }

        Illustration {
            anchors.centerIn: list
            visible: list.count === 0 && !loading.visible
            source: "social/empty_tray"

            Dialogo { textos: ["Nenhum resultado para mostrar.", "No results to show.", "No hay resultados para mostrar."] }
        }

        ScrollList {
            id: list
            objectName: "mostraInfo"
            anchors { fill: parent; margins: 20; rightMargin: 8; topMargin: headings.y + headings.height + 6 }
            spacing: 2
            model: ranking.informacoes
            delegate: RankRow {}
        }

        Waiting { id: loading }
    }

    RetornaInfo {
        id: ranking
        rankObject: screen
        dropPais: scope
        dropClasse: group
        dropLivros: book
        telaLoading: loading
        rotuloNome: headings.name
        rotuloEscola: headings.school
        labelsDropDown: [scope, group, book]
    }
}
