/*
 * Passes calls on to the progress and book functions and keeps no state of its own.
 */
#include "progress/progress_services.h"

#include "platform/log.h"
#include "progress/keys.h"
#include "progress/store.h"
#include "shared/books.h"

#include <QTime>

namespace varnel {

QString ProgressServices::nomeJogador() {
    return progress::playerKey();
}

// Both texts are taken by value and moved on, so the caller's strings need not outlive the call.
Routine ProgressServices::GraveKQBanco(QString Propriedade, QString aGravar) {
    return progress::write(std::move(Propriedade), std::move(aGravar));
}

QString ProgressServices::CodParaLivro(int livro) {
    return books::escapedTitle(livro);
}

QString ProgressServices::gravaHora() {
    const QString time = QTime::currentTime().toString("HH:mm:ss");
    logDebug(time);
    return time;
}

} // namespace varnel
