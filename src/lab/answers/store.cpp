/*
 * Writes and reads the pupil's entries through the web service, one request for each call. Both
 * directions name the property through commandOn(), and a failure is only logged, so the caller of
 * a write is not told of it.
 */
#include "lab/answers/store.h"

#include "app/account.h"
#include "lab/requests.h"
#include "platform/log.h"

namespace varnel::lab {
namespace {

Command commandOn(const QString& name, const QString& store) {
    return command(name).with("vlr", store + '-' + account::userId());
}

} // namespace

Routine writeEntry(QString store, Entry entry, Deadlocks deadlocks) {
    // Key and value are escaped separately so that the "=" between them stays a separator;
    // withEscaped() then adds the text as it is.
    const QString text = http::escape(entry.key) + '=' + http::escape(entry.value);
    const QString address =
        commandOn("gravaDados", store).withEscaped("texto_gravar", text).address();
    const HttpReply reply = co_await http::get(address);
    if (!reply.isNetworkError())
        logDebug(requestName(address) + ' ' + QString::fromUtf8(reply.body));
    if (deadlocks == Deadlocks::Reported && reply.body.contains("entrou em deadlock em bloquear"))
        logWarning("[deadlock]----------------------------------");
    else if (const Answer answer = Answer::from(reply); !answer)
        logFailure(address, answer.error);
}

Task<QList<Entry>> readEntries(QString store) {
    const Command read = commandOn("pegaDados", store);
    const Answer answer = co_await read.send();
    if (answer)
        logDebug(answer.payload);
    else
        logFailure(read.address(), answer.error);
    // A failed answer has an empty payload, which parses to no entries.
    co_return parseEntries(answer.payload);
}

} // namespace varnel::lab
