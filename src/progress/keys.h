#pragma once

#include <QString>

/// The preferences that say whose progress, in which book, the screens are working on.
namespace varnel::progress {

/// Stores the shelf's choice: `livroEscolhido`, `numLivroEscolhidoMenu` and `posOrdemLivro`.
void chooseBook(int id);
/// `numLivroEscolhidoMenu`; 0 until a book has been chosen.
int chosenBook();

/// User name, book and user id, as in "aluno_10_1001". It ends every progress property's name.
QString playerKey();
/// Book, user id and `suffix` with nothing between them, as in "101001DICTATION_Rel".
QString bookAndPupilKey(const QString& suffix);

/// The Dictation lesson (0 to 11) or Challenge group (0 to 3) being played.
int activityIndex();
void setActivityIndex(int index);

/// `ComAdventure`: the activities are played at the Adventure's gates, not from the list.
bool isWithAdventure();
void setWithAdventure(bool withAdventure);

} // namespace varnel::progress
