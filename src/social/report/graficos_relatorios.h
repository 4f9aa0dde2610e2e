#pragma once

#include "app/service/command.h"
#include "platform/platform.h"
#include "social/report/chart_scores.h"
#include "social/report/report_lines.h"

namespace varnel {

class PageSnap;

/// One of the user's registered books.
struct LivroInfo {
    QString Nome;
    QString Codigo;
};

/// The report overlay: a period's activities in a paged table, and a pupil's charts of one book.
class GraficosRelatorios : public Component {
    Q_OBJECT

public:
    static QString URL() { return addresses::command(); }
    static inline QString IdAluno;

    SCENE_NODE(Label, nomeAluno)
    SCENE_NODE_AS(Button, DataInicial, dataInicial)
    SCENE_NODE_AS(Button, DataFinal, dataFinal)
    SCENE_NODE(Node, calendario)
    SCENE_NODE_AS(Dropdown, DropdownIdioma, dropdownIdioma)
    SCENE_NODE_AS(Node, Aviso, aviso)
    SCENE_NODE_AS(Node, TelaLoad, telaLoad)
    SCENE_NODES(Label, camposParaTraduzir)

    // The table. The pages and their buttons are named for the driver.
    SCENE_NODE_AS(Node, ContentTopo, contentTopo)
    SCENE_VALUE(QStringList, rotuloRelatorio, {})
    SCENE_NODE_AS(Node, Content, content)
    SCENE_NODE(Node, objHorizontalbtnPaginacao)
    SCENE_LINK(PageSnap, objHorizontalScrollSnap)

    // The charts.
    SCENE_NODE(Button, btnGrafico)
    SCENE_NODE_AS(Node, TelaGraficos, telaGraficos)
    SCENE_NODE_AS(Dropdown, DropDownLivros, dropDownLivros)
    SCENE_NODES(Node, todosOsGraficos)
    SCENE_NODE_AS(Button, BotaoAvancaGrafico, botaoAvancaGrafico)
    SCENE_NODE_AS(Button, BotaoVoltaGrafico, botaoVoltaGrafico)
    /// Challenge, Dictation, Lab.
    SCENE_NODES_AS(Image, Barras, barras)
    SCENE_NODE_AS(Node, ContentBarrasTPDictation, contentBarrasTPDictation)
    SCENE_NODE_AS(Node, LegendasBarrasTPPontosDic, legendasBarrasTPPontosDic)
    SCENE_NODE_AS(Node, ContentBarrasTPChallenge, contentBarrasTPChallenge)
    SCENE_NODE_AS(Node, LegendasBarrasTPPontosCha, legendasBarrasTPPontosCha)
    SCENE_NODE_AS(Node, ContentPizza, contentPizza)
    SCENE_NODE_AS(Node, PosiGraficoPizza, posiGraficoPizza)
    SCENE_VALUE_AS(QString, PrefabLayerPizza, prefabLayerPizza, {})
    SCENE_VALUE_AS(QVariantList, CoresLayers, coresLayers, {})
    SCENE_VALUE_AS(QList<double>, DadosPizza, dadosPizza, {})

    // The overlay as a whole: graficos_relatorios.cpp
    Q_INVOKABLE void traduzirRelatorio();
    Routine CarregaLivros();
    /// `idData` is 0 for the start date and 1 for the end date.
    Q_INVOKABLE void AbreCalendario(int idData);
    /// An empty text leaves both dates as they are.
    Q_INVOKABLE void FechaCalendario(const QString& dataSelecionada);
    Q_INVOKABLE void RemoveRelatorio() { node().parent().destroy(); }

    // The table: graficos_relatorios_table.cpp
    Q_INVOKABLE void ChamaBuscaInformacoes();
    Routine BuscaInfoRelatorio();
    void InstanciaLinhasRelatorio();

    // The charts: graficos_relatorios_charts.cpp
    Q_INVOKABLE void ChamaCarregaDadosGrafico();
    Routine CarregaDadosGraficos();
    /// 0 goes back, any other value forward.
    Q_INVOKABLE void AlternarGrafico(int idDirecao);
    Q_INVOKABLE void DesligaBotoesAlternaGrafico();
    Q_INVOKABLE void LigaBotoesAlternaGrafico();
    Q_INVOKABLE void fecharGrafico();

    // Drawing them: graficos_relatorios_drawing.cpp
    Q_INVOKABLE void CriaGraficoBarra();
    Q_INVOKABLE void CriaGraficoBarraTPDictation();
    Q_INVOKABLE void CriaGraficoBarraTPChallenge();
    Q_INVOKABLE void CriaGraficoPizza();
    Q_INVOKABLE void zeraGraficoBarra();
    Q_INVOKABLE void zeraGraficoBarraTPDictation();
    Q_INVOKABLE void zeraGraficoBarraTPChallenge();
    /// `porcentagem` runs from 0 to 100 here, and from 0 to 1 in the other two.
    void animaBarraGrafico(const Image& barra, double porcentagem);
    void animaBarraGraficoTPDictation(const Image& barra, double porcentagem);
    void animaBarraGraficoTPChallenge(const Image& barra, double porcentagem);

protected:
    void onCreate() override;
    void onStart() override;

private:
    enum Chart { Completion, Dictation, Challenge };

    void traduzirDropdownIdiomas(const QStringList& options);
    void offerBooks();
    void GerenciaAviso(bool isShown) { Aviso.setActive(isShown); }

    void LimpaRelatorio();
    static int VeIdiomaDoLivro(const QString& title) { return courseLanguageOf(title); }
    QVariantList rowsOfPage(int page) const;

    std::optional<NumeroLicoesLivro> chooseBook();
    void carregaRotulosTPGrafico();
    void drawShownChart(const BookScores& scores, const std::optional<NumeroLicoesLivro>& book);
    Routine aguardaMontaGrafico();
    void showChart(int chart);
    void offerNeighbourCharts();
    void zeroShownChart();
    void labelLessonBars();

    QStringList dadosAluno;
    QStringList TodosLivrosAluno;
    QStringList ListaNomeLivros = teenageTitles();
    QList<LivroInfo> ListaLivros;
    QList<InfoLinhaRelatorio> ListaInfo;
    QList<InfoLinhaRelatorio> shown_; ///< The rows of the chosen course, as the table lists them.
    int idCampoDataIniFim = 0;
    RoutineHandle query_;

    QList<NumeroLicoesLivro> NumeroLicoesLivros = lessonCatalogue();
    int idLivroSelecionado = 0;
    int idGraficoSelecionado = Completion;
    QList<double> DadosBarras;
    QList<Node> BarrasTPDic;
    QList<Node> BarrasTPCha;
    QStringList rotulosLessonsDic;
    QStringList rotulosLessonsCha;
    QList<int> todosOsPontosDic;
    QList<int> todosOsPontosCha;
    RoutineHandle chartLoad_;
    RoutineHandle chartSwitch_;
};

} // namespace varnel
