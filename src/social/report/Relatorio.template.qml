import QtQuick
import Varnel
import Varnel.Theme
import ".."
import "../calendar"

Overlay {
    id: screen

    titleBar.text: "Relatórios"
    titleBar.backButton.objectName: "btnFecharRelatorio"
    titleBar.onBack: report.RemoveRelatorio()

    BigButton {
        id: chartButton
        anchors { right: screen.body.right; verticalCenter: screen.titleBar.verticalCenter }
        color: Theme.gold
        iconName: "insert_chart"
        onClicked: report.ChamaCarregaDadosGrafico()

        Dialogo { textos: ["Gráficos", "Charts", "Gráficos"] }
    }

    Card {
        anchors.fill: screen.body

        Heading {
            id: reportTitle
            x: 28
            y: 16
            width: parent.width - 56
            size: Theme.buttonSize
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            x: 28
            y: 60
            spacing: 12

            Heading { id: periodLabel; height: 60; size: Theme.bodySize; color: Theme.softInk; text: "Período:" }
            BigButton { id: startDate; width: 220; color: Theme.mist; iconName: "event"; textSize: Theme.bodySize }
            Icon { height: 60; name: "arrow_forward"; color: Theme.softInk }
            BigButton { id: endDate; width: 220; color: Theme.mist; iconName: "event"; textSize: Theme.bodySize }
        }

        Dropdown { id: course; anchors { right: generate.left; rightMargin: 16 } y: 62; width: 220; options: ["Inglês", "Português", "Espanhol"] }

        BigButton {
            id: generate
            objectName: "btnGerarRelatorio"
            anchors { right: parent.right; rightMargin: 20 }
            y: 60
            width: 280
            color: Theme.right
            text: "Gerar Relatório"
            onClicked: report.ChamaBuscaInformacoes()
        }

        ReportTable { id: table; anchors { fill: parent; margins: 20; topMargin: 138; bottomMargin: 12 } }
    }

    ChartsScreen { id: charts; report: report; titleBar.text: chartButton.text }
    Item { anchors.fill: screen.body; Waiting { id: cover } }
    CalendarPanel { id: calendar; report: report }

    Item {
        GraficosRelatorios {
            id: report
            nomeAluno: reportTitle
            dataInicial: startDate
            dataFinal: endDate
            calendario: calendar
            dropdownIdioma: course
            aviso: table.notice
            telaLoad: cover
            camposParaTraduzir: [screen.titleBar.title, reportTitle, periodLabel, table.footnote, table.notice,
                                 charts.forwardButton, charts.backButton, generate,
                                 charts.completion.title, charts.dictation.title, charts.challenge.title]

            contentTopo: table.headings
            rotuloRelatorio: ["Data", "Hora", "Livro", "Modalidade", "Lição", "Acertos", "Saída"]
            content: table.scroller
            objHorizontalbtnPaginacao: table.pageButtons
            objHorizontalScrollSnap: table.pager

            btnGrafico: chartButton
            telaGraficos: charts
            dropDownLivros: charts.books
            todosOsGraficos: [charts.completion, charts.dictation, charts.challenge]
            botaoAvancaGrafico: charts.forwardButton
            botaoVoltaGrafico: charts.backButton
            barras: Array.from(charts.completion.bars.children)
            contentBarrasTPDictation: charts.dictation.bars
            legendasBarrasTPPontosDic: charts.dictation.legends
            contentBarrasTPChallenge: charts.challenge.bars
            legendasBarrasTPPontosCha: charts.challenge.legends
            contentPizza: charts.pie
            posiGraficoPizza: charts.pie
            prefabLayerPizza: "PieSlice"
            coresLayers: [Theme.purple, Theme.blue, Theme.teal, Theme.gold]
            dadosPizza: [4, 12, 12]
        }
    }
}
