/*
 * Drives the report screen and its charts as a signed-in user would. The fixture opens the screen
 * from the side menu, and its helpers read rows, page buttons and bar texts back from the node
 * tree. Several tests script the school's answer on the wire before pressing the search button,
 * then compare what the screen shows. Covers, page turns and bars change over time, so each press
 * is followed by a wait before anything is read.
 */
#include "platform/ui/long_text.h"
#include "social/report/report_lines.h"
#include "support/menu_journey.h"

namespace varnel {
namespace {

// Each record has seven fields parted by '|' and ends in "*$". The first field is the record's
// number, which lets a test tell a page by its ends. The screen lists the last record first, so
// reportOf(120) opens with row 120.
QString reportOf(int rows) {
    QString payload;
    for (int row = 1; row <= rows; ++row)
        payload += QString("%1|9:00|Orvo Lab|9:05|Pallomar 1|-|Lessons 1*$").arg(row);
    return payload;
}

class Report : public MenuJourney {
protected:
    void open() {
        tapInSideMenu("btnRelatorio");
        app.wait(0.2);
    }

    void press(const QString& target, double thenWaitSeconds = 0.5) {
        app.tap(target);
        app.wait(thenWaitSeconds);
    }

    void chartBook(int option) {
        app.choose("DropDownLivros", option);
        app.wait(1.2);
    }

    /// The rows made on the page in sight, in their order.
    QList<Node> shownRows() const {
        QList<Node> rows;
        collect(app.node("rows"), "line", rows);
        // Sorts by the number after the four letters of "line", as a number and not as text, so
        // that line10 follows line9. The prefix given to collect guarantees that there are four
        // characters to cut.
        std::ranges::sort(rows, {}, [](const Node& row) { return row.name().sliced(4).toInt(); });
        return rows;
    }
    // Reads the list's own count instead of counting button nodes, because only the page buttons
    // in sight are made.
    int pageCount() const { return app.node("objHorizontalbtnPaginacao").get("count").toInt(); }

    // Walks the whole tree below the parent, depth first, and goes on into nodes that match. It
    // appends to the list, so a caller that reuses one must clear it first.
    static void collect(const Node& parent, const QString& prefix, QList<Node>& found) {
        for (const Node& child : parent.children()) {
            if (child.name().startsWith(prefix))
                found.append(child);
            collect(child, prefix, found);
        }
    }

    /// The first and the last row of the page in sight.
    std::pair<QString, QString> pageEnds() {
        // The first text is taken before the scroll, because scrolling may replace the rows that
        // are made. The frame after it lets the rows at the end appear, and shownRows is then
        // asked afresh.
        const QString first = Label(shownRows().value(0)).text();
        ScrollView(app.node("rows")).scrollToEnd();
        app.frame();
        return {first, Label(shownRows().value(shownRows().size() - 1)).text()};
    }

    static QStringList textsIn(const Node& parent) {
        QStringList texts;
        for (const Node& child : parent.children())
            if (child.isActive())
                texts.append(Label(child).text());
        return texts;
    }

    QStringList completion() const { return textsIn(app.node("completionBars")); }

    void playPerfectDictation() {
        for (int round = 0; round < 5; ++round) {
            // Typing must wait for all three: the field is there, the blocking cover is gone and
            // the field takes input. From the second round on, the field may still be covered by
            // the round before.
            app.waitUntil([&] {
                return app.sees("input") && !app.sees("telaBloqueio") &&
                       Control(app.node("input")).isInteractable();
            });
            app.paste("input", app.get("Dictation", "respostasPossiveis").toStringList().first());
            app.tap("btCheck");
            app.waitFor("goRespostaCerta");
            app.tap("btFechaRespostaCerta");
        }
        press("btFechaMensagem");
    }
};

TEST_F(Report, ADictationJustPlayedIsListedAndMovesItsBar) {
    openActivityList(41);
    press("btDic3");
    playPerfectDictation();
    app.restart();
    app.waitForScene("menuLogado");
    app.wait(2.1);

    open();
    const QDate today = QDate::currentDate();
    press("btnGerarRelatorio");
    EXPECT_THAT(wire.takeRequests("trabalhos_aluno"),
                ElementsAre("trabalhos_aluno&usuario=1001&data1=" +
                            today.addMonths(-1).toString("dd/MM/yyyy") +
                            "&data2=" + today.toString("dd/MM/yyyy")));
    // The two wildcards leave open the columns whose value this test does not fix.
    EXPECT_THAT(textsIn(shownRows().value(0)),
                ElementsAre(today.toString("dd/MM/yyyy"), testing::_, "Solvi Higher 1",
                            "Orvo Dictation", "Lesson 3", "100%", testing::_));

    press("btnGrafico");
    chartBook(9);
    // 16.7% is one sixth, which agrees with the single full bar among the six read further down.
    EXPECT_THAT(completion(), ElementsAre("0%", "16.7%", "0%"));

    press("BotaoAvancaGrafico", 2.9);
    const Node bars = app.node("ContentBarrasTPDictation");
    // At 2.9 seconds after the tap the bar is still empty, and 1.3 seconds later it is full. Both
    // readings are needed to show that it grows.
    EXPECT_EQ(Image(bars.child(2)).fillAmount(), 0);
    app.wait(1.3);
    EXPECT_THAT(textsIn(bars), ElementsAre("60%", "0%", "100%", "0%", "0%", "0%"));
    EXPECT_EQ(textsIn(app.node("LegendasBarrasTPPontosDic")).value(2), "Unit 3");
    EXPECT_DOUBLE_EQ(Image(bars.child(2)).fillAmount(), 1);
}

TEST_F(Report, PagesHoldFiftyRowsAndTurnByButtonArrowAndSwipe) {
    openBookMenu("professor");
    open();
    EXPECT_THROW(app.tap("btnGrafico"), DriverError);
    // Rows count downwards, so the last number follows from the first: 120 with 50 rows ends at
    // 120 - 50 + 1 = 71, and 20 with 20 rows ends at 1.
    const auto expectPage = [&](const QString& firstRow, int rows) {
        EXPECT_EQ(pageEnds(), std::pair(firstRow, QString::number(firstRow.toInt() - rows + 1)));
    };

    wire.answer("trabalhos_aluno", reportOf(120));
    press("btnGerarRelatorio");
    expectPage("120", 50);
    press("page3");
    expectPage("20", 20);
    press("previousPage");
    expectPage("70", 50);
    // A drag to the right turns back one page, here from the page starting at 70 to the one
    // starting at 120.
    app.dragBetween({400, 450}, {800, 450});
    app.wait(0.5);
    expectPage("120", 50);

    // The new search starts from page three, to show that a shorter report opens on its first page
    // again.
    press("page3");
    wire.answer("trabalhos_aluno", reportOf(50));
    press("btnGerarRelatorio");
    expectPage("50", 50);
    // The count is rows / rowsPerPage + 1, so exactly 50 rows give 50 / 50 + 1 = 2 pages.
    EXPECT_EQ(pageCount(), 2);
    EXPECT_FALSE(app.sees("Aviso"));

    app.choose("DropdownIdioma", 1);
    press("btnGerarRelatorio");
    // One page together with the notice fits a choice that leaves no rows, as 0 / 50 + 1 = 1. The
    // bare "0" answered below gives no page at all.
    EXPECT_EQ(pageCount(), 1);
    EXPECT_TRUE(app.sees("Aviso"));

    wire.answer("trabalhos_aluno", "0");
    press("btnGerarRelatorio");
    EXPECT_EQ(pageCount(), 0);
    EXPECT_TRUE(app.sees("Aviso"));
}

TEST_F(Report, ALongReportMakesOnlyThePagesButtonsAndRowsInSight) {
    constexpr int rows = 20'000;
    constexpr int screenful = 20;
    openBookMenu("aluno");
    open();
    wire.answer("trabalhos_aluno", reportOf(rows));
    press("btnGerarRelatorio");

    EXPECT_EQ(pageCount(), rows / rowsPerPage + 1);
    QList<Node> made;
    collect(app.node("objHorizontalbtnPaginacao"), "page", made);
    EXPECT_LT(made.size(), screenful) << "Only the page buttons in sight.";
    made.clear();
    collect(app.node("Content"), "line", made);
    // The limit of 40 is below the 50 rows of a page, so even the open page may not be made in
    // full.
    EXPECT_LT(made.size(), screenful * 2) << "Only the rows of the page in sight.";
    press("page5");
    // Four pages of 50 come before page five, so it starts at 20000 - 200 = 19800 and ends 49 rows
    // later at 19751.
    EXPECT_EQ(pageEnds(), std::pair(QString::number(rows - 200), QString::number(rows - 249)));
}

TEST_F(Report, AHugeFieldIsShownAsOneShortLine) {
    openBookMenu("aluno");
    open();
    wire.answer("trabalhos_aluno",
                "1|9:00|Orvo Lab|9:05|Pallomar 1|-|" + QString(1'000'000, 'L') + "*$");
    press("btnGerarRelatorio");
    ASSERT_THAT(shownRows(), SizeIs(1));
    // The lesson is the seventh field of the record but the fifth child of the row.
    const QString lesson = Label(shownRows()[0].child(4)).text();
    EXPECT_EQ(lesson.size(), longText::longestLine);
    EXPECT_TRUE(lesson.endsWith(QChar(0x2026)));
}

TEST_F(Report, SlowAndFailedRequestsLeaveNoCoverUp) {
    openBookMenu();
    wire.fail("LivroAlunoRelatorio");
    open();
    EXPECT_FALSE(app.sees("TelaLoad"));

    wire.hold("trabalhos_aluno");
    press("btnGerarRelatorio");
    // Asks again while the first request is still held; the count below shows that no second one
    // goes out.
    app.call("GraficosRelatorios", "ChamaBuscaInformacoes");
    EXPECT_THAT(wire.takeRequests("trabalhos_aluno"), SizeIs(1));
    EXPECT_TRUE(app.sees("TelaLoad"));
    // The school stops before the hold is lifted, so that it cannot answer the waiting request.
    school.stop();
    wire.restore();
    app.wait(0.1);
    EXPECT_FALSE(app.sees("TelaLoad"));

    press("btnGrafico");
    EXPECT_FALSE(app.sees("TelaLoad"));
    wire.hold("pega_dados_trabalho_aluno");
    press("BotaoAvancaGrafico", 3.1);
    EXPECT_TRUE(app.sees("TelaLoad"));
    // The chart's request is still held here, so closing the charts must itself take the cover
    // away.
    press("btnFecharGrafico");
    EXPECT_FALSE(app.sees("TelaLoad"));
    press("btnFecharRelatorio");
    EXPECT_FALSE(app.sees("nomeAluno"));
}

TEST_F(Report, ClosingTheChartsDuringASwitchKeepsThemClosedAndStartsAfresh) {
    openBookMenu();
    open();
    press("btnGrafico");
    chartBook(1);
    EXPECT_THAT(completion(), ElementsAre("25%", "25%", "16.7%"));
    press("BotaoAvancaGrafico");
    // Closes half a second into the switch, then waits four seconds so that a late step of it
    // would have time to bring the charts back.
    press("btnFecharGrafico", 4);
    EXPECT_FALSE(app.sees("TelaGraficos"));

    wire.takeRequests();
    press("btnGrafico");
    // Book 0 is asked for although option 1 was chosen before, so the earlier choice is not kept.
    EXPECT_THAT(wire.takeRequests(),
                ElementsAre("pega_dados_trabalho_aluno&id_aluno=1001&id_livro=0"));
    EXPECT_THAT(completion(), ElementsAre("0%", "0%", "0%"));
    EXPECT_TRUE(Button(app.node("BotaoAvancaGrafico")).isInteractable());
    EXPECT_FALSE(Button(app.node("BotaoVoltaGrafico")).isInteractable());
}

TEST_F(Report, ThePiesSlicesFollowOneAnother) {
    openBookMenu();
    open();
    press("btnGrafico");
    app.call("GraficosRelatorios", "CriaGraficoPizza");
    double covered = 0;
    for (const Image slice : app.node("ContentPizza").children()) {
        // Each slice is turned back by the share already covered: after a first slice of 0.25, the
        // second stands at -90 degrees.
        EXPECT_NEAR(slice.rotation(), -360 * covered, 1e-6);
        covered += slice.fillAmount();
    }
    EXPECT_NEAR(covered, 1, 1e-6);
}

} // namespace
} // namespace varnel
