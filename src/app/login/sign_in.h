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

/// Sends `login`, and logs its payload or its error.
Task<SignIn> signIn(QString userName, QString password);

/// Whether the app serves the book to a pupil.
bool isAllowedBook(const QString& id);

} // namespace varnel
