#pragma once

#include <QString>

namespace varnel {

class Driver;

/// The steps through the app that the tests, the stress runs and the benchmark all take.
namespace steps {

/// The password of every demo account of the local school.
inline constexpr auto demoPassword = "varnel";

/// Waits until the sign-in form has appeared and grown to its size.
void waitForLoginForm(Driver& app);

/// Types the credentials into the form and presses its button.
void submitLogin(Driver& app, const QString& user, const QString& password = demoPassword);

/// From the shelf of the book menu to the module choice of a book.
void chooseBook(Driver& app, int book);

} // namespace steps
} // namespace varnel
