import QtQuick
import Varnel
import Varnel.Theme

Scene {
    component Question: Item {
        default property alias choices: row.data
        property alias textos: translation.textos

        anchors { centerIn: parent; verticalCenterOffset: 26 }
        width: parent.width
        height: 510

        data: [
            Heading { width: parent.width; size: 40; Dialogo { id: translation } },
            Row { id: row; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } spacing: Theme.margin }
        ]
    }

    Backdrop {}
    TitleBar { id: bar; backButton.objectName: "btVoltar"; color: Theme.ink; onBack: choice.goBack() }

    Question {
        id: modules
        textos: ["O que vamos fazer hoje?", "What shall we do today?", "¿Qué hacemos hoy?"]

        ModuleCard {
            id: activities
            objectName: "btAtividades"
            picture: "menu/modules/activities"
            color: Theme.blue
            titles: ["Atividades", "Activities", "Actividades"]
            hints: ["Ditados, desafios e a aventura", "Dictations, quizzes and the Adventure", "Dictados, desafíos y la aventura"]
            onClicked: choice.defineModulo(1)
        }

        ModuleCard {
            id: lab
            objectName: "btLab"
            picture: "menu/modules/lab"
            color: Theme.teal
            titles: ["Lab", "Lab", "Lab"]
            hints: ["Ouça, fale e grave a sua voz", "Listen, speak and record your voice", "Escucha, habla y graba tu voz"]
            onClicked: choice.defineModulo(3)
        }

        ModuleCard {
            id: videos
            objectName: "btVideos"
            picture: "menu/modules/videos"
            color: Theme.wrong
            titles: ["Videoaulas", "Video lessons", "Videoclases"]
            hints: ["Assista e revise cada lição", "Watch and review each lesson", "Mira y repasa cada lección"]
            onClicked: choice.openVideoLessons()
        }

        ModuleCard {
            id: audio
            objectName: "btAudio"
            picture: "menu/modules/audio"
            color: Theme.purple
            titles: ["Áudios", "Audio", "Audios"]
            hints: ["Ouça as faixas do seu livro", "Listen to the tracks of your book", "Escucha las pistas de tu libro"]
            onClicked: choice.defineModulo(2)
        }
    }

    Question {
        id: gameTypes
        Node.active: false
        textos: ["Como você quer praticar?", "How do you want to practice?", "¿Cómo quieres practicar?"]

        ModuleCard {
            objectName: "btComAdventure"
            width: 416
            picture: "menu/modules/adventure"
            color: Theme.blue
            titles: ["Com a aventura", "With the Adventure", "Con la aventura"]
            hints: ["Corra, pule e abra o caminho com as atividades", "Run, jump and open the way with the activities", "Corre, salta y abre el camino con las actividades"]
            onClicked: choice.defineTipoDeJogo(1)
        }

        ModuleCard {
            objectName: "btSemAdventure"
            width: 416
            picture: "menu/modules/lessons"
            color: Theme.purple
            titles: ["Só as atividades", "Activities only", "Solo actividades"]
            hints: ["Escolha qualquer lição e comece agora mesmo", "Pick any lesson and start right away", "Elige cualquier lección y empieza ahora mismo"]
            onClicked: choice.defineTipoDeJogo(2)
        }
    }

    LoadingCover { id: probing }
    OfflinePanel { id: offline }

    LoadingScreen {
        id: loading

        Loading_Simples {
            logoOrvo: loading.logo
            listaNuvens: loading.clouds
            loadBorda: loading.border
            loadBarra: loading.bar
            nomeCena: "menuLogado"
        }
    }

    MenuMusic {}

    Modulos {
        id: choice
        telaModulos: modules
        telaTipoDeJogo: gameTypes
        botoesModulos: [activities, lab, videos, audio]
        painelLoading: loading
        telaLoading: probing
        telaInternet: offline
        bookTitle: bar.title
    }
}
