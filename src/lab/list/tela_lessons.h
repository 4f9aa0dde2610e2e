#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// The list of the chosen book's Lab lessons.
class telaLessons : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, panelBotoes)
    /// The template of a lesson's button.
    SCENE_VALUE(QString, botaoLessonClonado, {})
    SCENE_NODE_AS(Node, TelaLoading, telaLoading)
    SCENE_VALUE(int, totalLesson, 0)
    SCENE_NODE_AS(Node, TelaLab, telaLab)
    SCENE_VALUE_AS(QString, SiglaLivro, siglaLivro, {})
    SCENE_NODE(Image, fundoLabImage)
    /// By position in the book order.
    SCENE_VALUE_AS(QStringList, SiglasSolvi, siglasSolvi, bookAbbreviations())
    SCENE_NODE(Label, bookLabel)
    SCENE_NODE(Node, emptyNotice)

    /// Lessons count from 0.
    Q_INVOKABLE void ClickLesson(int numLessonSelecionada);
    Q_INVOKABLE void voltarParaMenu();

protected:
    void onStart() override;

private:
    static QStringList bookAbbreviations();
    void addButton(int index);
    Routine CarregaAtv(int numLessonSelecionada);
};

} // namespace varnel
