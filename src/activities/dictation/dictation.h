#pragma once

#include "activities/activity_screen.h"
#include "activities/dictation/answer_rules.h"
#include "activities/dictation/data_dictation.h"

namespace varnel {

class AudioClip;
class AudioSource;

/// Five sentences of a lesson, each heard, typed and checked word by word.
class Dictation : public ActivityScreen {
    Q_OBJECT

public:
    SCENE_NODE(Label, txtTitulo)
    SCENE_NODE(Label, txtRodada)
    SCENE_NODE(Label, txtResposta)
    SCENE_NODE(InputField, input)
    SCENE_NODE(Button, btCheck)
    SCENE_NODE(Button, btPlay)
    SCENE_NODE(Node, telaBloqueio)
    SCENE_NODE(Label, goMensagem)
    SCENE_NODE(Label, goRespostaCerta)
    /// Shows the replays and the attempts that are left, and the mascot's mood.
    SCENE_NODE(Node, desk)
    SCENE_LINK(AudioSource, speaker)
    /// The clips for a right and for a wrong check.
    SCENE_VALUE(QStringList, sons, {})

    SCENE_VALUE(int, totalRodadas, 5)
    SCENE_VALUE(int, contRodadas, 0)
    SCENE_VALUE(int, contPlays, 0)
    SCENE_VALUE(int, acertos, 0)
    SCENE_VALUE(int, errosRodada, 0)
    SCENE_VALUE(int, contaErradas, 0)
    SCENE_VALUE(int, pontos, 0)
    SCENE_VALUE(QStringList, respostasPossiveis, {})
    SCENE_VALUE(QString, textoMarcado, {})

    Q_INVOKABLE void ChamaTocaSom();
    Q_INVOKABLE void ValidaTextoInput();
    Q_INVOKABLE void ValidaFrase();
    Q_INVOKABLE void FechaRespostaCerta();
    Q_INVOKABLE void FechaMensagem();
    Q_INVOKABLE void Fechar() { handOff(0); }

protected:
    void onStart() override;

private:
    /// The first two index `sons`.
    enum Sound { rightSound, wrongSound, sentenceSound };
    enum Message { noMoreReplays, nothingTyped, finalScore };

    Routine ChamaNovaRodada();
    Routine TocaSom(Sound qualSom);
    bool ComparaTextos(const dictation::Words& palavras);
    void FinalizaRodada(Sound qual);
    void ExibeMensagem(Message message);
    QString finishGame();
    void gravaRelatorioLocal();
    void AtivaInterface(bool ativa);

    void awaitTyping();
    bool isAwaitingTyping() const;
    void showDesk(const char* mood);

    const dataDictation scriptData;
    dataDictation::Lesson licaoAtual;
    QList<int> sorteiaPos;
    QList<dictation::Words> respostas;
    Message qualMensagem = noMoreReplays;
};

} // namespace varnel
