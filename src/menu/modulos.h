#pragma once

#include "platform/platform.h"

namespace varnel {

/// The choice among a book's modules, and then between the Adventure and the activities alone.
class modulos : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, telaTipoDeJogo)
    SCENE_NODE(Node, telaModulos)
    SCENE_NODE(Node, painelLoading)
    /// In screen order; the third opens the video lessons.
    SCENE_NODES_AS(Node, BotoesModulos, botoesModulos)
    SCENE_NODE_AS(Node, TelaLoading, telaLoading)
    SCENE_NODE_AS(Label, TelaInternet, telaInternet)
    SCENE_NODE(Label, bookTitle)

    /// 1 is the activities, 2 the audio player and any other number the Lab.
    Q_INVOKABLE void defineModulo(int id);
    /// 1 is the Adventure and any other number the activities alone.
    Q_INVOKABLE void defineTipoDeJogo(int id);
    Q_INVOKABLE void openVideoLessons() { giveWayTo("VideoPlayer"); }
    Q_INVOKABLE void irParaAdventure() { scenes::load("Sincronia"); }
    /// One step back: to the modules from the second question, otherwise to the book menu.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void voltaMenu();
    Routine iniciarLab();

protected:
    void onCreate() override;

private:
    void askForGameType(bool isAsked);
    static void giveWayTo(const QString& scene);
};

} // namespace varnel
