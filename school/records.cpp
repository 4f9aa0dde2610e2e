/*
 * Each function writes or checks one kind of record and leaves conflicts to SQL, so no caller has
 * to look before it writes. None opens a transaction; a caller that needs several writes to stand
 * or fall together wraps them in Database::transact.
 */
#include "school/records.h"

namespace varnel::school {

// Two inserts: outside a transaction, a failure of the second would leave an account without an
// avatar.
void addAccount(Database& database, const Account& account) {
    database.run("INSERT INTO accounts (id, user_name, password_hash, birth_day, gender, shares,"
                 " english_level) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {account.person, account.userName, account.passwordHash, account.birthDay,
                  account.gender, account.shares, account.englishLevel});
    database.run("INSERT INTO avatars (owner) VALUES (?)", {account.person});
}

bool hasAccount(Database& database, int user) {
    return database.value("SELECT 1 FROM accounts WHERE id = ?", {user}).isValid();
}

// OR IGNORE skips the row when the name breaks a uniqueness rule, so the count is 0 instead of an
// exception. An owner without an avatar gives false too.
bool nameAvatar(Database& database, int owner, const QString& name, int avatarClass) {
    return database.run("UPDATE OR IGNORE avatars SET name = ?, class = ? WHERE owner = ?",
                        {name, avatarClass, owner}) == 1;
}

void setProperty(Database& database, const QString& name, const QString& value) {
    database.run("REPLACE INTO properties VALUES (?, ?)", {name, value});
}

// With 70 points stored, a new 60 changes nothing and a new 85 replaces them. The values carry no
// column names, so they must follow the table's column order.
void addMark(Database& database, const Mark& mark) {
    database.run("INSERT INTO marks VALUES (?, ?, ?, ?, ?)"
                 " ON CONFLICT DO UPDATE SET points = max(points, excluded.points)",
                 {mark.user, mark.kind, mark.book, mark.lessons, mark.points});
}

// What counts as a repeat is decided by the table's own constraints.
void addReportLine(Database& database, const ReportLine& line) {
    database.run("INSERT OR IGNORE INTO report_lines VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {line.user, line.day, line.activity, line.bookTitle, line.lessonWord, line.lessons,
                  line.score, line.started.toString(), line.ended.toString()});
}

// Any "-" counts as a range, and the plural is formed by adding "s" alone.
QString wordFor(const QString& lessons, const QString& singular) {
    return lessons.contains('-') ? singular + 's' : singular;
}

void addMessage(Database& database, const Message& message) {
    database.run("INSERT INTO messages VALUES (NULL, ?, ?, ?, ?, ?)",
                 {message.sent.toString(Qt::ISODate), message.sender, message.recipient,
                  message.text, message.isRead});
}

} // namespace varnel::school
