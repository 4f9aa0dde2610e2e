/*
 * Plays the Dictation and the Challenge through the app's own buttons. The helpers that submit an
 * answer return once the screen is unlocked or shows the result, so that calls can follow one
 * another directly.
 */
#include "support/activity_play.h"

#include "support/journey.h"

namespace varnel::pupil {

void waitToType(Driver& app) {
    app.waitUntil(
        [&] { return !app.sees("telaBloqueio") && Control(app.node("input")).isInteractable(); });
}

QString sentence(const Driver& app) {
    return app.get("Dictation", "respostasPossiveis").toStringList().first();
}

void tapOut(Driver& app, const QString& text) {
    for (const QChar character : text) {
        // t10 shows Q while the keys are capitals. Keys are found by their text, so the case has
        // to match before the letter is tapped.
        if (character.isLetter() && character.isUpper() != (app.text("t10") == "Q"))
            app.tap("keyShift");
        app.tap(character == ' ' ? "keySpace" : "text:" + QString(character));
    }
}

void check(Driver& app) {
    app.tap("btCheck");
    app.waitUntil([&] { return app.sees("goRespostaCerta") || !app.sees("telaBloqueio"); });
}

void playDictation(Driver& app, int right) {
    for (int round = 0; round < 5; ++round) {
        waitToType(app);
        EXPECT_EQ(app.text("txtRodada"), QString("%1 / 5").arg(round + 1));
        tapOut(app, round < right ? sentence(app) : "no");
        // A wrong text is checked three times before the answer can be closed, a right one once:
        // with right = 2, the last three rounds take three checks each.
        for (int attempt = 0; attempt < (round < right ? 1 : 3); ++attempt)
            check(app);
        app.tap("btFechaRespostaCerta");
    }
}

void answer(Driver& app, bool isRight) {
    app.tap(isRight ? "a1" : "a3");
    app.waitUntil([&] { return !app.sees("fundoEspera"); });
}

void playChallenge(Driver& app, int right, int questions) {
    for (int question = 0; question < questions; ++question)
        answer(app, question < right);
}

} // namespace varnel::pupil
