#pragma once

#include "app/account.h"
#include "app/language.h"
#include "app/service/command.h"

namespace varnel {

inline constexpr Translated noConnectionMessage{
    "Sem conexão com a internet.", "No internet connection.", "No hay conexión a internet."};
inline constexpr Translated refusalMessage{"Senha ou usuário incorreto.",
                                           "Incorrect username or password.",
                                           "Nombre de usuario o contraseña incorrectos."};

/// What the service made of a user name and a password.
struct SignIn {
    enum class Outcome { Accepted, Refused, NoConnection };

    Outcome outcome;
    LoginRecord record;
};

Command loginCommand(const QString& userName, const QString& password);
/// Sends `login`, and logs its payload or its error.
Task<SignIn> signIn(QString userName, QString password);

/// The payload starts with "1" when the service has mailed a password to the address.
Task<Answer> requestRecoveryMail(const QString& address);

/// Whether the app serves the book to a pupil.
bool isAllowedBook(const QString& id);

} // namespace varnel
