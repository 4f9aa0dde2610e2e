#include "bench/tour.h"

namespace varnel::bench::tour {

void waitForLoginForm(Driver& app) {
    app.waitFor("PnlLogin");
    app.wait(1);
}

void signIn(Driver& app) {
    waitForLoginForm(app);
    app.type("txtLogUser", "aluno");
    app.type("txtLogPassword", "varnel");
    app.tap("BtnEntrar");
    app.waitForScene("menuLogado");
}

} // namespace varnel::bench::tour
