/*
 * Loads a pupil's scores for one book and switches between the three charts. A load zeroes the
 * shown chart, finds the chosen book, labels the lesson bars, waits for the service and draws. A
 * switch zeroes the old chart, shows its neighbour and, after a pause, starts the same load again,
 * so each chart is drawn from a new answer. Both coroutines are kept in handles, so that a newer
 * one replaces the older and closing the charts stops both.
 */
#include "social/report/graficos_relatorios.h"

namespace varnel {
namespace {

constexpr double switchDelaySeconds = 3;

} // namespace

void GraficosRelatorios::ChamaCarregaDadosGrafico() {
    TelaGraficos.show();
    chartLoad_.stop(); // A late reply for an earlier book must not fill this one's bars.
    chartLoad_ = start(CarregaDadosGraficos());
}

Routine GraficosRelatorios::CarregaDadosGraficos() {
    // Done before the wait, so that the previous book's bars don't stand there while the new
    // scores are on their way.
    zeroShownChart();
    if (idGraficoSelecionado == Completion)
        BotaoVoltaGrafico.setInteractable(false);
    // The order counts: this sets idLivroSelecionado, which both the labels and the request below
    // use.
    const std::optional<NumeroLicoesLivro> book = chooseBook();
    carregaRotulosTPGrafico();

    TelaLoad.show();
    const Answer answer = co_await Command("pega_dados_trabalho_aluno", URL())
                              .with("id_aluno", IdAluno)
                              .with("id_livro", idLivroSelecionado)
                              .send();
    TelaLoad.hide();
    if (!answer)
        logDebug("The chart's data failed: " + answer.error);
    drawShownChart(BookScores::parse(answer.payload), book);
}

/// Sets idLivroSelecionado, which stays 0 for a book that is not among the pupil's.
std::optional<NumeroLicoesLivro> GraficosRelatorios::chooseBook() {
    idLivroSelecionado = 0;
    const QString title = DropDownLivros.options().value(DropDownLivros.index());
    // The catalogue supplies the lesson counts, and ListaLivros the code. A title outside the
    // catalogue ends here with no book, while a catalogue title that isn't registered still
    // returns its counts, with the id left at 0.
    const auto row = std::ranges::find(NumeroLicoesLivros, title, &NumeroLicoesLivro::NomeLivro);
    if (row == NumeroLicoesLivros.end())
        return std::nullopt;
    for (const LivroInfo& registered : ListaLivros)
        if (registered.Nome == title)
            idLivroSelecionado = registered.Codigo.toInt();
    return *row;
}

void GraficosRelatorios::carregaRotulosTPGrafico() {
    rotulosLessonsDic = dictationLabels(idLivroSelecionado);
    rotulosLessonsCha = challengeLabels(idLivroSelecionado);
    labelLessonBars();
}

void GraficosRelatorios::drawShownChart(const BookScores& scores,
                                        const std::optional<NumeroLicoesLivro>& book) {
    // Each list gets one score for each label, so position N is the same lesson in the scores, the
    // labels and the bars.
    todosOsPontosDic = scores.atividadesDIC.of(rotulosLessonsDic);
    todosOsPontosCha = scores.atividadesCHA.of(rotulosLessonsCha);
    if (idGraficoSelecionado == Dictation)
        return CriaGraficoBarraTPDictation();
    if (idGraficoSelecionado == Challenge)
        return CriaGraficoBarraTPChallenge();
    if (book)
        DadosBarras = {scores.atividadesCHA.percentPassed(book->NumChallenge),
                       scores.atividadesDIC.percentPassed(book->NumDictation),
                       scores.atividadesLAB.percentPassed(book->NumLab)};
    CriaGraficoBarra();
}

void GraficosRelatorios::zeroShownChart() {
    switch (idGraficoSelecionado) {
    case Completion: return zeraGraficoBarra();
    case Dictation: return zeraGraficoBarraTPDictation();
    case Challenge: return zeraGraficoBarraTPChallenge();
    }
}

void GraficosRelatorios::AlternarGrafico(int idDirecao) {
    DesligaBotoesAlternaGrafico();
    zeroShownChart();
    // The clamp keeps the ends in place: back from Completion gives -1 and so 0, forward from
    // Challenge gives 3 and so 2.
    showChart(
        std::clamp<int>(idGraficoSelecionado + (idDirecao == 0 ? -1 : 1), Completion, Challenge));
    chartSwitch_.stop();
    chartSwitch_ = start(aguardaMontaGrafico());
}

Routine GraficosRelatorios::aguardaMontaGrafico() {
    co_await seconds(switchDelaySeconds);
    ChamaCarregaDadosGrafico();
    // Comes after the load has started, so that the buttons' final state follows from the chart
    // now shown.
    offerNeighbourCharts();
}

void GraficosRelatorios::showChart(int chart) {
    idGraficoSelecionado = chart;
    for (int index = 0; index < todosOsGraficos.size(); ++index)
        todosOsGraficos[index].setActive(index == chart);
}

void GraficosRelatorios::offerNeighbourCharts() {
    BotaoVoltaGrafico.setInteractable(idGraficoSelecionado != Completion);
    BotaoAvancaGrafico.setInteractable(idGraficoSelecionado != Challenge);
}

void GraficosRelatorios::DesligaBotoesAlternaGrafico() {
    BotaoVoltaGrafico.setInteractable(false);
    BotaoAvancaGrafico.setInteractable(false);
}

void GraficosRelatorios::LigaBotoesAlternaGrafico() {
    BotaoVoltaGrafico.setInteractable(true);
    BotaoAvancaGrafico.setInteractable(true);
}

void GraficosRelatorios::fecharGrafico() {
    // A switch that is still waiting would open the charts again by itself.
    chartSwitch_.stop();
    // A stopped load never reaches its own hide. TelaLoad is touched only when a load was running,
    // because the table and the book list use it too.
    if (chartLoad_.isRunning())
        TelaLoad.hide();
    chartLoad_.stop();

    if (DropDownLivros.index() != 0)
        DadosBarras.fill(0);
    DropDownLivros.setIndex(0);
    // Must come before showChart, because it zeroes the chart that is still selected. The others
    // were zeroed when AlternarGrafico left them.
    zeroShownChart();
    showChart(Completion);
    offerNeighbourCharts();
    TelaGraficos.hide();
}

} // namespace varnel
