#pragma once

#include "lab/items/item_template.h"

// A template's name lists its parts: P play, G record, O listen to the own voice, C answer key,
// T text, I picture; GT record all and TT play all. VARIAS_CHAVES has several key panels.

namespace varnel {

class PGOCT_1 : public ItemTemplate {
    Q_OBJECT

public:
    PGOCT_1() : ItemTemplate({.positions = {Play, Record, Listen, Key, Text}}) {}
};

/// Its layouts give it a rich-text label.
class PGOCT_3 : public ItemTemplate {
    Q_OBJECT

public:
    PGOCT_3() : ItemTemplate({.positions = {Play, Record, Listen, Key, Text}}) {}
};

class PGOCT_VARIAS_CHAVES : public ItemTemplate {
    Q_OBJECT

public:
    PGOCT_VARIAS_CHAVES()
        : ItemTemplate({.positions = {Play, Record, Listen, Key, Text}, .keys = Keys::Several}) {}
};

class PGOCTI_1 : public ItemTemplate {
    Q_OBJECT

public:
    PGOCTI_1()
        : ItemTemplate({.positions = {Play, Record, Listen, Key, Text, Picture},
                        .unused = Unused::Destroyed,
                        .isStaged = true}) {}
};

class PGOI_1 : public ItemTemplate {
    Q_OBJECT

public:
    PGOI_1()
        : ItemTemplate({.positions = {Play, Record, Listen},
                        .unused = Unused::Destroyed,
                        .isStaged = true,
                        .hasLoosePicture = true}) {}
};

class PGOTI_1 : public ItemTemplate {
    Q_OBJECT

public:
    PGOTI_1()
        : ItemTemplate({.positions = {Play, Record, Listen, Text},
                        .unused = Unused::DestroyedButText,
                        .isStaged = true,
                        .hasLoosePicture = true}) {}
};

class PGOT_1 : public ItemTemplate {
    Q_OBJECT

public:
    PGOT_1() : ItemTemplate({.positions = {Play, Record, Listen, Text}}) {}
};

/// The word board itself belongs to the layout.
class PGO_QUADRO_PALAVRAS : public ItemTemplate {
    Q_OBJECT

public:
    PGO_QUADRO_PALAVRAS()
        : ItemTemplate({.positions = {Play, Record, Listen},
                        .unused = Unused::Destroyed,
                        .isStaged = true,
                        .logsLength = true}) {}
};

class GTTTCT_1 : public ItemTemplate {
    Q_OBJECT

public:
    GTTTCT_1()
        : ItemTemplate({.positions = {RecordAll, PlayAll, Key, Text},
                        .unused = Unused::Destroyed,
                        .keys = Keys::OneInLines}) {}
};

class GTTTCT_VARIAS_CHAVES : public ItemTemplate {
    Q_OBJECT

public:
    GTTTCT_VARIAS_CHAVES()
        : ItemTemplate({.positions = {RecordAll, PlayAll, Key, Text},
                        .unused = Unused::Destroyed,
                        .keys = Keys::Several}) {}
};

} // namespace varnel
