/*
 * Checks how a pupil's progress is kept on the device and at the school, and how the two are
 * brought together. A finished activity is handed off, which changes the stored copy, sends it and
 * sets the queued reports going; coming back to the activity list synchronises again. The tests
 * break the wire or stop the school between these steps, change the school's copy as another
 * device would, and then see that no pass is lost. The last ones compare requests byte for byte
 * and read report records without the app.
 */
#include "support/menu_journey.h"

#include "app/service/addresses.h"
#include "progress/keys.h"
#include "progress/report_queue.h"
#include "progress/store.h"

namespace varnel {
namespace {

using progress::Property;

// User name, book and pupil id. It follows a property's name directly, as in
// faseAtualnovato_10_1002.
const QString key = "novato_10_1002";
const QString lessons = "dicsCompletosSemAdv" + key;
const QString groups = "chasCompletosSemAdv" + key;
// Here the book and the pupil id stand together without a separator: 10 and 1002.
const QString dictationQueue = "101002DICTATION_Rel";
const QString challengeQueue = "101002CHALLENGE_Rel";

/// A Dictation list with those lessons, counted from 1, passed.
QString passed(std::initializer_list<int> numbers) {
    // passed({1, 12}) gives S, ten times N, then S. The numbers must lie between 1 and 12, as they
    // index the list directly.
    QStringList entries(12, "N");
    for (const int number : numbers)
        entries[number - 1] = "S";
    return entries.join('|');
}

// Gives "*10|7|60|01/03/2026|09:05:00|09:10:30" for label 7 and score 60. The label is appended
// after arg() has run, because a label such as 1%20-%203 contains signs that arg() would take for
// place markers.
QString recordOf(const QString& label, const QString& score, int book = 10) {
    return QString("*%1|").arg(book) + label + '|' + score + "|01/03/2026|09:05:00|09:10:30";
}

class Progress : public MenuJourney {
protected:
    // The index counts from 0, so the button btDic12 belongs to index 11. It is set before the
    // call, and the pause afterwards leaves time for the requests that follow.
    void handOff(const QString& tipo, int index, int pontos) {
        progress::setActivityIndex(index);
        app.call("ClickSelecionaDidatico", "completouAtvSemAdv", {tipo, pontos});
        app.wait(0.5);
    }

    // Leaving the list and choosing it again is what starts a new synchronisation.
    void synchroniseAgain() {
        app.tap("btVoltar");
        chooseActivities();
        app.wait(0.2);
    }

    void run(Routine routine) {
        Node::find("controleBase").component<Component>()->start(std::move(routine));
        app.wait(0.5);
    }

    // Asks the school directly, past any failure set on the wire, so it tells the true state even
    // while the app's own reads fail.
    QString atSchool(const QString& name) { return schoolSays("pegaDados&vlr=" + name); }

    void setAtSchool(const QString& name, const QString& value) {
        schoolSays("gravaDados&vlr=" + name + "&texto_gravar=" + value);
    }

    /// The requests since the last call, byte for byte as they follow the command address.
    QStringList takeExactRequests() {
        QStringList requests;
        // Taking the new requests gives their number, and that many are read from the end of the
        // full record. The addresses there still have their percent codes.
        for (const HttpRequest& request : wire.sent().last(wire.takeRequests().size()))
            requests.append(QString(request.address).remove(addresses::command()));
        return requests;
    }
};

TEST_F(Progress, AFirstVisitReadsTheEightPropertiesInOrderAndCreatesTheLists) {
    openModules(10, "novato");
    wire.takeRequests();
    app.tap("btAtividades");
    app.tap("btSemAdventure");
    // Until the scene changes nothing may be requested, so the reads below can only come from the
    // scene itself.
    app.wait(2.9);
    EXPECT_THAT(wire.takeRequests(), IsEmpty());
    app.waitForScene("SelecionaDidaticos");
    app.wait(0.5);

    QStringList reads;
    // Ten reads for eight properties: the two lists of the activity screen are read a second time
    // at the end.
    for (const char* name : {"chasCompletos", "dicsCompletos", "adventureFaseCompleta", "bestScore",
                             "faseAtual", "dicsCompletosSemAdv", "chasCompletosSemAdv",
                             "jaJogouAdventure", "dicsCompletosSemAdv", "chasCompletosSemAdv"})
        reads.append("pegaDados&vlr=" + (name + key));
    EXPECT_EQ(wire.takeRequests("pegaDados"), reads);
    EXPECT_EQ(prefs::value("faseAtual" + key), QVariant(1));
    EXPECT_EQ(prefs::getString("jaJogouAdventure" + key), "");
    EXPECT_EQ(atSchool(lessons), passed({}));
    EXPECT_EQ(atSchool(groups), "S|S|S|N|S|N|S|S|S|N|S|N");
    // A fresh list already holds S in eight places, and these must not show up as check marks.
    EXPECT_FALSE(app.sees("checkCha1"));
}

TEST_F(Progress, TheHandOffMarksOnlyAPassAndClosesTheActivity) {
    openActivityList(10, "novato");
    app.tap("btDic12");
    EXPECT_EQ(app.scenes().last(), "Dictation");
    EXPECT_EQ(prefs::getInt("atvJogadaAdv" + key), 11);
    // One point below the pass mark in both kinds: 69 of 70 for a Dictation, 6 of 7 for a
    // Challenge.
    handOff("D", 11, 69);
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "SelecionaDidaticos"));
    handOff("C", 0, 6);
    EXPECT_FALSE(app.sees("checkDic12") || app.sees("checkCha1"));

    // A stored list with a single entry. The pass at index 11 must extend it to twelve and keep
    // the first, which gives lessons 1 and 12.
    prefs::setString(lessons, "S");
    handOff("D", 11, 70);
    handOff("C", 1, 7);
    handOff("C", 4, 10);
    EXPECT_TRUE(app.sees("checkDic12") && app.sees("checkCha2"));
    EXPECT_EQ(atSchool(lessons), passed({1, 12}));
    // A fresh list has N in places 4, 6, 10 and 12. Index 1 turns the second of them, place 6,
    // into S, while index 4 lies beyond the four and changes nothing.
    EXPECT_EQ(atSchool(groups), "S|S|S|N|S|S|S|S|S|N|S|N");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "SelecionaDidaticos"));
}

TEST_F(Progress, APassMadeWhileTheSchoolIsDownSurvivesARestartAndArrivesOnce) {
    openActivityList(10, "novato");
    school.stop();
    // Puts the report of lesson 2 in the queue by hand; the handoff on the next line adds the pass
    // itself.
    progress::queueReport(progress::Activity::dictation, "2", 80, "09:05:00");
    handOff("D", 1, 80);
    app.restart();
    app.waitForScene("menuLogado");
    app.wait(1);
    EXPECT_NE(prefs::getString(dictationQueue), "");

    school.start();
    setAtSchool(lessons, passed({5})); // On another device.
    wire.takeRequests();
    app.restart();
    app.waitForScene("menuLogado");
    chooseBook(10);
    chooseActivities();
    // With 0 points this passes nothing, so lesson 1 stays N. It serves to set off the waiting
    // uploads.
    handOff("D", 0, 0);

    EXPECT_TRUE(app.sees("checkDic2") && app.sees("checkDic5"));
    EXPECT_EQ(atSchool(lessons), passed({2, 5}));
    EXPECT_THAT(wire.takeRequests("trabalho_aluno"), SizeIs(1));
    EXPECT_EQ(schoolSays("LivroAlunoRelatorio&id_aluno=1002"), "1");
    // The first field of the avatar reply is the id that the rank is asked for. A rank other than
    // zeros shows that the mark was counted too.
    EXPECT_NE(schoolSays("pega_rank&id_avatar=" +
                         schoolSays("pega_avatar&id_aluno=1002").section('|', 0, 0)),
              "0|0|0");

    // Confirmed again, the copy follows the school, which may reset it.
    setAtSchool(lessons, "");
    synchroniseAgain();
    EXPECT_FALSE(app.sees("checkDic2"));
}

TEST_F(Progress, AnEmptyReplyDoesNotEraseAnUnconfirmedPass) {
    // Writing fails from the start, so the school never receives a list and its reply stays empty
    // through the first synchronisation.
    wire.fail("gravaDados");
    openActivityList(10, "novato");
    handOff("D", 2, 100);
    synchroniseAgain();
    EXPECT_TRUE(app.sees("checkDic3"));
    wire.restore();
    synchroniseAgain();
    EXPECT_EQ(atSchool(lessons), passed({3}));
}

TEST_F(Progress, ACopyThatMayLackTheSchoolsPassesIsMergedBeforeItIsSent) {
    setAtSchool(lessons, passed({7}));
    // The device has no copy from the school, so lesson 1 is kept back: sending it now would
    // overwrite lesson 7.
    wire.fail("pegaDados");
    openActivityList(10, "novato");
    handOff("D", 0, 100);
    EXPECT_EQ(atSchool(lessons), passed({7})) << "It was never downloaded";
    wire.restore();
    handOff("D", 1, 100);
    // The first successful read joins all three sources: lesson 1 from before, lesson 2 from now
    // and lesson 7 from the school.
    EXPECT_EQ(atSchool(lessons), passed({1, 2, 7}));

    wire.fail("gravaDados");
    handOff("D", 2, 100);
    wire.restore();
    // The write of lesson 3 failed and lesson 8 was added elsewhere. The next pass must read
    // first, since sending its own copy would lose the 8.
    setAtSchool(lessons, passed({1, 2, 7, 8}));
    handOff("D", 3, 100);
    EXPECT_EQ(atSchool(lessons), passed({1, 2, 3, 4, 7, 8}));
}

TEST_F(Progress, AFailedDownloadOrALongPauseDoesNotEraseAnotherDevicesPasses) {
    openActivityList(10, "novato");
    handOff("D", 0, 100);
    // Lesson 5 comes from another device while this one fails to synchronise, so the copy here is
    // out of date without holding anything wrong.
    setAtSchool(lessons, passed({1, 5}));
    wire.setOffline(true);
    synchroniseAgain();
    wire.restore();
    handOff("D", 1, 100);
    EXPECT_EQ(atSchool(lessons), passed({1, 2, 5}));

    // The list stays open overnight.
    const QString lastContact = "downloaded:" + lessons;
    // Moves the stored time of the last contact back by 720. The copy then counts as old and is
    // merged with the school's before lesson 3 is sent, which keeps lesson 6.
    prefs::setInt(lastContact, prefs::getInt(lastContact) - 12 * 60);
    setAtSchool(lessons, passed({1, 2, 5, 6}));
    handOff("D", 2, 100);
    EXPECT_EQ(atSchool(lessons), passed({1, 2, 3, 5, 6}));
}

TEST_F(Progress, APassSentBeforeTheSchoolKnowsOfTheAdventureOutlivesTheFirstPlay) {
    openModules(10, "novato");
    wire.setOffline(true);
    chooseAdventure();
    app.wait(0.5);
    wire.restore();
    progress::setDone(Property::dicsCompletos, 0);
    run(progress::send(Property::dicsCompletos));
    ASSERT_EQ(atSchool("dicsCompletos" + key), passed({1}));

    app.load("faseA1"); // As when the time is up.
    app.wait(1);
    // The school learns of the adventure only now. Treating this as a first play would start the
    // lists afresh and wipe the pass sent before.
    EXPECT_EQ(atSchool("jaJogouAdventure" + key), "S");
    EXPECT_EQ(atSchool("dicsCompletos" + key), passed({1}));
}

TEST_F(Progress, AnOlderWriteThatArrivesLastLeavesTheCopyUnconfirmed) {
    openActivityList(10, "novato");
    app.wait(0.2);
    wire.hold("gravaDados");
    handOff("D", 0, 100);
    handOff("D", 1, 100);
    // The second write, with lessons 1 and 2, arrives first, and the first, with lesson 1 alone,
    // arrives last and overwrites it. The school then has less than the device.
    wire.letGo(1);
    app.wait(0.2);
    wire.restore();
    app.wait(0.2);
    ASSERT_EQ(atSchool(lessons), passed({1}));
    synchroniseAgain();
    // Passes only if the device did not take its copy for confirmed after the older write came in.
    EXPECT_EQ(atSchool(lessons), passed({1, 2}));
}

TEST_F(Progress, AnAdventureBegunOfflineIsNotTakenForAFirstPlayLater) {
    openModules(10, "novato");
    wire.setOffline(true);
    chooseAdventure();
    app.load("menuLogado");
    progress::setDone(Property::dicsCompletos, 0);
    // The device and the school each lead in one field: 90 against 50, and 10 against 60. The
    // merge takes the better of both, 90|60|0, whereas for the stage the device's 2 stands against
    // the school's 3.
    progress::set(Property::bestScore, "90|10|0");
    progress::set(Property::faseAtual, "2");
    setAtSchool("bestScore" + key, "50|60|0");
    setAtSchool("faseAtual" + key, "3");

    wire.restore();
    wire.fail("gravaDados");
    run(progress::synchronise());
    // Reads work again but writes fail, so the school still does not know of the adventure.
    // Starting afresh must leave the unsent pass alone in that state.
    progress::startAfresh(Property::dicsCompletos);
    EXPECT_EQ(progress::value(Property::dicsCompletos), passed({1}));

    wire.restore();
    run(progress::synchronise());
    EXPECT_EQ(atSchool("jaJogouAdventure" + key), "S");
    EXPECT_EQ(atSchool("dicsCompletos" + key), passed({1}));
    EXPECT_EQ(atSchool("bestScore" + key), "90|60|0");
    EXPECT_EQ(atSchool("faseAtual" + key), "2");
}

TEST_F(Progress, AnyPayloadLeadsOnAndOnlyAStageNumberChangesTheStage) {
    openActivityList(10, "novato");
    // The order matters, as each case builds on the one before: 3 is taken, "x|" and 9 leave it at
    // 3, 2 replaces it, and an empty reply leads back to 1.
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"x|", 3}, {"9", 3}, {"2", 2}, {"", 1}};
    for (const auto& [payload, stage] : cases) {
        wire.answer("pegaDados", payload);
        synchroniseAgain();
        EXPECT_EQ(progress::currentStage(), stage) << payload;
    }
    // An impossible stage already in the preferences is read as 1.
    prefs::setInt("faseAtual" + key, 9);
    EXPECT_EQ(progress::currentStage(), 1);
}

TEST_F(Progress, AReplyOfTheWrongFormIsAFailedReadAndEveryCopyStays) {
    // The school starts with a value in every property, so an overwritten copy can be told from
    // one that was empty before.
    const std::pair<Property, QString> atSchool[] = {
        {Property::chasCompletos, "S|S|S|S|S|N|S|S|S|N|S|N"},
        {Property::dicsCompletos, passed({1, 2})},
        {Property::adventureFaseCompleta, "S|N|N|N|N|N"},
        {Property::bestScore, "50|60|0"},
        {Property::faseAtual, "2"},
        {Property::dicsCompletosSemAdv, passed({3})},
        {Property::chasCompletosSemAdv, "S|S|S|S|S|N|S|S|S|N|S|N"},
        {Property::jaJogouAdventure, "S"},
    };
    for (const auto& [property, value] : atSchool)
        setAtSchool(progress::baseName(property) + key, value);
    openActivityList(10, "novato");

    // The reply has status 200 and the usual wrapping, so the payload's form is the only thing
    // left to reject it by.
    const auto page = [](const QByteArray& payload) {
        return HttpReply::withStatus(200, "<span id=\"Label1\">" + payload + "</span>");
    };
    QByteArray binary;
    // Leaves out <, which would begin a tag and end the payload early. The other 255 byte values
    // remain.
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '<')
            binary += char(byte);
    const QByteArray replies[] = {
        "||||",
        binary,
        QByteArrayList(5000, "S").join('|'),
        QByteArray(50 * 1024 * 1024, 'S'),
    };
    for (const QByteArray& reply : replies) {
        wire.reply("pegaDados", page(reply));
        synchroniseAgain();
        for (const auto& [property, value] : atSchool)
            EXPECT_EQ(progress::storedValue(property), value)
                << progress::baseName(property).toStdString() << " after "
                << reply.left(20).toStdString();
    }

    // Nor does a pass merge such a reply in before it is sent.
    wire.reply("pegaDados", page(replies[2]));
    // The reply is the one with 5000 times S. Merged in, it would mark all the lessons as passed;
    // instead lesson 5 joins the stored lesson 3.
    handOff("D", 4, 100);
    EXPECT_EQ(progress::storedValue(Property::dicsCompletosSemAdv), passed({3, 5}));
}

TEST_F(Progress, ATypedUserNameCannotAddAParameter) {
    openBookMenu("novato");
    prefs::setString("usuarioTrilo", "a&b=c #");
    progress::chooseBook(10);
    wire.takeRequests();
    progress::set(Property::faseAtual, "2");
    run(progress::send(Property::faseAtual));
    // In the request & becomes %26, = becomes %3D, the blank %20 and # %23, so the name stays
    // inside one parameter. The local preference keeps the plain name.
    EXPECT_EQ(takeExactRequests().last(),
              "gravaDados&vlr=faseAtuala%26b%3Dc%20%23_10_1002&texto_gravar=2");
    EXPECT_EQ(prefs::getInt("faseAtuala&b=c #_10_1002"), 2);
}

TEST_F(Progress, EachRecordGoesOutAsAMarkAndALine) {
    openActivityList(10, "novato");
    app.wait(0.2);
    prefs::setString(dictationQueue, recordOf("7", "60"));
    // The record in the middle has three fields where a whole one has six. It causes no request,
    // does not stop the record after it, and is gone from the queue at the end.
    prefs::setString(challengeQueue, recordOf("1%20-%203", "85") + "*10|cut|short" +
                                         recordOf("4%20-%206", "68.75"));
    wire.takeRequests();
    handOff("D", 0, 0);

    const QString line = "trabalho_aluno&id_aluno=1002&trabalho=Orvo%20";
    const QString times = "%25&hini=09:05:00&hfim=09:10:30&nivel=";
    EXPECT_THAT(
        takeExactRequests(),
        ElementsAre("gravaDados&vlr=cha_1002_10_1%20-%203&texto_gravar=S&pontosRankCha=85",
                    line + "Challenge&livro=Pallomar%201&score=85" + times + "Lessons%201%20-%203",
                    "gravaDados&vlr=cha_1002_10_4%20-%206&texto_gravar=S&pontosRankCha=68.75",
                    line + "Challenge&livro=Pallomar%201&score=68.75" + times +
                        "Lessons%204%20-%206",
                    "gravaDados&vlr=dic_1002_10_7&texto_gravar=S&pontosRankDic=60",
                    line + "Dictation&livro=Pallomar%201&score=60" + times + "Lesson%207"));
    EXPECT_EQ(prefs::getString(challengeQueue) + prefs::getString(dictationQueue), "");
}

TEST_F(Progress, ARecordLeavesTheQueueOnlyWhenBothRequestsWereAnswered) {
    openActivityList(10, "novato");
    // Its score is not a number, so this record is never sent; it stays in the queue without
    // holding up those behind it.
    const QString refused = recordOf("1", "oops");
    prefs::setString(dictationQueue, refused + recordOf("2", "80") + recordOf("3", "80"));
    wire.hold("trabalho_aluno");
    handOff("D", 0, 0);
    handOff("D", 0, 0);
    EXPECT_THAT(wire.takeRequests("trabalho_aluno"), SizeIs(1)) << "One upload to a queue";

    // Adds a record while the upload is running, as an activity finished in between would. The
    // upload must remove its own records and not write back the list it started with.
    prefs::setString(dictationQueue, prefs::getString(dictationQueue) + recordOf("4", "80"));
    wire.letGo();
    app.wait(0.2);
    app.tap("btVoltar"); // Ends the upload while the line of lesson 3 is under way.
    // Lesson 2 was answered twice and is gone. Lesson 3 had its mark answered but not its line, so
    // it stays and is sent again.
    EXPECT_EQ(prefs::getString(dictationQueue),
              refused + recordOf("3", "80") + recordOf("4", "80"));

    wire.restore();
    app.load("menuLogado");
    app.wait(1);
    EXPECT_EQ(prefs::getString(dictationQueue), refused);
    // Lessons 2, 3 and 4 make three reports; the refused one is not among them.
    EXPECT_EQ(schoolSays("LivroAlunoRelatorio&id_aluno=1002"), "3");
}

TEST(ReportRecord, EachSenderKeepsItsOwnLevelWordAndFlag) {
    using enum progress::Activity;
    using enum progress::Sender;
    // The same record is "Unit 3" for one sender and "Lessons 3" for another. Scores around the
    // limits show the flag: 65 is enough from the activity list, 69.9 is not from a stage, and
    // "87,5" with a comma is still read as a number.
    const struct {
        QString entry;
        progress::Activity activity;
        progress::Sender sender;
        const char *level, *flag;
    } cases[] = {
        {recordOf("3", "65", 43), challenge, activityList, "Unit 3", "S"},
        {recordOf("3", "65", 43), challenge, bookMenu, "Lessons 3", "S"},
        {recordOf("4%20-%205", "70", 43), challenge, stage, "Units 4 - 5", "S"},
        {recordOf("1%20-%203", "69.9"), challenge, stage, "Lessons 1 - 3", "N"},
        {recordOf("1%20-%203", "87,5"), challenge, stage, "Lessons 1 - 3", "S"},
        {recordOf("2", "60", 41), dictation, stage, "Lesson 2", "N"},
    };
    for (const auto& [entry, activity, sender, level, flag] : cases) {
        // Cuts off the leading *, which separates records in the queue and is not part of one. An
        // entry that cannot be parsed makes value() throw, which fails the test.
        const auto record = progress::ReportRecord::parse(entry.mid(1)).value();
        EXPECT_EQ(levelText(record, activity, sender), level);
        EXPECT_EQ(markFlag(record, sender), flag) << level;
    }
}

} // namespace
} // namespace varnel
