#include "app/login/sign_in.h"

namespace varnel {
namespace {
constexpr auto refusalPayload = "0";
}

Command loginCommand(const QString& userName, const QString& password) {
    return Command("login").with("usuario", userName).with("senha", password);
}

Task<SignIn> signIn(QString userName, QString password) {
    const Answer answer = co_await loginCommand(userName, password).send();
    logDebug(answer ? answer.payload : answer.error);

    const LoginRecord record(answer.payload);
    using enum SignIn::Outcome;
    if (record.isComplete())
        co_return SignIn{Accepted, record};
    if (answer.isRefusal() || (answer && answer.payload == refusalPayload))
        co_return SignIn{Refused, record};
    co_return SignIn{answer ? Unreadable : NoConnection, record};
}

Task<Answer> requestRecoveryMail(const QString& address) {
    return Command("envia_email").with("eAluno", "S").with("email", address).send();
}

bool isAllowedBook(const QString& id) {
    // Book 13 is on the shelf, but does not by itself let a pupil in.
    static const QStringList allowed{"10", "11", "12", "14", "15", "38",
                                     "39", "41", "43", "44", "46"};
    return allowed.contains(id);
}

} // namespace varnel
