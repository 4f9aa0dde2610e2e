#pragma once

#include "platform/platform.h"

namespace varnel {

/// A plainer login form, in Portuguese only, that leads to the scene "principal". It checks no
/// book and fetches no avatar.
class login : public Component {
    Q_OBJECT

public:
    SCENE_NODE(InputField, txtLogUser)
    SCENE_NODE(InputField, txtLogPassword)
    SCENE_NODE(Button, btLogin)
    SCENE_NODE_AS(Label, Alerta, alerta)

    Q_INVOKABLE void entrar() { start(Logar()); }
    Q_INVOKABLE void SalvarLogin(const QString& resposta, const QString& usuario,
                                 const QString& senha);
    /// Asks for a recovery mail to the stored address.
    Routine enviaEmailRecuperacao();

protected:
    void onCreate() override;

private:
    Routine Logar();
};

} // namespace varnel
