#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// Keeps a lesson's page label in step with its pages, a second behind each turn.
class PageCounter : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Label, textAtv)
    SCENE_VALUE(int, maxPag, 0)
    SCENE_VALUE(int, atualPag, 1)
    SCENE_NODE_AS(Node, Content, content)

protected:
    void onStart() override;
    void turnTo(int page);

private:
    Routine showNumberLater(int page);
};

/// Counts the pages, stays within them, and shows each from its top.
class MudaTextoAtividade : public PageCounter {
    Q_OBJECT

public:
    Q_INVOKABLE void AvancaPag();
    Q_INVOKABLE void VoltaPag();

protected:
    void onStart() override;

private:
    void rewindAndTurnTo(int page);
};

/// Leaves the bounds to the layout's buttons.
class MudaTextoAtividade_2_0 : public PageCounter {
    Q_OBJECT

public:
    /// The label of the counter that started last.
    static inline Label textAtvstatic;

    Q_INVOKABLE void AvancaPag() { step(+1); }
    Q_INVOKABLE void VoltaPag() { step(-1); }

protected:
    void onStart() override;

private:
    void step(int pages);
};

} // namespace varnel
