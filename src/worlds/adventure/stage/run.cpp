/*
 * Runs a stage from its ticking clock to its end: game over, checkpoint or finish. tempo() counts
 * tempoFaseAdv down, and celebrate() and GameOver() stop it through haltCountdown(). A checkpoint
 * saves the shown time, so that playAgain() can revive the character there; without one it loads
 * the stage again. The delayed steps are routines, and GameOver() cancels the one that a
 * checkpoint left waiting.
 */
#include "worlds/adventure/script_geral_adv.h"

#include "platform/audio/audio_source.h"
#include "progress/store.h"
#include "worlds/adventure/character/camera_follow_player.h"
#include "worlds/adventure/character/player.h"

namespace varnel {

namespace {

constexpr int starsPerStage = 30;
constexpr double gameOverDelaySeconds = 0.5;
constexpr double celebrationSeconds = 3;

} // namespace

Routine ScriptGeralAdv::tempo() {
    do {
        co_await seconds(1);
        // Tested before the decrement, so a time of 0 ends the run without showing -1. From 2, the
        // label shows 1, then 0, and the loop ends at once.
        if (tempoFaseAdv <= 0)
            break;
        if (paraTempo)
            co_return;
        tempoTxt.setText(QString::number(--tempoFaseAdv));
    } while (tempoFaseAdv > 0);
    GameOver();
    gameOverInfoTxt.setText("Time's up");
}

void ScriptGeralAdv::haltCountdown() {
    paraTempo = true;
    pendingTick_.stop();
}

void ScriptGeralAdv::resumeCountdown() {
    // Halting first drops a tick that is still pending, so two countdowns can't run side by side.
    // The flag has to be cleared afterwards, because haltCountdown() sets it.
    haltCountdown();
    paraTempo = false;
    pendingTick_ = start(tempo());
}

void ScriptGeralAdv::contEstrelas() {
    txtEstrelas.setText(QString("%1/%2").arg(++numEstrelas).arg(starsPerStage));
    if (AudioSourceEstrela)
        AudioSourceEstrela->play();
}

void ScriptGeralAdv::GameOver() {
    // Repeated contacts end the run once; restartFromCheckpoint() clears the flag.
    if (std::exchange(isGameOver_, true))
        return;
    haltCountdown();
    // Otherwise a checkpoint reached just before would still open its screen over the game over.
    checkpointDelay_.stop();
    follower().podeSeguir = false;
    scriptPlayer->setEnabled(false);
    AudioSourceScript->stop();
    start(desligaFisicaPlayer());
}

Routine ScriptGeralAdv::desligaFisicaPlayer() {
    // The body stays simulated for this half second, so a fall can go on until the screen appears.
    co_await seconds(gameOverDelaySeconds);
    telaGameOver.show();
    playerBody().simulated = false;
}

void ScriptGeralAdv::playAgain() {
    gameOverInfoTxt.setText({});
    if (checkpoint) {
        restartFromCheckpoint();
    } else {
        tempoTxt.setText("130");
        start(iniciaAdventure(true));
    }
}

void ScriptGeralAdv::restartFromCheckpoint() {
    isGameOver_ = false;
    tempoFaseAdv = tempoCheckPoint.toInt();
    tempoTxt.setText(tempoCheckPoint);
    scriptPlayer->reviveAt(checkPointPosition.worldPosition());
    follower().follow = Player;
    follower().podeSeguir = true;
    // The camera takes the character's position, so reviveAt() has to move the character first.
    camera.setWorldPosition(Player.worldPosition());
    telaGameOver.hide();
    AudioSourceScript->play();
    resumeRun();
}

void ScriptGeralAdv::resumeRun() {
    scriptPlayer->setEnabled(true);
    scriptPlayer->standStill();
    scriptPlayer->btRunStop.setInteractable(true);
    // GameOver() may have cancelled aguardoCheckPoint() before it released this axis.
    playerBody().freezeX = false;
    playerBody().simulated = true;
    resumeCountdown();
}

void ScriptGeralAdv::gravaCheckPoint() {
    tempoCheckPoint = tempoTxt.text();
    checkpoint = true;
    celebrate();
    playerBody().freezeX = true; // It may still have to come down from a jump.
    checkpointDelay_ = start(aguardoCheckPoint());
}

Routine ScriptGeralAdv::aguardoCheckPoint() {
    co_await seconds(celebrationSeconds);
    playerBody().freezeX = false;
    veioDoCheckpoint = true;
    abreTela_DIC_CHA();
}

Routine ScriptGeralAdv::completouFaseAdventure() {
    celebrate();
    desabilitaPlayer();
    // The score uses the time left, which stands still since celebrate() halted the countdown.
    gravaBestScore();
    co_await seconds(celebrationSeconds);
    veioDoCheckpoint = false;
    abreTela_DIC_CHA();
}

void ScriptGeralAdv::celebrate() {
    haltCountdown();
    scriptPlayer->animation->play(0, "celebration", SkeletonAnimation::Repeat::once);
    scriptPlayer->btRunStop.setInteractable(false);
    scriptPlayer->setEnabled(false);
    scriptPlayer->correrAutomatico = false;
}

void ScriptGeralAdv::desabilitaPlayer() {
    scriptPlayer->setEnabled(false);
    scriptPlayer->correrAutomatico = false;
    playerBody().simulated = false;
}

void ScriptGeralAdv::gravaBestScore() {
    constexpr auto bestScore = progress::Property::bestScore;
    QStringList records = progress::value(bestScore).split('|');
    // With 42 seconds left and 17 stars the score is 59. It has to beat the stored one; an equal
    // score changes nothing.
    const int score = tempoFaseAdv + numEstrelas;
    if (score <= records.value(faseAtual - 1).toInt())
        return;
    records[faseAtual - 1] = QString::number(score);
    progress::set(bestScore, records.join('|'));

    abreTelaNewRecord();
    TelaRecordEstrelaTxt.setText(QString::number(numEstrelas));
    TelaRecordTempoTxt.setText(QString::number(tempoFaseAdv));
    TelaRecordScoreTxt.setText(QString::number(score));
    // Reads the list back from the store, so it has to follow progress::set().
    insereBestScore();
    start(progress::send(bestScore));
}

void ScriptGeralAdv::mostraControles() {
    // fechaTelaControles() finds the panel by this name.
    instantiate(TelaControles).setName("TelaComandos");
    gameClock().setTimeScale(0);
}

Body& ScriptGeralAdv::playerBody() const {
    return *Player.component<Body>();
}

CameraFollowPlayer& ScriptGeralAdv::follower() const {
    return *camera.component<CameraFollowPlayer>();
}

} // namespace varnel
