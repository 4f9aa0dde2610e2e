/*
 * Fills the tables from the JSON seed held as a Qt resource, and lists its demo accounts as text.
 * Planter goes through the seed once: catalogue, people, classes, then conversations, so that a
 * row is written after those whose ids it carries. For a person with an account, it hands each
 * piece of work to a Study, which turns the steps into marks, properties and report lines. Dates
 * are counted back from the day given, so the history keeps its distance from that day.
 */
#include "school/seed.h"

#include "school/files.h"
#include "school/passwords.h"
#include "school/records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <stdexcept>

namespace varnel::school {
namespace {

constexpr int passingScore = 70;
constexpr int secondsPerMinute = 60;

/// Where the app keeps each of the four Challenge groups in its list of twelve.
constexpr std::array challengeEntries{3, 5, 9, 11};

QJsonObject readSeed() {
    QJsonParseError error;
    const QJsonDocument seed = QJsonDocument::fromJson(readFile(":/school/seed.json"), &error);
    if (seed.isNull())
        throw std::runtime_error("seed.json: " + error.errorString().toStdString());
    return seed.object();
}

// A missing key gives an undefined value, whose array is empty, so an optional part such as a
// person's work yields no rounds of the loop.
QList<QJsonObject> objects(const QJsonValue& array) {
    QList<QJsonObject> list;
    for (const QJsonValue value : array.toArray())
        list << value.toObject();
    return list;
}

QJsonObject withId(const QJsonValue& array, const QJsonValue& id) {
    for (const QJsonObject& object : objects(array))
        if (object["id"] == id)
            return object;
    throw std::runtime_error("seed.json: nothing has the id " + std::to_string(id.toInt()));
}

/// Plays a pupil's steps in one book and stores what the app would have uploaded. "D3:80" is
/// Dictation 3 with 80, "C1:75" the first Challenge group with 75 and "L2" a visit to Lab 2.
class Study {
public:
    // `user` and bookId() feed playerKey, so `user` and `book` must stay declared above it. User
    // aluno with id 1001 and book 10 gives "aluno_10_1001".
    Study(Database& database, const QJsonObject& pupil, const QJsonObject& book)
        : database(database), user(pupil["id"].toInt()), book(book),
          playerKey(QString("%1_%2_%3").arg(pupil["user"].toString()).arg(bookId()).arg(user)) {
        for (const int entry : challengeEntries)
            challenges[entry] = "N";
    }

    /// Spreads the steps evenly over the afternoons from the first day to the last.
    void play(const QStringList& steps, QDate first, QDate last) {
        // Five steps have four gaps. A single step counts as one gap, which avoids a division by
        // zero and puts it on the first day.
        const int gaps = std::max(1, int(steps.size()) - 1);
        for (int index = 0; index < steps.size(); ++index) {
            // Multiplying before dividing keeps the spread even: three steps over 5 days fall on
            // days 0, 5 * 1 / 2 = 2 and 5.
            day = first.addDays(first.daysTo(last) * index / gaps);
            // Taken from the ids, so the times vary by pupil and book but repeat at the next
            // planting. User 1001 in book 10 starts 816381 % 7200 = 2781 s after 14:00, at
            // 14:46:21. The 733 s between steps exceed the longest session, 9 min plus 2 * 59 s =
            // 658 s, so steps on one day do not overlap.
            started = QTime(14, 0).addSecs((user * 811 + bookId() * 457) % 7200 + index * 733);
            playStep(steps[index]);
        }
        setProperty(database, "dicsCompletosSemAdv" + playerKey, dictations.join('|'));
        setProperty(database, "chasCompletosSemAdv" + playerKey, challenges.join('|'));
    }

private:
    int bookId() const { return book["id"].toInt(); }

    void playStep(const QString& step) {
        const QString number = step.section(':', 0, 0).mid(1);
        const int index = number.toInt() - 1;
        const int score = step.section(':', 1).toInt();
        if (step.startsWith('L')) {
            // A Lab visit has no score: it leaves a report line but no mark and no property.
            report("Orvo Lab", book["word"].toString() + 's', number, "-", 9);
        } else if (step.startsWith('D')) {
            playGame("dic", "Orvo Dictation", "Lesson", number, score, dictations[index]);
        } else {
            const QString lessons = book["challenges"][index].toString();
            playGame("cha", "Orvo Challenge", wordFor(lessons, book["word"].toString()), lessons,
                     score, challenges[challengeEntries.at(index)]);
        }
    }

    void playGame(const QString& kind, const QString& activity, const QString& word,
                  const QString& lessons, int score, QString& listEntry) {
        addMark(database, {user, kind, bookId(), lessons, score});
        // Dictation 3 by user 1001 in book 10 has the key "dic_1001_10_3". It gets "S" whatever
        // the score; the passing score decides about the list entry alone.
        setProperty(database, QString("%1_%2_%3_").arg(kind).arg(user).arg(bookId()) + lessons,
                    "S");
        report(activity, word, lessons, QString::number(score) + '%', 3);
        if (score >= passingScore)
            listEntry = "S";
    }

    void report(const QString& activity, const QString& word, const QString& lessons,
                const QString& score, int minutes) {
        // A Dictation begun at 14:46:21 lasts 3 * 60 + 46 * 2 = 272 s and ends at 14:50:53.
        const QTime ended = started.addSecs(minutes * secondsPerMinute + started.minute() * 2);
        addReportLine(database, {user, day, activity, book["title"].toString(), word, lessons,
                                 score, started, ended});
    }

    Database& database;
    const int user;
    const QJsonObject book;
    const QString playerKey;
    QStringList dictations = QStringList(12, "N");
    // Starts as all "S" because the constructor resets just the four entries in challengeEntries
    // to "N"; the other eight count as done from the start.
    QStringList challenges = QStringList(12, "S");
    QDate day;
    QTime started;
};

class Planter {
public:
    Planter(Database& database, QDate today) : database(database), today(today) {}

    void plant() {
        plantCatalogue();
        for (const QJsonObject& person : objects(seed["people"]))
            plantPerson(person);
        for (const QJsonObject& group : objects(seed["classes"]))
            plantClass(group);
        for (const QJsonObject& conversation : objects(seed["conversations"]))
            plantConversation(conversation);
    }

private:
    QDate daysAgo(const QJsonValue& days) const { return today.addDays(-days.toInt()); }

    /// Inserts the values of `keys`, in their order.
    void insert(const char* sql, const QJsonObject& object, const QStringList& keys) {
        // The statements name no columns, so the keys must come in the table's column order. A key
        // the object lacks adds an invalid QVariant.
        QVariantList values;
        for (const QString& key : keys)
            values << object[key].toVariant();
        database.run(sql, values);
    }

    void plantCatalogue() {
        for (const QJsonObject& book : objects(seed["books"]))
            insert("INSERT INTO books VALUES (?, ?, ?)", book, {"id", "title", "word"});
        for (const QJsonObject& unit : objects(seed["schools"]))
            insert("INSERT INTO schools VALUES (?, ?, ?)", unit, {"id", "name", "country"});
        for (const QJsonValue points : seed["levels"].toArray())
            database.run("INSERT INTO levels VALUES (NULL, ?)", {points.toInt()});
    }

    void plantPerson(const QJsonObject& person) {
        const int id = person["id"].toInt();
        insert("INSERT INTO people VALUES (?, ?, ?, ?, ?, ?)", person,
               {"id", "school", "type", "name", "email", "code"});
        for (const QJsonValue book : person["books"].toArray())
            database.run("INSERT INTO pupil_books VALUES (?, ?)", {id, book.toInt()});
        // Someone without a user name still gets their row and books, but no account, avatar or
        // history.
        if (!person.contains("user"))
            return;
        // The birthday lies the age plus 0 to 364 days back, so the person has that age today. For
        // id 1001, -37037 % 365 is -172, as the remainder takes the sign of the dividend.
        addAccount(database,
                   {.person = id,
                    .userName = person["user"].toString(),
                    .passwordHash = passwordHash,
                    .birthDay = today.addYears(-person["age"].toInt()).addDays(-id * 37 % 365),
                    .gender = person["gender"].toInt(),
                    .shares = person["type"] == "N",
                    .englishLevel = 0});
        nameAvatar(database, id, person["avatar"].toString(), person["avatarClass"].toInt(1));
        for (const QJsonObject& work : objects(person["work"]))
            Study(database, person, withId(seed["books"], work["book"]))
                .play(work["steps"].toString().split(' '), daysAgo(work["daysAgo"][0]),
                      daysAgo(work["daysAgo"][1]));
    }

    void plantClass(const QJsonObject& group) {
        insert("INSERT INTO classes VALUES (?, ?, ?, ?)", group,
               {"id", "school", "name", "teacher"});
        for (const QJsonValue pupil : group["pupils"].toArray())
            database.run("INSERT INTO enrolments VALUES (?, ?)",
                         {group["id"].toInt(), pupil.toInt()});
    }

    /// The two take turns, and each answer quotes all that came before it, as the app's do.
    void plantConversation(const QJsonObject& conversation) {
        int sender = conversation["from"].toInt();
        int recipient = conversation["to"].toInt();
        QStringList parts;
        for (const QJsonObject& turn : objects(conversation["turns"])) {
            const QDateTime sent(daysAgo(turn["daysAgo"]),
                                 QTime::fromString(turn["at"].toString()));
            // This overload of arg() fills all three places in one pass, so a "%1" inside a
            // message stays as it is.
            parts << QString("%1 - %2 escreveu: \n%3")
                         .arg(sent.toString("dd/MM/yyyy"),
                              withId(seed["people"], sender)["name"].toString(),
                              turn["text"].toString());
            addMessage(database,
                       {sent, sender, recipient, parts.join('\n' + conversationRule + '\n'),
                        !turn["unread"].toBool()});
            std::swap(sender, recipient);
        }
    }

    Database& database;
    const QDate today;
    // Must stay declared above passwordHash, whose initializer reads it.
    const QJsonObject seed = readSeed();
    /// Every seeded account has the same, public password, so one hash serves them all.
    const QString passwordHash = hashPassword(seed["password"].toString());
};

} // namespace

// The seed is parsed while the Planter is built, so broken JSON throws before the first row is
// written.
void plantSeed(Database& database, QDate today) {
    Planter(database, today).plant();
}

QString demoAccountsTable() {
    const QJsonObject seed = readSeed();
    const auto line = [](const QString& user, const QString& password, const QString& about) {
        return QString("  %1 %2 %3\n").arg(user, -13).arg(password, -10).arg(about);
    };
    QString table = line("User", "Password", "Who");
    for (const QJsonObject& person : objects(seed["people"]))
        if (person.contains("demo"))
            table += line(person["user"].toString(), seed["password"].toString(),
                          person["demo"].toString());
    return table;
}

} // namespace varnel::school
