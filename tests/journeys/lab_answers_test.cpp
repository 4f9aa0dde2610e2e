/*
 * Answers given on a lesson's pages are followed to the school's store and back onto the reopened
 * page. A tap or choice leaves as a gravaDados request, stored() asks for it with pegaDados, and
 * reopen() closes the lesson first so that the page has to be filled again. Pages count from one
 * but turnPages counts turns, so page 4 is three turns.
 */
#include "lab/lab_journey.h"

namespace varnel {
namespace {

class LabAnswers : public LabJourney {
protected:
    void reopen(int lesson, int page) {
        closeLesson();
        openLesson(lesson);
        turnPages(page - 1);
    }

    QString stored(const QString& store) {
        return schoolSays("pegaDados&vlr=" + store + '-' + pupil);
    }

    QStringList letters(int count) const {
        QStringList shown;
        for (int i = 0; i < count; ++i)
            shown << app.text(QString("ObjTF%1-toggle").arg(i));
        return shown;
    }
};

TEST_F(LabAnswers, TrueAndFalseMarksComeBack) {
    openLesson(3);
    turnPages(3);
    // Toggle 0 is tapped twice and ends on F, stored as N; toggle 2 is tapped once and ends on T,
    // stored as S. The untouched toggle 1 leaves no entry. Node names count from 0 and stored
    // names from 1.
    for (const char* toggle : {"ObjTF0-toggle", "ObjTF0-toggle", "ObjTF2-toggle"}) {
        app.tap(toggle);
        app.frame();
    }
    EXPECT_EQ(stored("PL1-L3-A4"), "PL1-L3-A4-Y1=N|PL1-L3-A4-Y3=S");
    reopen(3, 4);
    EXPECT_THAT(letters(3), ElementsAre("F", "?", "T"));

    const double top = app.areaOf("ObjTF0").top();
    app.tap("PL1-L3-A4-key");
    EXPECT_EQ(app.areaOf("ObjTF0").top(), top + 159);
    app.tap("PL1-L3-A4-key");
    EXPECT_EQ(app.areaOf("ObjTF0").top(), top);
}

TEST_F(LabAnswers, TwoSheetsShareOneStore) {
    openLab(2);
    openLesson(3);
    turnPages(3);
    app.choose("conteudoAtvCheck0", 4);
    turnPages(1);
    app.tap("ObjTF1-toggle");
    app.frame();
    EXPECT_EQ(stored("PL3-L3-A4"), "PL3-L3-A4-d1=studied|PL3-L03-5-t2-Y=S");

    reopen(3, 4);
    EXPECT_THAT(letters(2), ElementsAre("?", "T"));
    EXPECT_EQ(app.text("conteudoAtvCheck1"), "Choose...");
    app.tap("PL3-L3-A4-check");
    EXPECT_TRUE(app.sees("markRight"));
    app.tap("PL3-L3-A4-clear");
    EXPECT_FALSE(app.sees("markRight") || app.sees("markWrong"));
    EXPECT_EQ(app.text("conteudoAtvCheck0"), "studied");
}

TEST_F(LabAnswers, AnyCaptionSurvivesAndClearingSavesOneAtATime) {
    const QString caption = "R&B #1 + 100% é";
    openLesson(2);
    turnPages(4);
    // The caption holds &, #, + and %, which mean something in a URL, so it comes back whole only
    // if it is escaped on the way out.
    Dropdown(app.node("dropdown1")).setOptions({"Choose...", caption});
    app.choose("dropdown1", 1);
    reopen(2, 5);
    EXPECT_EQ(app.text("dropdown1"), caption);

    wire.takeRequests();
    app.tap("PL1-L2-A5-clear");
    EXPECT_EQ(app.text("dropdown1"), "Choose...");
    for (int number = 1; number <= 5; ++number) {
        // Each step of 0.2 seconds must bring exactly one write, in the order d1 to d5.
        app.wait(0.2);
        const QString write = "gravaDados&vlr=PL1-L2-A5-%1&texto_gravar=PL1-L2-A5-d%2=Choose...";
        EXPECT_THAT(wire.takeRequests(), ElementsAre(write.arg(pupil).arg(number)));
    }
    app.choose("dropdown1", 4);
    EXPECT_EQ(app.text("dropdown1"), "milk");
}

TEST_F(LabAnswers, OnlyASheetsDropdownNoticesADeadlock) {
    const QString notice = "[deadlock]" + QString(34, '-');
    openLesson(10);
    turnPages(4);
    wire.answer("gravaDados", "entrou em deadlock em bloquear");
    app.choose("dropdown0", 1);
    app.wait(0.1);
    EXPECT_THAT(app.log(), Contains(notice));

    turnPages(1);
    wire.takeRequests();
    // The deadlock reply is still in force here, yet this vote must not log the notice.
    app.choose("PL1-L10-A6-a3-vote", 1);
    app.wait(0.1);
    EXPECT_THAT(app.log(), Not(Contains(notice)));
    EXPECT_THAT(wire.takeRequests(), ElementsAre("gravaDados&vlr=PL1-L10-A6-" + pupil +
                                                 "&texto_gravar=PL1-L10-A6-a3=in a tent"));
}

} // namespace
} // namespace varnel
