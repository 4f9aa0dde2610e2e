#include "school/commands/commands.h"
#include "school/passwords.h"

namespace varnel::school {
namespace {

QString loginRecord(Database& database, const QString& user) {
    constexpr QStringView reserved = u"*|#";
    const Row fields = database.row(R"(
        SELECT users.id, type, users.name, school, english_level, country,
               strftime('%d/%m/%Y', birth_day), gender, iif(shares, 1, 2), 'S', email
        FROM users JOIN schools ON schools.id = school WHERE users.id = ?)",
                                    {user});
    QString text = record(fields, '*', reserved);
    for (const Row& book : database.rows("SELECT id, title FROM books JOIN pupil_books ON book = "
                                         "id WHERE pupil = ? ORDER BY id",
                                         {user}))
        text += '#' + record(book, '|', reserved);
    return text;
}

QString signIn(School& school, const Request& request) {
    const QString password = request.text("senha");
    // The name is matched exactly because the app builds its progress keys from it as typed.
    const Row account = school.database.row(
        "SELECT id, password_hash, recovery_hash FROM accounts WHERE user_name = ?",
        {request.text("usuario")});
    const bool accepted = !account.isEmpty() && (passwordMatches(password, account[1]) ||
                                                 passwordMatches(password, account[2]));
    return accepted ? loginRecord(school.database, account[0]) : no;
}

/// Anyone may ask for this mail, so it adds a second password and leaves the first one working.
QString mailPassword(School& school, const Request& request) {
    const Rows users = school.database.rows(
        "SELECT id, name, user_name, email FROM users WHERE email = ? ORDER BY id",
        {request.text("email").trimmed()});
    for (const Row& user : users) {
        const QString password = newPassword();
        school.database.run("UPDATE accounts SET recovery_hash = ? WHERE id = ?",
                            {hashPassword(password), user[0]});
        school.outbox.send(user[3], "Your Varnel password",
                           QString("Hello, %1!\n\nYou can now sign in with this password. "
                                   "Your old one still works.\n\nUser name: %2\nPassword: %3\n")
                               .arg(user[1], user[2], password));
    }
    return users.isEmpty() ? no : yes;
}

/// An avatar that was never named goes by its owner's user name, so that its owner can still enter.
QString avatar(School& school, const Request& request) {
    return recordList(school.database.rows(R"(
        SELECT avatars.id, coalesce(name, user_name), class,
               (SELECT count(*) FROM levels
                WHERE levels.points <= (SELECT total(points) FROM marks WHERE user = owner))
        FROM avatars JOIN accounts ON accounts.id = owner WHERE owner = ?)",
                                           {request.number("id_aluno")}),
                      {});
}

} // namespace

Commands accountCommands() {
    return {{"login", signIn}, {"envia_email", mailPassword}, {"pega_avatar", avatar}};
}

} // namespace varnel::school
