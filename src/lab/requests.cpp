/*
 * Builds the Lab's commands on one base address and logs failures under the last part of the
 * request's address.
 */
#include "lab/requests.h"

#include "lab/lab.h"
#include "platform/log.h"

namespace varnel::lab {

Command command(const QString& name) {
    return Command(name, Lab::URL_Executa() + "comando=");
}

QString requestName(const QString& address) {
    return address.section('/', -1);
}

void logFailure(const QString& address, const QString& error) {
    logWarning(requestName(address) + ": Error: " + error);
}

} // namespace varnel::lab
