#include "social/report/graficos_relatorios.h"

#include "platform/ui/long_text.h"
#include "social/records.h"
#include "social/report/page_snap.h"

namespace varnel {

void GraficosRelatorios::ChamaBuscaInformacoes() {
    if (query_.isRunning())
        return;
    LimpaRelatorio();
    query_ = start(BuscaInfoRelatorio());
}

void GraficosRelatorios::LimpaRelatorio() {
    ListaInfo.clear();
    objHorizontalScrollSnap->clear();
    Content.destroyChildren();
    objHorizontalbtnPaginacao.destroyChildren();
    GerenciaAviso(false);
}

Routine GraficosRelatorios::BuscaInfoRelatorio() {
    TelaLoad.show();
    const Answer answer = co_await Command("trabalhos_aluno", URL())
                              .with("usuario", IdAluno)
                              .withEscaped("data1", DataInicial.text())
                              .withEscaped("data2", DataFinal.text())
                              .send();
    TelaLoad.hide();
    if (!answer) {
        logDebug("The report failed: " + answer.error);
    } else if (answer.payload == nothingPayload) {
        GerenciaAviso(true);
    } else {
        ListaInfo = parseReport(answer.payload, ListaNomeLivros);
        InstanciaLinhasRelatorio();
    }
}

void GraficosRelatorios::InstanciaLinhasRelatorio() {
    QList<InfoLinhaRelatorio> shown = ListaInfo;
    shown.removeIf([course = DropdownIdioma.index()](const InfoLinhaRelatorio& row) {
        return VeIdiomaDoLivro(row.Livro) != course;
    });
    for (int page = 0; page < pageCountFor(shown.size()); ++page)
        addPage(page + 1, shown.mid(page * rowsPerPage, rowsPerPage));
    GerenciaAviso(shown.isEmpty());
    objHorizontalScrollSnap->turnTo(0);
}

void GraficosRelatorios::addPage(int number, const QList<InfoLinhaRelatorio>& rows) {
    const Node page =
        instantiate(PagRelatorioClonada, Content,
                    {{"scroller", QVariant::fromValue(ScrollRectPaginacao.object())}});
    const Button button = instantiate(btnPaginacaoConado, objHorizontalbtnPaginacao,
                                      {{"text", QString::number(number)}});
    objHorizontalScrollSnap->addPage(button, [=, this] { fillPage(page, rows); });
}

void GraficosRelatorios::fillPage(const Node& page, const QList<InfoLinhaRelatorio>& rows) {
    const Node container = page.child("rows");
    for (int index = 0; index < rows.size(); ++index) {
        const Node NovaLinha = instantiate(index % 2 == 0 ? PrefabLinha : PrefabLinha2, container);
        const QList<Node> TextsLinha = NovaLinha.children();
        const QStringList cells = rows[index].cells();
        for (int column = 0; column < cells.size(); ++column)
            Label(TextsLinha.value(column)).setText(longText::oneLine(cells[column]));
    }
}

} // namespace varnel
