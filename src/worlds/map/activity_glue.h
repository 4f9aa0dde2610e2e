#pragma once

#include "platform/platform.h"

// The small components by which an activity scene reaches the map or its album.

namespace varnel {

/// Closes the open activity, except in the books whose activities close themselves.
class tiraEleMesmo : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void cenaSeFecha();
};

/// Closes the open activity.
class fecharZQ3 : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void fechar();
};

/// Leaves the first book's bonus activity for its album.
class SaiDoBonnus : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void sai();
};

/// When it starts, makes one reward the second album's new one.
class BonusSetter : public Component {
protected:
    explicit BonusSetter(int reward) : reward_(reward) {}
    void onStart() override;

private:
    int reward_;
};

class setaBonus1 : public BonusSetter {
    Q_OBJECT

public:
    setaBonus1() : BonusSetter(1) {}
};

class setaBonus4 : public BonusSetter {
    Q_OBJECT

public:
    setaBonus4() : BonusSetter(4) {}
};

class setaBonus8 : public BonusSetter {
    Q_OBJECT

public:
    setaBonus8() : BonusSetter(8) {}
};

class setaBonus10 : public BonusSetter {
    Q_OBJECT

public:
    setaBonus10() : BonusSetter(10) {}
};

/// Ends an activity that had switched multi-touch off. F1 does the same, once.
class pf77 : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void acabaJogo() { cenaSeFecha(); }
    Q_INVOKABLE void cenaSeFecha();

protected:
    void onUpdate() override;

private:
    bool usedShortcut_ = false;
};

} // namespace varnel
