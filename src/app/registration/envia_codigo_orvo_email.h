#pragma once

#include "platform/platform.h"

namespace varnel {

/// Asks the school to mail someone their registration code.
class EnviaCodigoOrvoEmail : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, btnEnviar)
    /// What the field shows.
    SCENE_NODE(Label, inputEmail)
    SCENE_NODE(InputField, emailInput)
    SCENE_NODE_AS(Node, TelaEnviarCodigo, telaEnviarCodigo)
    SCENE_NODE_AS(Node, TelaLoad, telaLoad)
    SCENE_NODE_AS(Label, AlertaEnviaCodigo, alertaEnviaCodigo)

    Q_INVOKABLE void clickEnviaCodigo() { start(EnviaCodigoPorEmail()); }
    Routine EnviaCodigoPorEmail();

protected:
    void onEnable() override;
    /// Closing the panel ends the routine that would have lifted the cover.
    void onDisable() override;
};

/// Does nothing; a scene may still carry it.
class cadastrar : public Component {
    Q_OBJECT
};

} // namespace varnel
