/*
 * Walks through the Adventure map with taps and drags, waiting for the character or the screen
 * number to show that a move is done. crossScreen() deals with the obstacle of the current screen
 * and then follows the arrow, so repeated calls lead onward.
 */
#include "support/map_journey.h"

#include "platform/device/device.h"
#include "platform/scene/camera.h"

namespace varnel {

QString MapJourney::key(const QString& suffix, int book) {
    return QString::number(book) + "1001" + suffix;
}

void MapJourney::openMap(int book) {
    const QString button = "Mapa" + QString::number(book);
    app.waitFor(button);
    app.tap(button);
    app.wait(2.4);
}

void MapJourney::openMapAtStep(int step, int book) {
    // Stored before the map opens, under a key such as 411001atual for book 41.
    prefs::setInt(key("atual", book), step);
    openMap(book);
}

void MapJourney::leaveMap() {
    app.tap("closeMap");
    app.frame();
    EXPECT_FALSE(app.sees("Adventure"));
}

void MapJourney::tapGround(Vec2 point) {
    const Vec2 onScreen =
        Component::find<Camera>()->worldToScreen(Node::find("Mapa").toWorld(point));
    // worldToScreen() counts y up from the bottom, tapAt() down from the top.
    app.tapAt({onScreen.x(), device::screenSize().height() - onScreen.y()});
}

void MapJourney::walkTo(Vec2 point) {
    tapGround(point);
    app.waitUntil([&] { return distance(character(), point) < 0.05; }, 6);
}

void MapJourney::follow(const QString& arrow) {
    const int before = screen();
    app.tap(arrow);
    app.waitUntil([&] { return screen() != before; }, 6);
    app.wait(1.1);
}

void MapJourney::drop(const QString& prop, const QString& target, int times) {
    for (int i = 0; i < times && app.sees(prop); ++i) {
        app.drag(prop, target);
        app.wait(0.2);
    }
}

void MapJourney::letTheRockPass() {
    // The rock has to appear first, or the wait for it to vanish would end at once.
    app.waitFor("pedraCai");
    app.waitUntil([&] { return !app.sees("pedraCai"); });
}

void MapJourney::crossScreen() {
    switch (screen()) {
    case 0: drop("planks", "bridgeSite", 3); break;
    case 2: letTheRockPass(); break;
    case 3:
        tapGround({10.8, 24.3});
        // The character goes on past the tapped x of 10.8, so walkTo(), which waits at the point
        // itself, does not fit.
        app.waitUntil([] { return character().x() > 15; }, 6);
        app.wait(1.2);
        break;
    case 4:
        drop("wand", "boulder");
        app.wait(1);
        break;
    case 5:
        app.tap("ClicadoJ");
        app.wait(1.4);
        break;
    case 6: drop("hay", "ox", 3); break;
    case 7: drop("wateringCan", "thorns"); break;
    }
    // A screen without a case, such as 1, needs only the arrow.
    follow();
}

} // namespace varnel
