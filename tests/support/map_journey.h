#pragma once

#include "support/journey.h"

namespace varnel {

/// A signed-in pupil who has the three children's books, and what a child does on their maps.
class MapJourney : public Journey {
protected:
    void SetUp() override { signInAs("aluno"); }

    /// The pupil's preference in a book.
    static QString key(const QString& suffix, int book = 47);

    /// From the book menu, until the stored step is restored.
    void openMap(int book = 47);
    void openMapAtStep(int step, int book = 47);
    void leaveMap();

    int screen() const { return app.get("DetectaColisao", "posAtual").toInt(); }
    /// In the map's axes.
    static Vec2 character() { return Node::find("Personagem").position(); }
    /// Taps a point of the map.
    void tapGround(Vec2 point);
    void walkTo(Vec2 point);
    /// Taps an arrow, and waits for the next screen.
    void follow(const QString& arrow = "forward");
    void drop(const QString& prop, const QString& target, int times = 1);
    /// The rock of the third screen rolls across the way: this waits until it has just gone.
    void letTheRockPass();

    /// From the screen's arrival point to that of the next, solving whatever is still in the way
    /// and then tapping the arrow on.
    void crossScreen();
};

} // namespace varnel
