#pragma once

#include "lab/answers/store.h"
#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// Saves a drop-down's caption at the school each time the pupil picks one.
class DropDownLab : public Component {
    Q_OBJECT

public:
    /// The store's name.
    SCENE_VALUE(QString, valor, {})
    SCENE_VALUE(QString, textoGravar, {})
    SCENE_NODE(Label, palavraText)
    /// The entry's key.
    SCENE_VALUE(QString, atividade, {})
    SCENE_VALUE_AS(QStringList, Opcoes, opcoes, {})
    SCENE_VALUE_AS(bool, TemTexto, temTexto, false)
    SCENE_VALUE(QString, texto, {})
    SCENE_NODE(Label, textoText)
    SCENE_VALUE(bool, insereOpcoes, false)
    SCENE_NODE(Dropdown, dropdown)

    Q_INVOKABLE void EscolheTexto();

protected:
    void onStart() override;
    virtual lab::Deadlocks deadlocks() const { return lab::Deadlocks::Reported; }

private:
    Routine GravaTextoOrvo();
};

/// For a drop-down outside any sheet.
class DropDownLab2 : public DropDownLab {
    Q_OBJECT

protected:
    lab::Deadlocks deadlocks() const override { return lab::Deadlocks::Unnoticed; }
};

} // namespace varnel
