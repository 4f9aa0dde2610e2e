/*
 * Checks the parsers and rules of messages, rankings and reports without a scene: strings in the
 * service's form go in, lists or texts come out. The record parsers get good and broken entries in
 * one input, so that a malformed one has to be dropped without losing its neighbours.
 */
#include "social/messages/conversation.h"
#include "social/messages/message_escape.h"
#include "social/messages/recipients.h"
#include "social/rank/ranking.h"
#include "social/report/chart_scores.h"
#include "social/report/report_lines.h"
#include "support/journey.h"

namespace varnel {
namespace {

const QString dashes(50, '-');

TEST(MessageEscape, UsesTheCodesThatOtherClientsUse) {
    // A code is the letter's number between hyphens, with an underscore after the number for a
    // capital: Á is -3_-. Ç has a number of its own, 2, and letters without a code, such as ø,
    // pass unchanged.
    const std::pair<QString, QString> cases[] = {
        {"Ação", "A-1--6-o"},     {"It's", "It-30-s"},
        {"¿Qué?", "-26-Qu-11-?"}, {"ÇÁÑŸ¡ü", "-2--3_--20_--29_--27--25-"},
        {"øßå", "øßå"},           {"", ""}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(encodeLetters(plain), coded);
        EXPECT_EQ(decodeLetters(coded), plain);
    }
}

TEST(MessageEscape, ReadsCodeLikeTextInTheSharedOrder) {
    // Plain text that looks like a code is read as one. Where two codes share a hyphen, 3 is taken
    // before 1, and 1 before 2: -1-3- gives -1á and -2-1- gives -2ç.
    EXPECT_EQ(decodeLetters(encodeLetters("-5-")), "â");
    EXPECT_EQ(decodeLetters(encodeLetters("ç3-")), "-1á");
    EXPECT_EQ(decodeLetters("-2-1-"), "-2ç");
    EXPECT_EQ(decodeLetters("-1_--26_-"), "-1_--26_-");
}

/// Every code replaced in turn, as the service's other clients decode.
QString decodedCodeByCode(QString text) {
    const QString letters = "çÇáàâãóòôõéèêíìîúùûñäëïöü¿¡ýÿ'";
    // Numbers go down from 30 to 3, then come 1 and 2. This order decides which code gets a shared
    // hyphen. Signs without a capital, such as ¿, get no underscore code.
    for (int number = int(letters.size()); number > 2; --number) {
        text.replace(QString("-%1-").arg(number), letters[number - 1]);
        if (letters[number - 1].toUpper() != letters[number - 1])
            text.replace(QString("-%1_-").arg(number), letters[number - 1].toUpper());
    }
    return text.replace("-1-", "ç").replace("-2-", "Ç");
}

TEST(MessageEscape, DecodesInOneReadingAsCodeByCodeDoes) {
    // So few signs make overlapping and broken codes frequent.
    const QString signs = "-1235_a0";
    for (int round = 0; round < 20'000; ++round) {
        QString text;
        for (int length = randomInt(0, 16); length > 0; --length)
            text += signs[randomInt(0, int(signs.size()))];
        ASSERT_EQ(decodeLetters(text), decodedCodeByCode(text)) << text.toStdString();
    }
}

TEST(Conversation, SkipsMalformedRecordsAndSplitsTheRestIntoParts) {
    // The inbox takes seven fields and gets the receiver from the argument. The first record has
    // two, and the bar inside the second's message makes eight. Sent messages take eight, the last
    // being the receiver, so there the record of seven is skipped.
    const QList<MensagemT> inbox = parseMessages(
        {"half|a record", "8|d|2|Bia|1|a|b|N",
         "9|05/03/2025 10:00:00|2|Bia|1|Bia:%20%0AAt%2010:30%0A" + dashes + "%0Ano%20colon|S"},
        "Ana");
    ASSERT_THAT(inbox, SizeIs(1));
    EXPECT_EQ(inbox[0].dataEnvio, "05/03/2025");
    EXPECT_EQ(inbox[0].nomeParaQuem, "Ana");
    const QStringList parts = inbox[0].mensagemEnviada;
    ASSERT_THAT(parts, SizeIs(2));
    // The line breaks after the first colon only, so 10:30 stays whole.
    EXPECT_EQ(shownPart(parts[0]), "Bia:\nAt 10:30\n");
    EXPECT_EQ(shownPart(parts[1]), "no colon\n");
    EXPECT_EQ(quotedConversation(parts),
              "Bia:\n At 10:30\n" + dashes + "\nno colon\n" + dashes + '\n');

    const QList<MensagemT> sent = parseMessages({"1|d|1|Ana|2|x|N", "2|d|1|Ana|2|x|N|Bia"}, {});
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].nomeParaQuem, "Bia");
}

TEST(Conversation, ALongPartIsShownInPiecesThatKeepItsWriterAndItsEnds) {
    const QString header = "05/03/2025 - Bia escreveu";
    const QString longBody(3000, 'x');
    const QList<ShownPiece> pieces =
        shownPieces({"05/03/2025 - Ana escreveu:Oi", header + ':' + longBody}, "Ana");
    ASSERT_THAT(pieces, SizeIs(5));
    EXPECT_EQ(pieces[0], (ShownPiece{.name = "TrechoConversa_0",
                                     .text = "05/03/2025 - Ana escreveu:\nOi\n",
                                     .isOwn = true,
                                     .opensPart = true,
                                     .closesPart = true}));
    QString body;
    for (qsizetype piece = 1; piece < pieces.size(); ++piece) {
        const ShownPiece& shown = pieces[piece];
        EXPECT_EQ(shown.name,
                  "TrechoConversa_1" + (piece > 1 ? QString("_%1").arg(piece - 1) : ""));
        EXPECT_EQ(shown.part, 1);
        EXPECT_FALSE(shown.isOwn);
        EXPECT_EQ(shown.opensPart, piece == 1);
        EXPECT_EQ(shown.closesPart, piece == pieces.size() - 1);
        body += shown.text;
    }
    // Joined, the pieces give the whole part, but without the break after the colon that the short
    // part above has.
    EXPECT_EQ(body, header + ':' + longBody + '\n');
}

TEST(Conversation, AStretchHoldsFewPiecesHoweverShortTheyAre) {
    // Each empty part is a row of the list, and a frame that makes twenty thousand rows is late.
    ShownPieces pieces(QStringList(20'000, "x"), "Ana");
    // 30,000 exceeds the number of parts, so a limit on pieces has to end the stretch; the rest
    // stay for later calls.
    EXPECT_LT(pieces.next(30'000).size(), 1'000);
    EXPECT_FALSE(pieces.isDone());
}

TEST(Recipients, EachListHasItsOwnSeparators) {
    // Stars separate the records and bars the fields. A star at the start or end adds no empty
    // recipient, and a plain 0 gives an empty list.
    EXPECT_THAT(parseGroups("1|A|T|7*broken*2|B|T|7", "3"), SizeIs(2));
    const QList<Alunos_Professores> pupils = parsePupils("*5|Ana|e|u|c|A|S*6|short", "A");
    ASSERT_THAT(pupils, SizeIs(1));
    EXPECT_EQ(pupils[0].ativo, "S");
    EXPECT_THAT(parseTeachers("7|T|e|u|c|S*8|U|e|u|c|S*"), SizeIs(2));
    EXPECT_THAT(parseTeachers("0"), IsEmpty());
}

TEST(Ranking, ABrokenRecordDoesNotShiftTheOthers) {
    // The last record has no fifth field, so its place is empty. With true, an extra field after
    // the name is skipped, and an empty score becomes 0.
    EXPECT_THAT(
        parseRanking("1|Ana|Sul|90|1*oops|x*3|Caio|Norte|70", false),
        ElementsAre(Standing{"1", "Ana", "Sul", "90"}, Standing{"", "Caio", "Norte", "70"}));
    EXPECT_THAT(parseRanking("1|Ana|Teens|Sul||4*", true),
                ElementsAre(Standing{"4", "Ana", "Sul", "0"}));
    EXPECT_THAT(parseRanking("0", false), IsEmpty());
    EXPECT_THAT(parseRanking("*|*||||*", false), IsEmpty()) << "No blank row.";
}

TEST(Ranking, AFloodOfRecordsIsCutToItsFirstPlacesAndThePupilsOwn) {
    QString flood;
    for (int place = 1; place <= 20'000; ++place)
        flood += QString("%1|Ana|Sul|9|%1*").arg(place);
    // The reply's last record is the pupil's own and is kept beyond the limit.
    const QList<Standing> shown = parseRanking(flood + "7|Lucas|Norte|1|19999*", false);
    ASSERT_THAT(shown, SizeIs(longestRanking + 1));
    EXPECT_EQ(shown[longestRanking - 1].place, QString::number(longestRanking));
    EXPECT_EQ(shown.last(), (Standing{"19999", "Lucas", "Norte", "1"})) << "The pupil's own.";
    // Cutting before the first "501|" leaves 500 records, exactly the limit, so no extra row
    // follows.
    EXPECT_THAT(parseRanking(flood.first(flood.indexOf("501|")), false), SizeIs(longestRanking));
}

TEST(ReportLines, KeepsTheListedBooksNewestFirst) {
    // d2 is dropped for its title and d3 for its missing fields. The others come out in reverse,
    // so the reply has to run from old to new.
    const QList<InfoLinhaRelatorio> lines = parseReport(
        "d1|in|Orvo Lab|out|Pallomar 1|-|Lessons 2*$d2|in|x|out|Tamble 1|9|L*$d3|short*$"
        "d4|in|Orvo Dictation|out|Solvi Advanced|80%|Lesson 3*$",
        teenageTitles());
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0].cells(), ElementsAre("d4", "in", "Solvi Advanced", "Orvo Dictation",
                                              "Lesson 3", "80%", "out"));
    EXPECT_EQ(lines[1].Data, "d1");
}

TEST(ReportLines, TheCalendarFollowsTheHeightOnFourByThreeAndOnTwiceAsWideScreens) {
    // The height counts at 4:3, which is 1.33, and from 2 upwards, but not at 1.6, 1.78 or 1.99.
    const std::pair<QSizeF, bool> screens[] = {
        {{1024, 768}, true},   {{2048, 1536}, true}, {{1280, 720}, false}, {{1280, 800}, false},
        {{1990, 1000}, false}, {{2000, 1000}, true}, {{1600, 720}, true}};
    for (const auto& [screen, followsHeight] : screens)
        EXPECT_EQ(calendarFollowsHeight(screen), followsHeight) << screen.width();
}

TEST(ChartScores, EachLessonCountsOnceWithItsBestScore) {
    // Lesson 3 and Unit 3 are the same lesson, so 80 beats 50 and 70. Fractions are cut, 69.9 to
    // 69 and 87,5 to 87, and a score that is no number counts as 0.
    const BookScores scores = BookScores::parse(
        "41|t|Orvo Dictation|Lesson 3|80|;41|t|Orvo Dictation|Unit 3|50;41|t|Orvo Dictation|Unit "
        "3|70;"
        "41|t|Orvo Dictation|Lesson 1|69.9;41|t|Orvo Dictation|Lesson 2|soon;Orvo Dictation|short;"
        "41|t|Orvo Challenge|Lessons%204%20-%205|87,5;41|t|Orvo Challenge|Lessons 3|70;"
        "41|t|Orvo Lab|Lessons 1|-;41|t|Orvo Lab|Lesson 1|-;41|t|Orvo Lab|Lessons 2|100");
    EXPECT_THAT(scores.atividadesDIC.of(dictationLabels(41)), ElementsAre(69, 0, 80, 0, 0, 0));
    EXPECT_THAT(scores.atividadesCHA.of(challengeLabels(41)), ElementsAre(0, 70, 87, 0));
    // 80 passes and 69 does not, so 1 of 6 gives 16.7%. In the Challenge 70 and 87 pass, which is
    // 2 of 4; measured against a total of 1, the share stops at 100%.
    EXPECT_EQ(percentText(scores.atividadesDIC.percentPassed(6)), "16.7%");
    EXPECT_EQ(percentText(scores.atividadesCHA.percentPassed(4)), "50%");
    EXPECT_EQ(percentText(scores.atividadesLAB.percentPassed(8)), "12.5%");
    EXPECT_EQ(percentText(scores.atividadesCHA.percentPassed(1)), "100%");
    EXPECT_THAT(challengeLabels(43), ElementsAre("Units 1 - 2", "Unit 3", "Units 4 - 5", "Unit 6"));
}

} // namespace
} // namespace varnel
