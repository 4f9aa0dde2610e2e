#pragma once

#include "platform/platform.h"

// Classes that only mark something for a developer, and do nothing.

namespace varnel {

class ReferencedFrom : public Component {
    Q_OBJECT
};

class EditInIsolation : public Component {
    Q_OBJECT

public:
    QList<bool> _wasEnabled;
};

class adicionaClasses : public Component {
    Q_OBJECT
};

class LoadFromAltLoc {};

} // namespace varnel
