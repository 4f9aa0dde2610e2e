#pragma once

#include "activities/children/child_activity.h"

namespace varnel {

/// The children's Challenge: hear a word and tap its picture.
class PictureGame : public ChildActivity {
    Q_OBJECT
    /// `{ word, picture, isRight, isWrong }` for each card.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    PictureGame() : ChildActivity(children::Kind::challenge, children::phrases::tapThePicture) {}

    Q_INVOKABLE void choose(int card);

private:
    Routine playRounds(QList<children::Word> words) override;
    QVariantList cards() const;

    children::PictureRound round_;
    QList<children::Word> tapped_;
};

} // namespace varnel
