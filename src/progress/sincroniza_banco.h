#pragma once

#include "app/service/addresses.h"
#include "platform/platform.h"
#include "shared/books.h"

namespace varnel {

/// The screen that brings the chosen book's progress up to date on the way to its activities.
class SincronizaBanco : public Component {
    Q_OBJECT

public:
    SCENE_VALUE_AS(QList<int>, TodosIDsLivros, todosIDsLivros, books::ids())
    SCENE_NODE(Label, txtWait)

    /// The command address.
    static QString URL() { return addresses::command(); }
    /// The id of the book that this screen was last opened for.
    static inline QString numeroEscolhidoOrvo;

    Q_INVOKABLE void Sincroniza() { start(PegaBanco()); }

protected:
    void onCreate() override;

private:
    Routine PegaBanco();
    QString prepareNextScene();
};

} // namespace varnel
