#pragma once

#include "platform/platform.h"
#include "progress/progress_services.h"
#include "progress/property.h"

namespace varnel {

/// The list of a book's Dictations and Challenges, for playing them without the Adventure.
class ClickSelecionaDidatico : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, preto)
    SCENE_NODE(Node, telaLoad)
    SCENE_NODE_AS(Node, Dic, dic)
    SCENE_NODE_AS(Node, Cha, cha)
    SCENE_NODE(Label, bookTitle)
    SCENE_NODES(Button, botoesDic)
    SCENE_NODES(Button, botoesCha)
    SCENE_VALUE(QStringList, rotulosCha, {})

    /// The loaded list. Uploads run on it, because they outlive the activity's scene.
    static inline QPointer<ClickSelecionaDidatico> instanceScript;

    /// An activity's last call: `tipo` "D" with 0 to 100 points or "C" with 0 to 10, and 0 when it
    /// was left early. Marks a pass, closes the activity and uploads the queued reports.
    Q_INVOKABLE static void completouAtvSemAdv(const QString& tipo, int pontos);
    static Routine GravaRelatorio();
    static QString CodParaLivro(int livro) { return ProgressServices::CodParaLivro(livro); }

    /// "d_7" starts the seventh Dictation, "c_2" the second Challenge.
    Q_INVOKABLE void seleciona(const QString& tipo);
    Q_INVOKABLE void Voltar();

protected:
    void onCreate() override;

private:
    Routine open();
    Routine createIfSchoolHasNone(progress::Property list);
    Routine CarregaCenaAsyncScene(QString nome);
    void labelButtons();
    void showMarks();
    void closeActivity();
};

} // namespace varnel
