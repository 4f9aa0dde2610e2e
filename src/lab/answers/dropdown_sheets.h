#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// A page of drop-downs, each with a DropDownLab, that restores and checks the pupil's answers.
class DropdownSheet : public Component {
    Q_OBJECT

public:
    /// The store's name.
    SCENE_VALUE(QString, valor, {})
    /// Followed by a drop-down's number, it is that drop-down's key.
    SCENE_VALUE(QString, atividade, {})
    SCENE_VALUE(QStringList, respostasCertas, {})
    SCENE_VALUE_AS(QStringList, Opcoes, opcoes, {})
    SCENE_NODES(Dropdown, todosDropdown)

    Q_INVOKABLE void TestarAcerto();

protected:
    Routine pegaDadosLab();
    /// `index` counts from 0.
    void prepare(const Dropdown& dropdown, qsizetype index, const QStringList& options);
    void removeMarks();
};

/// Creates one drop-down for each expected answer.
class AtividadeCheck : public DropdownSheet {
    Q_OBJECT
    Q_PROPERTY(QVariantList opcoesSeparadas READ optionLists WRITE setOptionLists)

public:
    struct ClassOpcoes {
        QStringList list;
    };
    struct OpcoesNaoCompartilhadas {
        QList<ClassOpcoes> list;
    };

    SCENE_VALUE(bool, compartilhaRespostas, false)
    /// The template of one drop-down.
    SCENE_VALUE(QString, dropDownClonado, {})
    SCENE_NODE_AS(Node, PanelDropDown, panelDropDown)
    SCENE_VALUE_AS(bool, DropdownTemTexto, dropdownTemTexto, false)
    /// One list of options for each drop-down, unless they share `Opcoes`.
    OpcoesNaoCompartilhadas OpcoesSeparadas;

    /// Puts every drop-down back to its first option, here and at the school.
    Q_INVOKABLE void Clear();

protected:
    void onStart() override;

private:
    QVariantList optionLists() const;
    void setOptionLists(const QVariantList& lists);
    void createDropdown(qsizetype index);
    Routine saveOneByOne();
};

/// Works on the drop-downs that its layout holds.
class AtividadeCheck2 : public DropdownSheet {
    Q_OBJECT

public:
    Q_INVOKABLE void Clear() { removeMarks(); }

protected:
    void onStart() override;
};

} // namespace varnel
