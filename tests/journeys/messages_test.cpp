/*
 * Writes, sends and reads messages through the menu, with a school that answers and a wire that
 * can hold, fail or replace its replies. Text is followed from the input field through the request
 * to the reader's screen, which shows that what is coded on the way comes back as typed. Other
 * tests use very long texts and full inboxes, where just the part in sight may be made, and
 * replies that arrive late, out of order or not at all. A test with several users signs one out
 * before it opens the menu as the next.
 */
#include "app/account.h"
#include "platform/ui/long_text.h"
#include "social/messages/conversation.h"

#include "support/menu_journey.h"
#include <QAbstractItemModel>

namespace varnel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Day first, as the messages show it. The date field of a request puts the month first, so the two
// are not interchangeable.
const QString today = QDate::currentDate().toString("dd/MM/yyyy");

// Fields are separated by | and the record ends with *, so records can simply be joined. A flag of
// N counts as unread and S as read.
QString inboxRecord(int id, const QString& readFlag) {
    return QString::number(id) + "|05/03/2025 10:00:00|2001|Paulo|1001|Paulo: Hi|" + readFlag + '*';
}

class Messages : public MenuJourney {
protected:
    /// The message buttons that exist under a list, in sight or not.
    static int madeButtons(const Node& list) {
        // Goes down through all descendants, because the buttons need not be direct children of
        // the list.
        int made = 0;
        for (const Node& child : list.children())
            made += int(child.name().startsWith("Mensagem_")) + madeButtons(child);
        return made;
    }

    void openAs(const QString& user) {
        openBookMenu(user);
        tapInSideMenu("btnMensagens");
        app.waitFor("TituloMsg");
    }

    // With the login still saved, the restart would go straight back to the menu of the same user.
    void switchUser() {
        account::setLoginSaved(false);
        app.restart();
    }

    void press(const QString& target) {
        app.tap(target);
        app.wait(0.1);
    }

    // Finds the option by its exact text. A text that is not listed gives index -1, so the names
    // must match the school's data to the letter.
    void choose(const QString& list, const QString& option) {
        app.choose(list, int(Dropdown(app.node(list)).options().indexOf(option)));
        app.wait(0.1);
    }

    /// The pieces of the open conversation, made into rows or not.
    QString shownConversation() const {
        // Reads the model and not the row nodes, since rows out of sight have no node. The pieces
        // are joined without a separator and so give the text unbroken. Without a model the result
        // is empty.
        const auto* rows = app.node("scrollChat").get("model").value<QAbstractItemModel*>();
        QString shown;
        for (int row = 0; rows && row < rows->rowCount(); ++row)
            shown += rows->index(row, 0).data(rows->roleNames().key("text")).toString();
        return shown;
    }

    /// Presses Send, sits through the confirmation, and gives the one request that was made.
    std::string send() {
        // Drops earlier requests first, so that the count of one covers this press alone. If
        // nothing was sent, value(0) gives an empty string and the test goes on to fail on its own
        // check.
        wire.takeRequests();
        press("btnEncaminharMsg");
        EXPECT_TRUE(app.sees("fundoLoad"));
        app.waitUntil([&] { return !app.sees("painelLoading"); }, 7);
        app.wait(0.1);
        const QStringList requests = wire.takeRequests("grava_mensagem");
        EXPECT_THAT(requests, SizeIs(1));
        return requests.value(0).toStdString();
    }
};

TEST_F(Messages, ATeacherWritesAPupilAnswersAndTheCoordinatorReachesEveryTeacher) {
    // Mixes accents, quotes, markup and signs that have a meaning in a request, all of which must
    // reach the reader unchanged.
    const QString typed = R"(Ação & "it's" <b>100%</b> ^_^ #1)";
    const QString teachersPart = today + " - Paulo Mendonça escreveu:\n" + typed + '\n';

    openAs("professor");
    press("btnEscrever");
    // Send cannot be tapped yet, and the driver reports that by throwing.
    EXPECT_THROW(app.tap("btnEncaminharMsg"), DriverError);
    choose("Drop_Grupo", "Teens Manhã");
    choose("Drop_AlunoProfessor", "Marina Teixeira");
    app.type("txtMensagemDigitada", typed);
    // The body travels coded: ç becomes -1-, ã becomes -6-, the apostrophe -30-, and < its
    // full-width look-alike. The sender's name in its own field keeps its ç.
    EXPECT_EQ(QString::fromStdString(send()),
              "grava_mensagem&data=" + QDate::currentDate().toString("MM/dd/yyyy") +
                  "&todos=8&dequem=2001&dequemnome=Paulo Mendonça&paraquem=1002&mensagem=" + today +
                  " - Paulo Mendon-1-a escreveu: \nA-1--6-o & \"it-30-s\" ＜b>100%＜/b> ^_^ #1");
    EXPECT_TRUE(app.sees("Mensagem_0")) << "The inbox is loaded again.";

    switchUser();
    openAs("novato");
    EXPECT_EQ(app.text("textoQuantNovaMensagem"), "1");
    EXPECT_FALSE(app.sees("btnEscrever"));
    press("btnEntrada");
    EXPECT_EQ(app.text("Mensagem_0"), today + "\n\nPaulo Mendonça");
    press("Mensagem_0");
    EXPECT_EQ(app.text("TrechoConversa_0"), teachersPart);
    // Contains *, | and :, which also separate records and fields. The teacher later reads the
    // text whole, without the blanks at either end.
    app.type("txtResposta", "  2*3 | six, at 10:30  ");
    EXPECT_THAT(send(), HasSubstr("&todos=0&dequem=1002&dequemnome=Marina Teixeira&paraquem=2001"));
    press("btnFecharMensagem");
    EXPECT_FALSE(app.sees("TituloMsg") || app.sees("notificaMensagemNova"));

    switchUser();
    openAs("coordenador");
    press("btnEscrever");
    choose("Drop_Grupo", "Todos os professores");
    app.type("txtMensagemDigitada", "Meeting");
    EXPECT_THAT(send(), HasSubstr("&todos=2002|2001|2003&dequem=3001&dequemnome=Sérgio Magalhães"
                                  "&paraquem=T&"));
    // One message to the group is stored for each of the three teachers, still unread.
    for (const QString teacher : {"2001", "2002", "2003"})
        EXPECT_TRUE(
            schoolSays("pega_mensagens_recebidas&codigo=" + teacher).contains("Meeting|N*"));
    press("btnEscrever");
    // The third entry of the same list stands for a single teacher, so the request names 2002 as
    // the only receiver.
    app.choose("Drop_Grupo", 2);
    EXPECT_THAT(send(),
                HasSubstr("&todos=3&dequem=3001&dequemnome=Sérgio Magalhães&paraquem=2002"));

    switchUser();
    openAs("professor");
    press("btnEntrada");
    press("Mensagem_0");
    // Opening the second message must replace the first conversation: two pieces remain, the
    // teacher's and the pupil's answer.
    press("Mensagem_1");
    EXPECT_EQ(app.text("TrechoConversa_0"), teachersPart);
    EXPECT_EQ(app.text("TrechoConversa_1"),
              today + " - Marina Teixeira escreveu:\n2*3 | six, at 10:30\n");
    EXPECT_THAT(app.node("localBtnChat").children(), SizeIs(2));
}

TEST_F(Messages, AMegabyteWithoutABlankIsReadInPiecesFromItsStartToItsEnd) {
    QString text;
    // Counts letters round the alphabet up to exactly 1,000,000, from 'a' to 'n' (999,999 % 26 is
    // 13). A lost or repeated piece breaks the sequence and shows up in the comparison.
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += QChar('a' + i % 26);
    const QString sender(100'000, 'P');
    openAs("aluno");
    wire.answer("pega_mensagens_recebidas",
                "7|05/03/2025 10:00:00|2001|" + sender + "|1001|" + text + "|N*");
    press("btnEntrada");
    // The sender's name is 100,000 letters long, yet the button holds no more than the date, the
    // blank line and one longest line.
    EXPECT_LE(app.text("Mensagem_0").size(),
              QString("05/03/2025\n\n").size() + longText::longestLine);
    press("Mensagem_0");

    EXPECT_TRUE(app.text("TrechoConversa_0").startsWith("abcdef"));
    EXPECT_EQ(app.areaOf("TrechoConversa_0").top(), app.areaOf("scrollChat").top());
    EXPECT_THAT(app.node("localBtnChat").children().size(), testing::Lt(8))
        << "Only the pieces in sight are made.";
    app.wait(1); // The rest is listed a stretch each frame.
    const QString shown = shownConversation();
    // Compared as a plain condition, so a failure prints a size and not two texts of a megabyte.
    EXPECT_TRUE(shown == text + '\n') << shown.size() << " characters are shown";

    const auto* rows = app.node("scrollChat").get("model").value<QAbstractItemModel*>();
    ASSERT_TRUE(rows);
    ScrollView(app.node("scrollChat")).scrollToEnd();
    app.frame();
    // The rows count from 0, so the last piece carries the number of rows less one.
    const QString last = QString("TrechoConversa_0_%1").arg(rows->rowCount() - 1);
    EXPECT_TRUE(app.sees(last));
    // The message ends with a line break that is not part of the text, hence the one character cut
    // off.
    EXPECT_TRUE(text.endsWith(app.text(last).chopped(1)));
}

TEST_F(Messages, AnInboxOfThousandsMakesOnlyTheButtonsInSightAndKeepsEveryMessageInOrder) {
    constexpr int inboxSize = 5'000;
    constexpr int screenful = 20;
    QString inbox;
    // Ids start at 1 and button names at 0: message 5000 is behind Mensagem_4999, which is what
    // the end of the test relies on.
    for (int id = 1; id <= inboxSize; ++id)
        inbox += QString("%1|05/03/2025 10:00:00|2001|Paulo|1001|Note %1|N*").arg(id);
    openAs("aluno");
    wire.answer("pega_mensagens_recebidas", inbox);
    press("btnEntrada");

    EXPECT_EQ(app.text("IcoFundoQuant"), QString::number(inboxSize));
    EXPECT_LT(madeButtons(app.node("localBtn")), screenful) << "Only the buttons in sight.";
    ScrollView(app.node("localBtn")).scrollToEnd();
    app.frame();
    const QString last = QString("Mensagem_%1").arg(inboxSize - 1);
    const QString beforeLast = QString("Mensagem_%1").arg(inboxSize - 2);
    // The last two buttons are neighbours, so this shows that they neither overlap nor change
    // places.
    EXPECT_LT(app.areaOf(beforeLast).bottom(), app.areaOf(last).top());
    press(last);
    EXPECT_THAT(shownConversation().toStdString(), HasSubstr("Note 5000"));
}

TEST_F(Messages, WhatIsTypedOrPastedStopsWhereAWholeMessageStillReachesTheSchool) {
    // The signs whose codes are the longest in a request: a capital's letter code and a
    // separator's full-width look-alike, three bytes that are sent percent-encoded.
    QString flood;
    // Grows by two characters a turn to at least three times the bound, so the paste is certain to
    // be cut.
    while (flood.size() < 3 * longestTypedText)
        flood += u"É|";
    const QString kept = flood.first(longestTypedText);
    const auto typedIn = [&](const QString& field) { return Label(app.node(field)).text(); };
    openAs("professor");
    press("btnEscrever");
    choose("Drop_Grupo", "Teens Manhã");
    choose("Drop_AlunoProfessor", "Marina Teixeira");
    app.paste("txtMensagemDigitada", flood);
    EXPECT_TRUE(typedIn("txtMensagemDigitada") == kept) << typedIn("txtMensagemDigitada").size();
    // The field is full, so neither the letter nor the line break may get in or push out what is
    // there.
    app.typeAtCaret("x\n");
    EXPECT_TRUE(typedIn("txtMensagemDigitada") == kept) << "Typing stops at the bound.";
    send();

    switchUser();
    openAs("novato");
    press("btnEntrada");
    press("Mensagem_0");
    EXPECT_TRUE(shownConversation().endsWith(kept + '\n')) << "The school keeps it whole.";
    app.paste("txtResposta", flood);
    EXPECT_TRUE(typedIn("txtResposta") == kept) << typedIn("txtResposta").size();
}

TEST_F(Messages, AnUnreadMessageLowersTheCountOnceAndGoesWhenTheSchoolConfirms) {
    openAs("aluno");
    // The broken record gets no button and no count. Messages 1, 2 and 3 become Mensagem_0 to
    // Mensagem_2, and the two marked N make the count 2.
    wire.answer("pega_mensagens_recebidas",
                inboxRecord(1, "N") + inboxRecord(2, "S") + "broken*" + inboxRecord(3, "N"));
    press("btnEntrada");
    EXPECT_EQ(app.text("IcoFundoQuant"), "2");
    // Read messages are hidden at first: the first press brings message 2 into sight, the second
    // hides it again.
    for (const bool showsRead : {true, false}) {
        press("TG_MensagemLidas");
        EXPECT_EQ(app.sees("Mensagem_1"), showsRead);
    }

    wire.answer("mensagem_lida", "0");
    // Opening message 3 twice takes the count from 2 to 1 and not to 0.
    press("Mensagem_2");
    press("Mensagem_2");
    EXPECT_EQ(app.text("IcoFundoQuant"), "1");

    // The confirmation of message 1 comes after the list has changed its order.
    wire.restore();
    wire.hold("mensagem_lida");
    press("Mensagem_0");
    press("btnEnviado");
    // Message 1 was opened as Mensagem_0 and is now Mensagem_1. The late confirmation must remove
    // it by its id; going by position would remove message 3.
    wire.answer("pega_mensagens_recebidas", inboxRecord(3, "N") + inboxRecord(1, "N"));
    press("btnEntrada");
    wire.letGo();
    app.wait(0.1);
    EXPECT_TRUE(app.sees("Mensagem_0"));
    EXPECT_FALSE(app.sees("Mensagem_1"));
    EXPECT_EQ(app.text("IcoFundoQuant"), "1");
}

TEST_F(Messages, SendMakesOneRequestAtATimeAndAFailureKeepsTheText) {
    openAs("professor");
    press("btnEscrever");
    wire.hold("alunos_grupo");
    choose("Drop_Grupo", "Teens Manhã");
    choose("Drop_Grupo", "Solvi Tarde");
    // The reply for the second group is released first and the one for the first group last. The
    // late one must not replace the list: one leading entry and the five pupils of the group
    // chosen last.
    for (const int newestFirst : {1, 0}) {
        wire.letGo(newestFirst);
        app.wait(0.1);
    }
    EXPECT_THAT(Dropdown(app.node("Drop_AlunoProfessor")).options(), SizeIs(1 + 5));

    app.type("txtMensagemDigitada", " Hi ");
    press("btnEncaminharMsg");
    EXPECT_THAT(wire.takeRequests("grava_mensagem"), IsEmpty()) << "No pupil is chosen yet.";

    app.choose("Drop_AlunoProfessor", 1);
    wire.fail("grava_mensagem");
    press("btnEncaminharMsg");
    wire.answer("grava_mensagem", "0");
    press("btnEncaminharMsg");
    EXPECT_EQ(app.text("txtAlertMSG"), "Não foi possivel enviar está mensagem.");
    press("btnAlertOk");

    wire.restore();
    wire.hold("grava_mensagem");
    press("btnEncaminharMsg");
    press("btnEncaminharMsg");
    // Four presses make three requests: one fails, one is refused with 0, one is held, and the
    // press during the hold sends nothing. The last one still carries the text with its blanks.
    const QStringList requests = wire.takeRequests("grava_mensagem");
    ASSERT_THAT(requests, SizeIs(3));
    EXPECT_THAT(requests.last().toStdString(), EndsWith("escreveu: \n Hi "));
}

TEST_F(Messages, EmptyListsSaySoAndNoFailureLeavesACoverUp) {
    prefs::setInt("Quintaro_idiomaSel", 1);
    openAs("novato");
    press("btnEntrada");
    EXPECT_EQ(app.text("txtMsgAviso"), "There are no new messages in your mailbox.");

    wire.setOffline(true);
    press("btnEnviado");
    EXPECT_TRUE(app.sees("canvasLoading"));
    app.wait(1.5);
    // A failed load must not be shown as an empty mailbox, so the notice stays away together with
    // the cover.
    EXPECT_FALSE(app.sees("canvasLoading") || app.sees("txtMsgAviso"));

    wire.restore();
    wire.hold("pega_mensagens_recebidas");
    press("btnFecharMensagem");
    EXPECT_TRUE(app.sees("painelLoading")) << "Closing waits for the menu's badge.";
    // The held reply is let go with the school stopped, so the panel has to close although the
    // badge cannot be refreshed.
    school.stop();
    wire.letGo();
    app.wait(0.1);
    EXPECT_FALSE(app.sees("TituloMsg"));
}

} // namespace
} // namespace varnel
