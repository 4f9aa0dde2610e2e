/*
 * Keeps the logged-in user's record, books and credentials in the preferences. The record is one
 * text that LoginRecord takes apart. storeRecord, storeBooks and saveLogin write different keys,
 * so calling one does not refresh what the others stored.
 */
#include "app/account.h"

#include "platform/storage/prefs.h"
#include "platform/storage/secrets.h"

namespace varnel {
namespace {

constexpr qsizetype userFieldCount = 11;

constexpr auto recordKey = "AlunoLogado";
constexpr auto userIdKey = "CodAluno";
constexpr auto userNameKey = "usuarioTrilo";
constexpr auto passwordKey = "senhaTrilo";
constexpr auto loginSavedKey = "loginSalvo";

} // namespace

bool LoginRecord::isComplete() const {
    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    // The check for an empty id is needed because all_of is true for no characters. Only the
    // digits 0 to 9 count, not those of other scripts.
    return fields_.size() >= userFieldCount && !id().isEmpty() &&
           std::ranges::all_of(id(), isDigit);
}

QList<LoginRecord::Book> LoginRecord::books() const {
    QList<Book> books;
    // What comes before the first '#' is not a book and is skipped. After it, "#7|Blue" gives the
    // id "7" and the name "Blue".
    for (const QString& part : text_.split('#').mid(1))
        books.append({part.section('|', 0, 0), part.section('|', 1, 1)});
    return books;
}

LoginRecord account::record() {
    return LoginRecord(prefs::getString(recordKey));
}

QString account::userId() {
    return prefs::getString(userIdKey);
}

QString account::userName() {
    return prefs::getString(userNameKey);
}

void account::storeRecord(const LoginRecord& record) {
    prefs::setString(recordKey, record.text());
    // A copy of the id inside the record, so that userId() need not parse it. Write both together
    // or they will disagree.
    prefs::setString(userIdKey, record.id());
    prefs::setString("IdUnidade", record.schoolId());
}

void account::storeBooks(const LoginRecord& record) {
    QStringList ids;
    QStringList names;
    for (const LoginRecord::Book& book : record.books()) {
        ids.append(book.id);
        names.append(book.name);
    }
    // The two lists run in parallel: books 7 Blue and 9 Red become "7|9" and "Blue|Red". Neither
    // part can hold a '|', since books() cuts there.
    prefs::setString("IdLivrosCadastrados", ids.join('|'));
    prefs::setString("NomeLivrosCadastrados", names.join('|'));
}

void account::saveLogin(const LoginRecord& record, const QString& userName,
                        const QString& password) {
    prefs::setString(userNameKey, userName);
    prefs::setString(passwordKey, secrets::encrypt(password));
    prefs::setInt("Cod_Orvo", record.id().toInt());
    prefs::setString("Nome", record.name());
    prefs::setString("sexo", record.gender());
    prefs::setString("email", record.email());
    prefs::setInt("logado", 1);
    setLoginSaved(true); // Last, so that an interruption cannot leave half a login saved.
}

std::optional<QString> account::savedPassword() {
    return secrets::decrypt(prefs::getString(passwordKey));
}

bool account::isLoginSaved() {
    // Any value other than "sim" counts as not saved.
    return prefs::getString(loginSavedKey) == "sim";
}

void account::setLoginSaved(bool saved) {
    prefs::setString(loginSavedKey, saved ? "sim" : "nao");
}

} // namespace varnel
