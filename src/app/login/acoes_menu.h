#pragma once

#include "app/language.h"

namespace varnel {

class AnimacaoMenu;

/// What the user does on the login screen.
class AcoesMenu : public Component {
    Q_OBJECT

public:
    SCENE_LINK(AnimacaoMenu, animacaoMenu)
    SCENE_NODE(InputField, txtLogUser)
    SCENE_NODE(InputField, txtLogPassword)
    SCENE_NODE_AS(Label, Alerta, alerta)
    SCENE_NODE_AS(Node, TelaLoad, telaLoad)

    Q_INVOKABLE void clickBotaoEntrar() { start(Logar()); }
    Routine Logar();
    /// Stores the record's book lists and tells whether they hold an allowed book.
    Q_INVOKABLE bool seLivroCadastrado(const QString& resposta);
    Q_INVOKABLE void SalvarLogin(const QString& resposta, const QString& usuario,
                                 const QString& senha);
    void showAlert(const Translated& message);

private:
    void fadeTypedTexts(double toAlpha);
    Task<bool> fetchAvatarName();
    void offerAnotherTry();

    int numIdioma = 0;
};

} // namespace varnel
