/*
 * Prepares the report overlay. On start it reads the stored book titles and the account record,
 * sets the period to the last month, translates the fixed texts and empties the bars. For a pupil,
 * a coroutine then asks the service about the books and fills the charts' dropdown. The record
 * must be split and IdAluno set before that coroutine starts, since it reads both. One calendar
 * serves both date fields, so the field that opened it is remembered until a date comes back.
 */
#include "social/report/graficos_relatorios.h"

#include "app/account.h"
#include "app/language.h"
#include "platform/device/device.h"
#include "platform/ui/long_text.h"
#include "social/records.h"

namespace varnel {
namespace {

// IdAluno is static, so destroying an overlay doesn't clear it.
const ResetOnExit reset{[] { GraficosRelatorios::IdAluno.clear(); }};

// The query sends the fields' text as it stands, so the default dates reach the service in this
// form too.
constexpr auto dateForm = "dd/MM/yyyy";
enum DateField { StartDate, EndDate };

/// What replaces the template's Portuguese.
struct ReportTexts {
    // One for each table column, in the order of InfoLinhaRelatorio::cells().
    QStringList headings;
    QStringList courseLanguages;
    QStringList labels; ///< In the order of camposParaTraduzir.
};

ReportTexts englishTexts(const QString& name) {
    return {{"Date", "Time", "Book", "Mode", "Lesson", "Hits", "Exit"},
            {"English", "Portuguese", "Spanish"},
            {"Reports", "Activities Report: " + name,
             "Period:", "* The 'Hits' field does not apply to this activity.",
             "There is no data to display", "Next", "Back", "Generate Report",
             "Completion of Modules", "Maximum Score Dictation -%", "Maximum Score Challenge -%"}};
}

ReportTexts spanishTexts(const QString& name) {
    return {{"Fecha", "Hora", "Libro", "Modo", "Lección", "Éxito", "Salida"},
            {"Inglés", "Portugués", "Español"},
            {"Informes", "Reporte de actividades: " + name, "Período:",
             "* El campo 'Hits' no se aplica a esta actividad.", "No hay datos para mostrar",
             "Próximo", "Atrás", "Generar Informe", "Finalización de Módulos",
             "Máximo Puntaje de Dictation -%", "Máximo Puntaje de Challenge -%"}};
}

} // namespace

SCENE_TYPE(GraficosRelatorios)

/// The charts need no such care: they stretch with the canvas.
void GraficosRelatorios::onCreate() {
    calendario.set("followsHeight", calendarFollowsHeight(device::screenSize()));
}

void GraficosRelatorios::onStart() {
    TodosLivrosAluno = prefs::getString("NomeLivrosCadastrados").split('|');
    // Field 1 of this list decides in CarregaLivros whether the user gets the charts.
    dadosAluno = account::record().text().split('*');
    IdAluno = account::userId();

    nomeAluno.setText("Relatório de atividades: " + longText::oneLine(prefs::getString("Nome")));
    // A day that the earlier month lacks becomes that month's last: 31 March gives 28 or 29
    // February.
    const QDate today = QDate::currentDate();
    DataInicial.setText(today.addMonths(-1).toString(dateForm));
    DataInicial.onClick(this, [this] { AbreCalendario(StartDate); });
    DataFinal.setText(today.toString(dateForm));
    DataFinal.onClick(this, [this] { AbreCalendario(EndDate); });
    traduzirRelatorio();

    // The lesson bars must be collected before they are zeroed below; with empty lists the two
    // calls would do nothing.
    BarrasTPDic = ContentBarrasTPDictation.children();
    BarrasTPCha = ContentBarrasTPChallenge.children();
    zeraGraficoBarra();
    zeraGraficoBarraTPDictation();
    zeraGraficoBarraTPChallenge();
    start(CarregaLivros());
}

// In any other language the scene's own texts stay. The column headings are written in every case,
// from rotuloRelatorio, which then still holds the scene's values.
void GraficosRelatorios::traduzirRelatorio() {
    if (const int language = languageIndex();
        language == DLgs::INGLES || language == DLgs::ESPANHOL) {
        const QString name = prefs::getString("Nome");
        const ReportTexts texts =
            language == DLgs::INGLES ? englishTexts(name) : spanishTexts(name);
        rotuloRelatorio = texts.headings;
        traduzirDropdownIdiomas(texts.courseLanguages);
        for (int position = 0; position < texts.labels.size(); ++position)
            camposParaTraduzir.value(position).setText(texts.labels[position]);
    }
    for (int column = 0; column < rotuloRelatorio.size(); ++column)
        Label(ContentTopo.child(column)).setText(rotuloRelatorio[column]);
}

void GraficosRelatorios::traduzirDropdownIdiomas(const QStringList& options) {
    DropdownIdioma.setOptions(options);
    DropdownIdioma.setIndex(0);
}

Routine GraficosRelatorios::CarregaLivros() {
    // A record with fewer than two fields gives an empty text here, and so counts as no pupil.
    const bool isPupil = dadosAluno.value(1) == "N";
    btnGrafico.setInteractable(isPupil);
    if (!isPupil)
        co_return;

    TelaLoad.show();
    const Answer answer =
        co_await Command("LivroAlunoRelatorio", URL()).with("id_aluno", IdAluno).send();
    // Hidden before the answer is looked at, so that no outcome leaves it covering the report.
    TelaLoad.hide();
    if (!answer)
        logDebug("The report's book list failed: " + answer.error);
    else if (answer.payload.startsWith(nothingPayload))
        GerenciaAviso(true);
    else
        offerBooks();
}

// Titles and codes are two stored lists paired by position. A title without a code gets an empty
// one, which chooseBook later reads as 0. Both lists here only grow, so this is meant to run once
// for each overlay.
void GraficosRelatorios::offerBooks() {
    const QStringList ids = prefs::getString("IdLivrosCadastrados").split('|');
    for (int position = 0; position < TodosLivrosAluno.size(); ++position)
        ListaLivros.append({TodosLivrosAluno[position], ids.value(position)});
    // The blank entry makes index 0 mean that no book is chosen; fecharGrafico returns to it.
    ListaNomeLivros.prepend("");
    DropDownLivros.setOptions(ListaNomeLivros);
}

void GraficosRelatorios::AbreCalendario(int idData) {
    idCampoDataIniFim = idData;
    calendario.show();
}

void GraficosRelatorios::FechaCalendario(const QString& dataSelecionada) {
    calendario.hide();
    if (!dataSelecionada.isEmpty())
        (idCampoDataIniFim == StartDate ? DataInicial : DataFinal).setText(dataSelecionada);
}

} // namespace varnel
