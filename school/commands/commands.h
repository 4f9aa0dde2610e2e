#pragma once

#include "school/payload.h"
#include "school/records.h"
#include "school/school.h"

namespace varnel::school {

/// Turns a request into its payload. README.md lists the parameters and reply forms.
using Command = QString (*)(School&, const Request&);
using Commands = QHash<QString, Command>;

Commands accountCommands();
Commands classCommands();
Commands mediaCommands();
Commands messageCommands();
Commands progressCommands();
Commands rankingCommands();
Commands registrationCommands();
Commands reportCommands();
Commands selectCommands();

} // namespace varnel::school
