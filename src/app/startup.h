#pragma once

#include "platform/platform.h"

namespace varnel {

inline constexpr auto firstScene = "Abertura";

/// The first scene: keeps the device awake and opens the login screen.
class ScriptAbertura : public Component {
    Q_OBJECT

protected:
    void onCreate() override;
};

/// A holding screen that gives way to another scene after a few seconds.
class inicio : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QString, cenaACarregar, "menuLogado")

protected:
    void onCreate() override { start(loadAfterPause()); }

private:
    Routine loadAfterPause();
};

} // namespace varnel
