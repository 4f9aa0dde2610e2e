#pragma once

#include "platform/time/routine.h"

#include <QString>

namespace varnel {

/// The operations of `ScriptGeralAdv` that need no stage. The stage manager inherits them, so the
/// folders below it can call them without knowing it.
class ProgressServices {
public:
    /// The player key.
    static QString nomeJogador();
    /// Writes a property to the school. The caller has changed the copy and starts the routine on
    /// a component that outlives the activity.
    static Routine GraveKQBanco(QString Propriedade, QString aGravar);
    /// The book's title with "%20" for each blank; empty for anything but a teenage book.
    static QString CodParaLivro(int livro);
    /// The time of day as HH:mm:ss.
    static QString gravaHora();
};

} // namespace varnel
