#pragma once

#include <QDate>
#include <QString>

namespace varnel::school {

class Database;

/// Fills empty tables from seed.json, with its history counted back from `today`.
void plantSeed(Database& database, QDate today);

/// The accounts meant for trying the app out, as lines of text.
QString demoAccountsTable();

} // namespace varnel::school
