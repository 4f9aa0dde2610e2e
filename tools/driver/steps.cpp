#include "driver/steps.h"

#include "driver/driver.h"

namespace varnel::steps {

/// The form's elements go on growing for a while after it is there.
constexpr double formGrowingSeconds = 1;

void waitForLoginForm(Driver& app) {
    app.waitFor("PnlLogin");
    app.wait(formGrowingSeconds);
}

void submitLogin(Driver& app, const QString& user, const QString& password) {
    app.type("txtLogUser", user);
    app.type("txtLogPassword", password);
    app.tap("BtnEntrar");
    app.wait(0.1);
}

void chooseBook(Driver& app, int book) {
    const QString cover = "Livro" + QString::number(book);
    app.waitFor(cover);
    app.frame(); // The shelf makes room for it.
    app.tap(cover);
    app.waitForScene("Modulos");
    app.frame();
}

} // namespace varnel::steps
