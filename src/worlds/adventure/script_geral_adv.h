#pragma once

#include "platform/platform.h"
#include "progress/progress_services.h"

namespace varnel {

class AudioSource;
class Body;
class CameraFollowPlayer;
class Player;

/// The stage manager of the Adventure, on the node "Script" of each stage.
///
/// A stage starts (stage/start.cpp), is run against the clock (stage/run.cpp) and stops twice, at
/// the checkpoint and at the finish, for a gate whose buttons open Dictations and Challenges
/// (stage/quiz_gate.cpp). From the second gate the pupil picks the next stage
/// (stage/stage_change.cpp).
class ScriptGeralAdv : public Component, public ProgressServices {
    Q_OBJECT

public:
    /// The number of this stage, 1 to 3.
    SCENE_VALUE(int, faseAtual, 1)
    /// Seconds left.
    SCENE_VALUE(int, tempoFaseAdv, 130)
    SCENE_NODE_AS(Node, Player, player)
    /// Carries the CameraFollowPlayer.
    SCENE_NODE(Node, camera)
    /// The stage's music.
    SCENE_LINK_AS(AudioSource, AudioSourceScript, audioSourceScript)

    /// The black cover that fades at the start.
    SCENE_NODE(Node, preto)
    SCENE_NODE(Node, textoGO)
    SCENE_NODE(Label, levelTxt)
    SCENE_NODE(Label, tempoTxt)
    SCENE_NODE(Label, bestScoreTxt)
    /// The template of the controls panel.
    SCENE_VALUE_AS(QString, TelaControles, telaControles, {})

    SCENE_NODE(Node, telaGameOver)
    SCENE_NODE(Label, gameOverInfoTxt)
    SCENE_NODE(Node, telaNewRecord)
    SCENE_NODE_AS(Label, TelaRecordEstrelaTxt, telaRecordEstrelaTxt)
    SCENE_NODE_AS(Label, TelaRecordTempoTxt, telaRecordTempoTxt)
    SCENE_NODE_AS(Label, TelaRecordScoreTxt, telaRecordScoreTxt)

    SCENE_NODE(Node, telaDicCha)
    /// The parent of the gate's three buttons, each of which holds a Picture named "face".
    SCENE_NODE(Node, obj_botoesDicCha)
    SCENE_NODES(Node, checkDicCha)
    SCENE_NODE(Button, btFechaDicCha)
    SCENE_NODE(Button, btSelecionaAdv)
    /// Shown while the last gate is closed, since no run is left that would open it again.
    SCENE_NODE(Node, btReabreDicCha)

    SCENE_NODE_AS(Node, TelaSelecionaAdv, telaSelecionaAdv)
    /// The thumbnails, each holding a Picture named "face". Thumbnail k opens with stage k done.
    SCENE_NODES_AS(Button, SelAdventureOBJs, selAdventureOBJs)

    // Written by the character.
    Node checkPointPosition;
    bool chegouFinalFaseAdv = false;

    /// The stage manager that was created last; null while no stage is loaded.
    static inline Link<ScriptGeralAdv> instance;
    static inline int numEstrelas = 0;
    /// An activity is open.
    static inline bool jogandoDidatico = false;

    /// The completion hand-off: a Dictation ("D", 0 to 100) or a Challenge ("C", 0 to 10) ends
    /// here, and its scene is unloaded.
    static void completouAtv(const QString& tipo, int pontos);
    static void gravaAdvFaseCompletada();
    static Routine GravaRelatorio();
    static bool retornaSeFaseCompletada();
    static int numeroLivro();
    static int GetNumFaseAtual();

    // The run.
    static void contEstrelas();
    void gravaCheckPoint();
    Routine completouFaseAdventure();
    Q_INVOKABLE void GameOver();
    bool isGameOver() const { return isGameOver_; }
    Q_INVOKABLE void playAgain();
    Q_INVOKABLE void abreTelaNewRecord() { telaNewRecord.show(); }
    Q_INVOKABLE void mostraControles();

    // The gates.
    Q_INVOKABLE void abreTela_DIC_CHA();
    Q_INVOKABLE void fechaTela_Dic_Cha();
    Q_INVOKABLE void chamaAtv(const QString& id);
    /// The gate's continue button.
    Q_INVOKABLE void abreTelaSelecionaAdv();

    // Leaving the stage.
    Q_INVOKABLE void fechaTelaSelecionaAdv() { TelaSelecionaAdv.hide(); }
    Q_INVOKABLE void clickNovoAdventure(int numAdv) { start(carregaNovoAdventure(numAdv)); }
    Q_INVOKABLE void abreVideoFinal();
    Q_INVOKABLE void irParaOMenuLivros();
    static Routine iniciaAdventure(bool perdeuAdv);

    // Sound.
    void paraSomAdventure();
    void retornaSomAdv();
    /// Puts the sounds of a scenery part that came in later under the sound switch too.
    void adoptSounds(const Node& part);

protected:
    void onCreate() override;
    void onStart() override;

private:
    /// For each stage, one text per button.
    using GateTable = QList<QStringList>;

    Routine askWhetherPlayed();
    void beginFirstPlay();
    void fadeCover(double duration);
    void insereBestScore();
    Routine aguardoInicial();
    void obeySoundSwitch();

    Routine tempo();
    void haltCountdown();
    void resumeCountdown();
    void desabilitaPlayer();
    void celebrate();
    void resumeRun();
    void restartFromCheckpoint();
    Routine desligaFisicaPlayer();
    Routine aguardoCheckPoint();
    void gravaBestScore();
    Body& playerBody() const;
    CameraFollowPlayer& follower() const;

    void montaRotulosBTDicCha();
    QStringList ofOpenGate(const GateTable& gateA, const GateTable& gateB) const;
    void showGateButtons();
    void atualizaTelaDicCha();
    void liberaBotoesDicCha();
    void markPassed(const QString& tipo, int pontos);
    void closeActivity();

    void showStageChoice();
    Routine carregaNovoAdventure(int numAdv);

    Link<varnel::Player> scriptPlayer;
    QList<Link<AudioSource>> audiosourceAdv;
    static inline Link<AudioSource> AudioSourceEstrela;
    static inline Label txtEstrelas;

    bool paraTempo = false;
    bool isGameOver_ = false;
    /// The checkpoint was reached, with this text on the countdown.
    bool checkpoint = false;
    QString tempoCheckPoint;
    RoutineHandle pendingTick_;
    RoutineHandle checkpointDelay_;

    /// The gate in use is the checkpoint's, gate A.
    bool veioDoCheckpoint = false;
    GateTable idChaDicA, idChaDicB, rotulosBtDicChaA, rotulosBtDicChaB;
    QList<Button> botoesDicCha;
    int quantBotoes = 0;
    /// The activity index of the gate button pressed last.
    int numLicao = 0;
};

} // namespace varnel
