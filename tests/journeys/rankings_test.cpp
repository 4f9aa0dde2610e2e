/*
 * Plays the ranking screen through the side menu, checking both the requests it sends and the rows
 * it then draws. The tests script the wire's replies where the defaults will not do, open a book
 * menu for a kind of user, open the ranking and change its drop-down lists. Rows are read back
 * from the nodes that exist at that moment, so a long list yields just the part that has been
 * made. A choice leaves the other lists as they were, so the order of choices inside a test
 * matters.
 */
#include "platform/ui/long_text.h"
#include "social/rank/ranking.h"
#include "support/menu_journey.h"

namespace varnel {
namespace {

class Rankings : public MenuJourney {
protected:
    void open() {
        // Drops what the book menu sent, so that the next commands() starts with the requests of
        // this screen.
        wire.takeRequests();
        tapInSideMenu("btnRanking");
        app.wait(0.2);
    }

    void choose(const QString& list, int option) {
        app.choose(list, option);
        app.wait(0.1);
    }

    // Taking empties the record, so a call reports what was sent since the last one. The filter
    // keeps requests that have at least one parameter.
    QStringList commands() { return wire.takeRequests().filter("&"); }
    /// The rows that the list has made, in their order.
    QList<Node> rows() const {
        QList<Node> made;
        collect(app.node("mostraInfo"), made);
        // The number after the five letters of "aluno" is compared as an integer, so aluno10 comes
        // after aluno2; as text it would come before.
        std::ranges::sort(made, {}, [](const Node& row) { return row.name().sliced(5).toInt(); });
        return made;
    }
    // Goes down through containers but stops at a row, so nothing inside a row can be counted as
    // another one.
    static void collect(const Node& parent, QList<Node>& made) {
        for (const Node& child : parent.children()) {
            if (child.name().startsWith("aluno"))
                made.append(child);
            else
                collect(child, made);
        }
    }
    static QString colorOf(const Node& node) { return node.get("color").value<QColor>().name(); }
};

TEST_F(Rankings, EachChoiceSendsItsRequestAndShowsThePupilsOwnRow) {
    openBookMenu("aluno");
    open();
    EXPECT_THAT(commands(), ElementsAre("select_lista&id_usuario=1001&tipo=aluno",
                                        "ranking_nacional&categoria=1&categoria2=1&idAluno=1001"));
    // Each step builds on the one before: the second request carries book '10' because the first
    // step chose it, and the third loses it because option 0 clears the book.
    const struct {
        QString list;
        int option;
        QString request;
    } steps[] = {
        {"dropLivros", 1,
         "ranking_nacional_livro&categoria=1&idLivro='10'&categoria2=1&idAluno=1001"},
        {"dropPais", 1,
         "ranking_escola_livro&idLivro='10'&idEscola=1&idAluno=1001&idEscola2=1&idLivro2='10'"},
        {"dropLivros", 0, "ranking_escola&idEscola=1&idAluno=1001&idEscola2=1"},
        {"dropClasse", 1, "ranking_grupo&idGrupo=2001"},
        {"dropLivros", 7, "ranking_grupo_livro&idGrupo=2001&idLivro='14'"},
    };
    for (const auto& [list, option, request] : steps) {
        choose(list, option);
        EXPECT_THAT(commands(), ElementsAre(request));
        QStringList highlighted;
        // Both the background and the text colour must match. A second highlighted row, or none,
        // changes the length of the list and fails the check.
        for (const Node& row : rows())
            if (colorOf(row) == "#d90000" && colorOf(row.child(1)) == "#ffffff")
                highlighted << Label(row.child(1)).text() << Label(row.child(2)).text();
        EXPECT_THAT(highlighted, ElementsAre("Lucas Araújo", "Varnel Campinas"));
    }
    app.tap("btnFecharRank");
    EXPECT_FALSE(app.sees("dropPais"));
}

TEST_F(Rankings, OnlyTheNewestLoadIsShownAndAFailureTakesTheCoverDown) {
    openBookMenu("professor");
    open();
    // Option 0 stands for no particular class, so two classes make three entries.
    EXPECT_THAT(Dropdown(app.node("dropClasse")).options(), SizeIs(1 + 2));

    // The older load is held back while the newer one is answered. Its rows arrive last, at
    // letGo(), and must not replace the two of the group.
    wire.hold("ranking_escola");
    choose("dropPais", 1);
    EXPECT_TRUE(app.sees("TelaLoading"));
    // Records are divided by "*" and fields by "|". A group's record has six fields, one more than
    // a national one.
    wire.answer("ranking_grupo", "1|Ana|A|Sul|9|1*2|Bia|A|Sul|8|2");
    choose("dropClasse", 1);
    wire.letGo();
    app.wait(0.1);
    ASSERT_THAT(rows(), SizeIs(2));
    EXPECT_EQ(colorOf(app.node("aluno0")) + colorOf(app.node("aluno1")), "#ffffff#c2c2c2");

    // A load that fails must also clear the rows of the previous choice, or they would pass for
    // the new one's.
    wire.setOffline(true);
    choose("dropLivros", 2);
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_FALSE(app.sees("TelaLoading"));
}

TEST_F(Rankings, AbsurdlyLongNamesAreCutShortWithAnEllipsis) {
    const QString name(1'000'000, 'N'), school = "Escola " + QString(200'000, 'E');
    wire.answer("select_lista", "*" + QString(300'000, 'C') + "|2001");
    wire.answer("ranking_nacional", "1|" + name + '|' + school + "|99|1*2|Bia|Sul|8|2");
    openBookMenu("aluno");
    open();
    ASSERT_THAT(rows(), SizeIs(2));
    for (const QString& cut :
         {Label(app.node("aluno0").child(1)).text(), Label(app.node("aluno0").child(2)).text(),
          Dropdown(app.node("dropClasse")).options().value(1)}) {
        // The ellipsis counts towards the limit, so one character less than longestLine is left of
        // the name itself.
        EXPECT_EQ(cut.size(), longText::longestLine);
        EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    }
    EXPECT_EQ(Label(app.node("aluno1").child(1)).text(), "Bia");
}

TEST_F(Rankings, AFloodOfStandingsMakesOnlyTheRowsInSightAndReachesTheLastByScrolling) {
    constexpr int screenful = 20;
    QString flood;
    // arg() fills every %1 at once: place 1 gives "1|Nome1|Escola|99999|1*".
    for (int place = 1; place <= 5 * longestRanking; ++place)
        flood += QString("%1|Nome%1|Escola|%2|%1*").arg(place).arg(100'000 - place);
    wire.answer("ranking_nacional", flood);
    openBookMenu("aluno");
    open();
    EXPECT_LT(rows().size(), screenful) << "Only the rows in sight.";
    EXPECT_EQ(Label(rows().value(0).child(1)).text(), "Nome1");
    ScrollView(app.node("mostraInfo")).scrollToEnd();
    // The list needs a frame after the scroll to make the rows of its new position.
    app.frame();
    EXPECT_LT(rows().size(), screenful);
    const auto nameFromEnd = [&](int back) {
        return Label(rows().value(rows().size() - 1 - back).child(1)).text();
    };
    // The list ends at longestRanking, and the last record of the reply follows it directly; the
    // places between are left out.
    EXPECT_EQ(nameFromEnd(1), QString("Nome%1").arg(longestRanking));
    EXPECT_EQ(nameFromEnd(0), QString("Nome%1").arg(5 * longestRanking)) << "The pupil's own.";
}

TEST_F(Rankings, TheCoverWaitsForTheClassListAFailedOneForAChoiceAndACoordinatorForNone) {
    openBookMenu("aluno");
    wire.hold("select_lista");
    open();
    EXPECT_TRUE(app.sees("TelaLoading")) << "No \"no results\" while the class list is coming.";
    // An empty class list is still an answer, so the ranking loads. The failed list below sends no
    // ranking request until something is chosen.
    wire.answerHeld(0, "");
    app.wait(0.1);
    EXPECT_THAT(rows(), Not(IsEmpty()));
    app.tap("btnFecharRank");

    wire.restore();
    wire.fail("select_lista");
    open();
    EXPECT_THAT(commands(), SizeIs(1));
    EXPECT_FALSE(app.sees("TelaLoading"));
    choose("dropPais", 1);
    EXPECT_THAT(rows(), Not(IsEmpty()));
    app.tap("btnFecharRank");

    // The new user type and language are read when the screen opens again; this type sends no
    // select_lista at all.
    prefs::setString("tipoUsuario", "O");
    prefs::setInt("Quintaro_idiomaSel", 1);
    open();
    EXPECT_THAT(commands(), ElementsAre("ranking_nacional&categoria=1&categoria2=1&idAluno=1001"));
    EXPECT_EQ(app.text("dropPais") + '/' + app.text("rotuloEscola"), "National Ranking/School");
}

} // namespace
} // namespace varnel
