/*
 * Opens the school's records, filling them on the first start, and runs each request's command by
 * name. Both the filling and each command run in one transaction, so a failure leaves the database
 * as it was.
 */
#include "school/school.h"

#include "school/commands/commands.h"
#include "school/files.h"
#include "school/seed.h"

#include <QDir>

namespace varnel::school {
namespace {

// Runs before the database opens, because SQLite creates a missing file but not its folder.
QString databasePath(const QString& dataFolder) {
    if (!QDir().mkpath(dataFolder))
        throw std::runtime_error("cannot make the folder " + dataFolder.toStdString());
    return dataFolder + "/school.sqlite";
}

Commands allCommands() {
    Commands all;
    for (const auto family :
         {accountCommands, classCommands, mediaCommands, messageCommands, progressCommands,
          rankingCommands, registrationCommands, reportCommands, selectCommands})
        all.insert(family());
    return all;
}

} // namespace

School::School(const QString& dataFolder, const QString& mediaFolder)
    : database(databasePath(dataFolder)), media(mediaFolder), outbox(dataFolder + "/outbox") {
    // The version is set in the same transaction as the schema and seed: if either fails it stays
    // 0, and the next start tries again.
    database.transact([this] {
        if (database.value("PRAGMA user_version").toInt() != 0)
            return;
        database.runScript(readFile(":/school/schema.sql"));
        plantSeed(database, QDate::currentDate());
        database.run("PRAGMA user_version = 1");
    });
}

QString School::execute(const Request& request) {
    static const Commands commands = allCommands();
    // An unknown name yields an empty Command, which is refused before any transaction begins.
    const Command command = commands.value(request.text("comando"));
    if (!command)
        throw BadRequest("comando");
    QString payload;
    // The payload is returned only after the commit, so no reply reports changes that were rolled
    // back.
    database.transact([&] { payload = command(*this, request); });
    return payload;
}

} // namespace varnel::school
