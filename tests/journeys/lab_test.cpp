/*
 * A pupil is led through whole lessons, and what appears, sounds, is stored and is reported gets
 * checked along the way. Playing and recording lock the buttons, so most steps wait for the unlock
 * before the next tap. clips() and app.log() hand over what has gathered since they were last
 * asked, so an expectation covers only the steps since that call. Two helpers search the open
 * lesson's node tree for texts that overflow and for legends that do not match their page's
 * buttons.
 */
#include "lab/lab_journey.h"

#include "lab/items/item_templates.h"
#include "lab/lab.h"
#include "lab/lesson/names.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

using LabLessons = LabJourney;

QStringList textsThatDoNotFit() {
    QStringList texts;
    // Labels are found by their truncated property, which other nodes are taken not to have.
    for (const Label label :
         Node::findAll([](const Node& node) { return node.get("truncated").isValid(); })) {
        // One unit of tolerance absorbs rounding in the measured width. A label that cuts its own
        // text can stay within its box, so truncated is checked as well.
        const bool spills = label.get("contentWidth").toDouble() > label.size().width() + 1;
        if (spills || label.get("truncated").toBool())
            texts << label.get("text").toString();
    }
    return texts;
}

/// The pages whose legend lacks one of their round buttons or names one that they do not have.
QStringList pagesWithAWrongLegend() {
    // Both microphone icons lead to the same entry, so the legend stays right when no microphone
    // is plugged in. An icon missing from this map adds an empty entry, which makes its page count
    // as wrong unless the legend has one too.
    const QMap<QString, QString> entryOfIcon{{"volume_up", "listen"},
                                             {"mic", "record"},
                                             {"mic_off", "record"},
                                             {"headset", "hearYourself"},
                                             {"vpn_key", "answerKey"}};
    // Each button's entry is added to every node above it, so a page's name collects its buttons
    // however deeply they are nested. A page without such buttons gets an empty set.
    QMap<QString, QSet<QString>> shown;
    for (const Node& button : Node::findAll([](const Node& node) {
             return node.isActive() && node.get("size").isValid() && node.get("iconName").isValid();
         }))
        for (Node above = button.parent(); above; above = above.parent())
            shown[above.name()] << entryOfIcon.value(button.get("iconName").toString());

    QStringList wrong;
    for (const QVariant& page : Lab::atualAtividadeCarregada.get("pages").toList()) {
        const QVariantMap described = page.toMap();
        const QStringList legend = described["legend"].toStringList();
        // Comparing sets ignores order and repeats: three listen buttons need one listen entry.
        if (QSet(legend.begin(), legend.end()) != shown.value(described["name"].toString()))
            wrong << described["name"].toString();
    }
    return wrong;
}

TEST_F(LabLessons, APupilListensSpeaksAnswersAndFindsItAllAgain) {
    openLesson(1);
    EXPECT_EQ(app.text("nomeLivro_text"), "Pallomar 1");
    EXPECT_EQ(app.text("nomeLicao_text"), "LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL");
    EXPECT_FALSE(app.sees("Pause_btn"));

    app.tap("PL1-L1-A1-a2-play");
    app.waitFor("BarrasAudio", 1);
    EXPECT_TRUE(isLocked());
    waitForUnlock();
    record("PL1-L1-A1-a2", 2);
    app.tap("PL1-L1-A1-a2-listen"); // Sooner than the upload leaves.
    waitForUnlock();
    // The beep comes before the pupil speaks, and somLab is the pupil's own take being played
    // back.
    EXPECT_THAT(clips(), ElementsAre("PL1-L1-A1-a2.mp3", "bipGravarAudio", "somLab"));
    EXPECT_NEAR(storedSeconds("PL1-L1-A1-A-a2"), 2, 0.05);

    turnPages(3);
    app.tap("PL1-L1-A4-playAll");
    waitForUnlock();
    // The pupil's turns, a2 and a4, have no takes yet and are passed over. Once recorded, they
    // sound as somLab between the other three.
    EXPECT_THAT(clips(), ElementsAre("PL1-L1-A4-a1.mp3", "PL1-L1-A4-a3.mp3", "PL1-L1-A4-a5.mp3"));
    app.tap("PL1-L1-A4-recordAll");
    waitForUnlock();
    EXPECT_THAT(clips(), ElementsAre("PL1-L1-A4-a1.mp3", "bipGravarAudio", "PL1-L1-A4-a3.mp3",
                                     "bipGravarAudio", "PL1-L1-A4-a5.mp3"));
    // Nobody taps stop in this dialogue, so each of the pupil's turns runs to its full ten
    // seconds.
    EXPECT_NEAR(storedSeconds("PL1-L1-A4-A-a2"), 10, 0.05);
    EXPECT_NEAR(storedSeconds("PL1-L1-A4-A-a4"), 10, 0.05);
    EXPECT_THAT(Component::find<GTTTCT_1>()->node().get("sentTurns").toStringList(),
                ElementsAre("PL1-L1-A4-A-a2", "PL1-L1-A4-A-a4"));
    app.tap("PL1-L1-A4-playAll");
    waitForUnlock();
    EXPECT_THAT(clips(), ElementsAre("PL1-L1-A4-a1.mp3", "somLab", "PL1-L1-A4-a3.mp3", "somLab",
                                     "PL1-L1-A4-a5.mp3"));
    EXPECT_THAT(localRecordings(), IsEmpty());

    turnPages(1);
    // The second choice replaces the first, and only the last one may count in the check and after
    // the restart.
    app.choose("dropdown0", 1);
    app.choose("dropdown0", 2);
    app.choose("dropdown1", 2);
    app.tap("PL1-L1-A5-check");
    EXPECT_EQ(app.node("dropdown0").get("outline"), QColor(Qt::green));
    EXPECT_EQ(app.node("dropdown1").get("outline"), QColor(Qt::red));
    closeLesson();
    EXPECT_THAT(todaysReport().toStdString(),
                testing::ContainsRegex(R"(Orvo Lab\|[0-9:]{8}\|Pallomar 1\|-\|Lessons 1\*)"));

    // The restart clears what the app held in memory, so the answers below have to come from where
    // they were stored.
    app.restart();
    openLab();
    openLesson(1);
    turnPages(4);
    EXPECT_EQ(app.text("dropdown0"), "an");
    EXPECT_EQ(app.text("dropdown1"), "are");
    app.tap("PL1-L1-A5-check");
    EXPECT_EQ(app.node("dropdown0").get("outline"), QColor(Qt::green));
    closeLesson();
    app.tap("btVoltar");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
}

TEST_F(LabLessons, EveryLessonOpensWithAllItsSoundsAndPictures) {
    const QRegularExpression complaint("Error|Missing|There is no|The item|The group|The sheet");
    QSet<QString> classesUsed;
    for (int book = 0; book < 3; ++book) {
        openLab(book);
        QStringList titles;
        for (int number = 1; number <= 12; ++number) {
            // Opening the Lab at a position sets this preference, so it is read after openLab and
            // names the book in the trace.
            const QString folder = prefs::getString("siglaLivro");
            SCOPED_TRACE(lab::layoutPath(folder, number).toStdString());
            // Empties the log, so that the search for complaints sees only what this lesson
            // writes.
            app.log();
            openLesson(number);
            titles << app.text("nomeLicao_text");
            EXPECT_TRUE(titles.last().startsWith(QString("LESSON %1 - ").arg(number)));
            EXPECT_THAT(app.log().filter(complaint), IsEmpty());
            EXPECT_THAT(textsThatDoNotFit(), IsEmpty());
            EXPECT_THAT(pagesWithAWrongLegend(), IsEmpty());
            EXPECT_GE(app.node("pager").get("count").toInt(), 4);
            EXPECT_THAT(Node::findAll([](const Node& node) {
                            return Image(node).source() == "lab/placeholder";
                        }),
                        IsEmpty());

            QStringList sounds;
            // Properties are asked for by name on every component. One that lacks them gives an
            // empty string and an empty list, which add nothing to check once the empty names are
            // removed.
            for (const Component* item : Component::all()) {
                classesUsed << QString(item->metaObject()->className()).remove("varnel::");
                sounds << item->property("nomeSomPlay").toString()
                       << item->property("nomeTodosSonsPlay").toStringList();
            }
            sounds.removeIf(
                [](const QString& name) { return name.isEmpty() || name.endsWith('*'); });
            EXPECT_GE(sounds.size(), 10);
            // QFile gives a size of 0 for a missing file, so one comparison catches both absent
            // and near-empty sounds.
            for (const QString& name : sounds)
                EXPECT_GT(QFile(resources::mediaFile("school/sounds/" + name + ".mp3")).size(),
                          1000)
                    << name.toStdString();
            closeLesson();
        }
        // removeDuplicates() returns how many entries it removed, so 0 means that the twelve
        // titles differ.
        EXPECT_EQ(titles.removeDuplicates(), 0) << "Book " << book;
    }
    // The classes are gathered over all three books, so this check has to follow the outer loop: a
    // class used in just one book is enough.
    for (const char* name : {"PGOCT_1",
                             "PGOCT_3",
                             "PGOCT_VARIAS_CHAVES",
                             "PGOCTI_1",
                             "PGOI_1",
                             "PGOTI_1",
                             "PGOT_1",
                             "PGO_QUADRO_PALAVRAS",
                             "GTTTCT_1",
                             "GTTTCT_VARIAS_CHAVES",
                             "PGOCT_1_GROUP",
                             "ImagemLab",
                             "MudaTextoAtividade",
                             "MudaTextoAtividade_2_0",
                             "SetActive_Switch_Chave",
                             "DropDownLab",
                             "DropDownLab2",
                             "AtividadeCheck",
                             "AtividadeCheck2",
                             "AtividadeTrueFalse"})
        EXPECT_TRUE(classesUsed.contains(name)) << "No lesson uses " << name;
}

TEST_F(LabLessons, TheLegendExplainsTheRoundButtonsOfThePageInView) {
    const auto legend = [this] {
        QStringList entries;
        for (const char* entry : {"listen", "record", "hearYourself", "answerKey"})
            if (app.sees(QString("legend-") + entry))
                entries << entry;
        return entries;
    };
    openLesson(1);
    EXPECT_THAT(legend(), ElementsAre("listen", "record", "hearYourself"));
    turnPages(1);
    EXPECT_THAT(legend(), ElementsAre("listen", "record", "hearYourself", "answerKey"));
    EXPECT_TRUE(app.sees("footer"));

    turnPages(2); // A dialogue's buttons say what they do.
    EXPECT_THAT(legend(), IsEmpty());
    EXPECT_FALSE(app.sees("footer"));
    // The legend is empty on this page, but the footer has to return for as long as the sound bar
    // needs it.
    app.tap("PL1-L1-A4-playAll");
    app.waitFor("BarrasAudio", 1);
    EXPECT_TRUE(app.sees("footer"));
    waitForUnlock();
    EXPECT_FALSE(app.sees("footer"));

    // The lesson is closed on a page without a legend. The next lesson starts on another page and
    // must not inherit the hidden footer.
    closeLesson();
    openLesson(2);
    EXPECT_THAT(legend(), Not(IsEmpty()));
}

TEST_F(LabLessons, OtherBooksHaveAnEmptyListWithAWayBack) {
    // Position 3 lies just past the three books with lessons and -1 is no position at all; both
    // must end at the same empty list.
    for (const int position : {3, -1}) {
        openLab(position);
        EXPECT_EQ(prefs::getString("siglaLivro"), "PL4");
        EXPECT_FALSE(app.sees("btLesson1"));
        EXPECT_TRUE(app.sees("emptyNotice"));
        app.reach("btVoltar");
    }
}

TEST_F(LabLessons, SwipesAndButtonsTurnThePagesAndTheLabelFollows) {
    openLesson(2);
    EXPECT_EQ(Image(app.node("fundoLabImage")).source(), "lab/FundoPar");
    // A drag of 900 pixels to the left turns one page forward.
    app.dragBetween({1100, 125}, {200, 125});
    app.wait(1.5);
    EXPECT_EQ(app.text("textAtv"), "Activity 2");
    EXPECT_NEAR(app.areaOf("PL1-L2-A2").center().x(), 640, 1);
    // The page has to be centred again for the new width: the middle moves from 640 to 800.
    // Keeping the old scroll offset would leave it to one side.
    app.resize({1600, 720});
    app.wait(1.5);
    EXPECT_NEAR(app.areaOf("PL1-L2-A2").center().x(), 800, 1);

    app.tap("btVoltaPag");
    // The label changes only when the turn is nearly done: it is still the old one after 0.5
    // seconds and the new one by 1.1.
    app.wait(0.5);
    EXPECT_EQ(app.text("textAtv"), "Activity 2");
    app.wait(0.6);
    EXPECT_EQ(app.text("textAtv"), "Activity 1");
    // One sound for the swipe and one for the button; resizing the window must not add a third.
    EXPECT_THAT(clips(), ElementsAre("transicao_lab", "transicao_lab"));
}

TEST_F(LabLessons, ASoundThatCannotBeHadIsSkippedAndTheButtonsComeBack) {
    openLesson(1);
    turnPages(3);
    // Two ways for a sound to be unavailable: a refused request, and a successful one whose body
    // is a web page.
    wire.reply("/orvovarnelnew/sounds/PL1-L1-A4-a1.mp3", HttpReply::withStatus(404));
    wire.reply("/orvovarnelnew/sounds/PL1-L1-A4-a3.mp3", HttpReply::withStatus(200, "<html>"));
    // None of these replies holds a take that can be played, so the pupil's turns are skipped too
    // and a5 alone is heard.
    for (const char* page : {"0", "Index was outside the bounds of the array", "\"Label1\">%%<",
                             "\"Label1\">UklGRg==<"}) {
        wire.reply("pegaAudio", HttpReply::withStatus(200, page));
        app.tap("PL1-L1-A4-playAll");
        waitForUnlock();
        EXPECT_THAT(clips(), ElementsAre("PL1-L1-A4-a5.mp3")) << page;
    }
}

TEST_F(LabLessons, ClosingEndsADialogueAndDropsTheTurnInProgress) {
    openLesson(1);
    turnPages(3);
    app.tap("PL1-L1-A4-recordAll");
    app.waitFor("text:Speak now!");
    // The turn is 3 seconds into its ten, so there is sound that could be saved. Closing must
    // discard it, unlike a finished take, which outlives the lesson.
    app.wait(3);
    EXPECT_TRUE(isLocked());
    closeLesson();
    app.wait(2);
    EXPECT_THAT(localRecordings(), IsEmpty());
    EXPECT_THAT(wire.takeRequests("gravaAudio"), IsEmpty());

    // The abandoned dialogue must leave no lock behind, or this recording could not start and
    // finish.
    openLesson(1);
    record("PL1-L1-A1-a1", 1.5);
    EXPECT_FALSE(isLocked());
}

TEST_F(LabLessons, ASlowReportLineDoesNotHoldTheLessonOpen) {
    // The report request hangs while one lesson closes and the next opens. The line must still
    // name lesson 3 when it arrives, although lesson 4 is open by then.
    wire.hold("trabalho_aluno");
    openLesson(3);
    closeLesson();
    openLesson(4);
    wire.letGo();
    app.frame();
    EXPECT_THAT(todaysReport().toStdString(), testing::HasSubstr("|Lessons 3*"));
}

TEST_F(LabLessons, ADialogueWithoutTurnsGivesTheButtonsBack) {
    openLesson(1);
    turnPages(3);
    // Emptying the list of sounds leaves the dialogue no turns, so no clip will end and release
    // the buttons. Each of them has to unlock by itself.
    for (Component* component : Component::all())
        if (auto* dialogue = qobject_cast<GTTTCT_1*>(component))
            dialogue->nomeTodosSonsPlay = {};
    for (const char* button : {"PL1-L1-A4-playAll", "PL1-L1-A4-recordAll"}) {
        app.tap(button);
        app.wait(0.2);
        EXPECT_FALSE(isLocked()) << button;
    }
    EXPECT_THAT(clips(), IsEmpty());
}

TEST_F(LabLessons, ATurnThatIsStoppedEarlySaysThatTheDialogueGoesOn) {
    openLesson(1);
    turnPages(3);
    app.tap("PL1-L1-A4-recordAll");
    app.waitFor("text:Speak now!");
    app.wait(2);
    app.tap("Stop_btn");
    app.waitFor("text:One moment...", 1);
    // The turn lasts ten seconds and is stopped after two, so the limit of 8 covers the rest of
    // it. The waiting text must give way once the next sound starts.
    app.waitFor("text:Listen...", 8);
    EXPECT_FALSE(app.sees("text:One moment..."));
    EXPECT_NEAR(storedSeconds("PL1-L1-A4-A-a2"), 2, 0.05);
}

TEST_F(LabLessons, AStoppedSoundDoesNotUnlockTheRecordingAfterIt) {
    openLesson(1);
    turnPages(2);
    app.tap("PL1-L1-A3-a1-play");
    app.waitFor("Stop_btn", 1);
    app.tap("Stop_btn");
    app.frame();
    app.tap("PL1-L1-A3-a2-record");
    // The stopped sound may still have an unlock pending. If it fired during these 4 seconds, the
    // buttons would come free in the middle of a recording.
    app.wait(4);
    EXPECT_TRUE(isLocked());
}

TEST_F(LabLessons, PauseHoldsTheBarAndClosingLetsTimeRunAgain) {
    openLesson(1);
    app.tap("PL1-L1-A1-a1-play");
    app.wait(0.3);
    // The same call pauses and resumes, so an odd number of calls leaves the Lab paused.
    app.call("Lab", "PausarAudio");
    const double fill = Image(app.node("barraAudioTempo")).fillAmount();
    // Five seconds without any movement show that the bar is held, not just slowed.
    app.wait(5);
    EXPECT_EQ(Image(app.node("barraAudioTempo")).fillAmount(), fill);
    app.call("Lab", "PausarAudio");
    app.wait(0.1);
    EXPECT_GT(Image(app.node("barraAudioTempo")).fillAmount(), fill);
    // This third call pauses again, so the lesson is closed with time standing still and closing
    // has to set it going.
    app.call("Lab", "PausarAudio");
    closeLesson();
}

} // namespace
} // namespace varnel
