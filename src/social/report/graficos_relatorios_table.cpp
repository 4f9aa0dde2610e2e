/*
 * Fetches a period's activities and lists those of the chosen course. The answer is parsed into
 * ListaInfo, filtered into shown_, and handed to the page scroller as a page count and a callback.
 * The scroller calls back for rows later, so shown_ must not change without a new setPages or
 * clear.
 */
#include "social/report/graficos_relatorios.h"

#include "platform/ui/long_text.h"
#include "social/records.h"
#include "social/report/page_snap.h"

namespace varnel {

void GraficosRelatorios::ChamaBuscaInformacoes() {
    // A second press is ignored while a query runs, unlike a chart load, which replaces the
    // earlier one.
    if (query_.isRunning())
        return;
    LimpaRelatorio();
    query_ = start(BuscaInfoRelatorio());
}

void GraficosRelatorios::LimpaRelatorio() {
    ListaInfo.clear();
    shown_.clear();
    objHorizontalScrollSnap->clear();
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
    // The filter works on a copy. ListaInfo keeps every course, so another choice can be listed
    // without a new query.
    shown_ = ListaInfo;
    shown_.removeIf([course = DropdownIdioma.index()](const InfoLinhaRelatorio& row) {
        return VeIdiomaDoLivro(row.Livro) != course;
    });
    objHorizontalScrollSnap->setPages(pageCountFor(shown_.size()),
                                      [this](int page) { return rowsOfPage(page); });
    GerenciaAviso(shown_.isEmpty());
    objHorizontalScrollSnap->turnTo(0);
}

QVariantList GraficosRelatorios::rowsOfPage(int page) const {
    QVariantList rows;
    // With 120 rows, page 2 starts at row 100 and ends at 119. With exactly 100, page 2 exists but
    // stays empty.
    const qsizetype first = qsizetype(page) * rowsPerPage;
    for (qsizetype row = first; row < std::min(first + rowsPerPage, shown_.size()); ++row) {
        QStringList cells = shown_[row].cells();
        for (QString& cell : cells)
            cell = longText::oneLine(cell);
        rows.append(QVariantMap{{"cells", cells}, {"shaded", (row - first) % 2 == 1}});
    }
    return rows;
}

} // namespace varnel
