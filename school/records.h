#pragma once

#include "school/database.h"

#include <QDateTime>

// What both the commands and the seed write, so that seeded history looks like uploaded history.

namespace varnel::school {

struct Account {
    int person;
    QString userName;
    QString passwordHash;
    QDate birthDay;
    int gender;
    bool shares;
    int englishLevel;
};

/// Also gives the account its avatar, still without a name.
void addAccount(Database& database, const Account& account);
bool hasAccount(Database& database, int user);
/// False when another user's avatar has the name.
bool nameAvatar(Database& database, int owner, const QString& name, int avatarClass);

void setProperty(Database& database, const QString& name, const QString& value);

struct Mark {
    int user;
    QString kind; ///< "dic" or "cha"
    int book;
    QString lessons; ///< "7" or "1 - 3"
    int points;
};

/// Keeps the better of this mark and an earlier one for the same lessons.
void addMark(Database& database, const Mark& mark);

struct ReportLine {
    int user;
    QDate day;
    QString activity;
    QString bookTitle;
    QString lessonWord;
    QString lessons;
    QString score; ///< "85%", or "-" for the Lab
    QTime started;
    QTime ended;
};

/// Ignores a repeat of a stored line.
void addReportLine(Database& database, const ReportLine& line);

/// A book's word for its lessons ("Lesson" or "Unit"), in the plural for a range such as "1 - 3".
QString wordFor(const QString& lessons, const QString& singular);

struct Message {
    QDateTime sent;
    int sender;
    int recipient;
    QString text;
    bool isRead = false;
};

void addMessage(Database& database, const Message& message);

/// The line that stands between the parts of a conversation.
inline const QString conversationRule(50, '-');

} // namespace varnel::school
