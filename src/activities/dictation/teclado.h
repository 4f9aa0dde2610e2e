#pragma once

#include "platform/platform.h"

namespace varnel {

/// Types into the answer field, always at its end.
class TecladoDictation {
public:
    TecladoDictation() = delete;

    static inline InputField Texto;

    static void ColocaTexto(const QString& este);
    static void DeletaUltimo();
};

/// The Dictation's on-screen keyboard. A key does what its label says.
class TecladoFuncoesDictation : public Component {
    Q_OBJECT

public:
    SCENE_NODE(InputField, input)
    /// True while the keys show lower case, that is, while the shift key would give capitals.
    SCENE_VALUE(bool, upper, false)

    Q_INVOKABLE void ClicouTecla(QObject* mim);
    /// Labels the keys "t0" to "t35".
    Q_INVOKABLE void AdicionaTeclas(bool Minusculo);

protected:
    void onStart() override;
};

/// Marks a keyboard; it has no behaviour.
class TecladoZorvDictation : public Component {
    Q_OBJECT
};

} // namespace varnel
