/*
 * Leads from the sign-in through the book choice to the activities by taps, each step starting on
 * the screen where the one before it ends.
 */
#include "support/menu_journey.h"

namespace varnel {

void MenuJourney::openBookMenu(const QString& user) {
    signInAs(user);
    app.wait(2.1);
}

void MenuJourney::tapInSideMenu(const QString& button) {
    // BtnMenu is tapped only while the panel is out of sight, so calls may follow each other with
    // the panel left open.
    if (!app.sees("PnlFundo")) {
        app.tap("BtnMenu");
        app.wait(0.6);
    }
    app.tap(button);
    app.wait(0.1);
}

void MenuJourney::chooseBook(int book) {
    steps::chooseBook(app, book);
}

void MenuJourney::chooseActivities() {
    synchronise("btSemAdventure");
    app.waitUntil([&] { return !app.sees("telaLoad"); });
}

void MenuJourney::chooseAdventure() {
    synchronise("btComAdventure");
}

void MenuJourney::synchronise(const QString& gameTypeButton) {
    app.tap("btAtividades");
    app.tap(gameTypeButton);
    // The scene must be seen to appear first: a wait for its absence alone would succeed before it
    // had loaded.
    app.waitForScene("Sincronia");
    app.waitUntil([] { return !scenes::isLoaded("Sincronia"); });
}

void MenuJourney::openModules(int book, const QString& user) {
    signInAs(user);
    chooseBook(book);
}

void MenuJourney::openActivityList(int book, const QString& user) {
    openModules(book, user);
    chooseActivities();
}

} // namespace varnel
