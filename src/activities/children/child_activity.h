#pragma once

#include "activities/children/word_games.h"
#include "platform/platform.h"

namespace varnel {

class AudioSource;
class SaiDoBonnus;

/// What the two children's activities share: the words that the scene's name stands for, the
/// voice, the ten stars, the stored score and the way on to the album.
class ChildActivity : public Component {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// For each star so far, whether it was won.
    Q_PROPERTY(QList<bool> stars MEMBER stars_ NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    /// The word was said and the child may answer.
    Q_PROPERTY(bool isAsking MEMBER isAsking_ NOTIFY changed)
    Q_PROPERTY(bool isOver MEMBER isOver_ NOTIFY changed)

public:
    SCENE_LINK(AudioSource, voice)
    SCENE_LINK(SaiDoBonnus, bonusExit)

    Q_INVOKABLE void repeatWord();
    Q_INVOKABLE void playAgain();
    Q_INVOKABLE void goToAlbum();

signals:
    void changed();

protected:
    ChildActivity(children::Kind kind, const char* instruction);
    void onStart() override;

    virtual Routine playRounds(QList<children::Word> words) = 0;

    /// Says the word, after the instruction if it is the first, and waits for answer().
    Routine ask(QString word);
    bool isAsking() const { return isAsking_; }
    /// Ends the round with `won` of its `outOf` stars.
    void answer(int won, int outOf);
    void playEffect(const QString& name);

private:
    QString title() const;
    int score() const { return int(stars_.count(true)); }
    int rating() const { return children::starsFor(score()); }
    const children::Activity* content() const;
    void say(const QString& words);
    Routine play();
    void finish();

    children::ActivityId id_;
    const char* instruction_;
    QString word_;
    QList<bool> stars_;
    bool isAsking_ = false;
    bool isOver_ = false;
};

} // namespace varnel
