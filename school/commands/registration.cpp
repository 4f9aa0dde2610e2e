/*
 * Takes a person whom the school has enrolled through signing up: the code is mailed or checked,
 * the user name tested, and the account and avatar name recorded. A person exists in `people`
 * before having an account, and the registration code links the two. Handlers answer refusals with
 * short codes that the app tells apart.
 */
#include "school/commands/commands.h"
#include "school/passwords.h"

namespace varnel::school {
namespace {

const QString alreadyRegistered = "-1";
const QString userNameTaken = "-2";
// Has two fields with a star between them, like the record that checkCode returns for an unused
// code.
const QString codeUsed = "0*1";

/// Ignores case, so that nobody can pass for another user.
bool isTaken(Database& database, const QString& userName) {
    return database.value("SELECT 1 FROM accounts WHERE user_name = ? COLLATE NOCASE", {userName})
        .isValid();
}

QString checkUserName(School& school, const Request& request) {
    // Here `yes` means that the name is taken, not that it is free.
    return isTaken(school.database, request.text("usuario")) ? yes : no;
}

QString checkCode(School& school, const Request& request) {
    const Row person = school.database.row("SELECT id, email, type FROM people WHERE code = ?",
                                           {request.text("codigo").trimmed()});
    if (person.isEmpty())
        return no;
    if (hasAccount(school.database, person[0].toInt()))
        return codeUsed;
    // Any type other than "S" is reported as "N".
    return record({person[1], person[2] == "S" ? "S" : "N"}, '*');
}

QString mailCode(School& school, const Request& request) {
    // People who already have an account are left out, so an address with only registered owners
    // gets `no`. Several people may share an address; each then gets a mail with their own code.
    const Rows people = school.database.rows("SELECT name, code, email FROM people WHERE email = ? "
                                             "AND id NOT IN (SELECT id FROM accounts)",
                                             {request.text("email").trimmed()});
    for (const Row& person : people)
        school.outbox.send(person[2], "Your Varnel registration code",
                           QString("Hello, %1!\n\nUse this code to create your account in the app."
                                   "\n\nCode: %2\n")
                               .arg(person[0], person[1]));
    return people.isEmpty() ? no : yes;
}

/// The account keeps the address under which the school enrolled its owner, whatever `email` says.
QString registerAccount(School& school, const Request& request) {
    Database& database = school.database;
    const QString password = request.filledText("senha");
    const QVariant person = database.value("SELECT id FROM people WHERE code = ?",
                                           {request.filledText("codigo").trimmed()});
    // The fields are read before the code is judged. For an unknown code `person` becomes 0 here,
    // which is never stored because the next check returns first.
    const Account account{.person = person.toInt(),
                          .userName = request.filledText("usuario"),
                          .passwordHash = hashPassword(password),
                          .birthDay = request.date("cpf", "d/M/yyyy"),
                          .gender = request.number("sexo", 1, 2),
                          .shares = request.number("compartilhar", 1, 2) == 1,
                          .englishLevel = request.number("nivel", 0, 3)};
    if (!person.isValid())
        return no;

    const Row earlier =
        database.row("SELECT user_name, password_hash FROM accounts WHERE id = ?", {person});
    if (!earlier.isEmpty()) {
        // The same name and password sent again, as after a lost reply, get their own answer.
        // Anything else under a used code is refused, and the existing account stays as it is.
        const bool isRepeat =
            earlier[0] == account.userName && passwordMatches(password, earlier[1]);
        return isRepeat ? alreadyRegistered : no;
    }
    // Must follow the check for an earlier account, or a repeated registration would find its own
    // user name taken.
    if (isTaken(database, account.userName))
        return userNameTaken;
    addAccount(database, account);
    return yes;
}

QString registerAvatar(School& school, const Request& request) {
    const bool named = nameAvatar(school.database, request.number("id_aluno"),
                                  request.filledText("nome"), request.number("classe"));
    return named ? yes : no;
}

} // namespace

Commands registrationCommands() {
    return {{"existe", checkUserName},
            {"veja_codigo", checkCode},
            {"cadastro_validaEmail", mailCode},
            {"cadastra", registerAccount},
            {"cadastra_avatar", registerAvatar}};
}

} // namespace varnel::school
