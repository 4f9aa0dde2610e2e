/*
 * Builds the preference names under which progress is stored and reads the current choices back.
 * Most names contain the chosen book and the user, so they change as soon as either does;
 * chooseBook() therefore has to come before anything that uses them.
 */
#include "progress/keys.h"

#include "app/account.h"
#include "platform/storage/prefs.h"
#include "shared/books.h"

namespace varnel::progress {
namespace {

constexpr auto bookKey = "livroEscolhido";
constexpr auto menuBookKey = "numLivroEscolhidoMenu";
constexpr auto modeKey = "ComAdventure";

QString bookText() {
    return QString::number(prefs::getInt(bookKey));
}

QString activityKey() {
    return "atvJogadaAdv" + playerKey();
}

} // namespace

void chooseBook(int id) {
    // Both keys must get the same id: the names are built from the first, while chosenBook() reads
    // the second.
    prefs::setInt(bookKey, id);
    prefs::setInt(menuBookKey, id);
    prefs::setInt("posOrdemLivro", books::position(id));
}

int chosenBook() {
    return prefs::getInt(menuBookKey);
}

QString playerKey() {
    return account::userName() + '_' + bookText() + '_' + account::userId();
}

QString bookAndPupilKey(const QString& suffix) {
    return bookText() + account::userId() + suffix;
}

int activityIndex() {
    return prefs::getInt(activityKey());
}

void setActivityIndex(int index) {
    prefs::setInt(activityKey(), index);
}

bool isWithAdventure() {
    // A mode that was never stored counts as "without".
    return prefs::getString(modeKey) == "S";
}

void setWithAdventure(bool withAdventure) {
    prefs::setString(modeKey, withAdventure ? "S" : "N");
}

} // namespace varnel::progress
