/*
 * Plays a children's activity as one routine: it finds the activity from the scene's name, goes
 * through its words, then saves and announces the score. `ask` speaks a word and waits until
 * `answer` clears `isAsking_`; the stars gathered on the way record the result. `changed` is
 * emitted when the state moves on.
 */
#include "activities/children/child_activity.h"

#include "app/language.h"
#include "platform/audio/audio_source.h"
#include "shared/sound_switch.h"
#include "worlds/map/activity_glue.h"
#include "worlds/map/library.h"

namespace varnel {
namespace {

constexpr double breathSeconds = 0.3;
/// The right answer stays on the screen for so long.
constexpr double admireSeconds = 1.3;

// The value itself is unused: initialising it at start-up registers the scene names, which lead to
// one of two shared scenes.
const bool sceneNames = [] {
    for (const int book : children::bookIds)
        for (const children::ActivityId& id : children::activitiesOf(book))
            scenes::alias(id.sceneName(),
                          id.kind == children::Kind::challenge ? "PictureGame" : "SpellingGame");
    return true;
}();

} // namespace

ChildActivity::ChildActivity(children::Kind kind, const char* instruction)
    : id_{kind, children::bookIds.front(), 1}, instruction_(instruction) {}

void ChildActivity::onStart() {
    // A scene name that is no activity's keeps the one set in the constructor.
    id_ = children::ActivityId::ofScene(node().sceneName()).value_or(id_);
    start(play());
}

const children::Activity* ChildActivity::content() const {
    return children::book(id_.book).activity(id_.kind, id_.number);
}

QString ChildActivity::title() const {
    return content() ? content()->title[DLgs::IdiomaToInt(DLgs::idioma)] : QString();
}

void ChildActivity::playAgain() {
    // During a game this does nothing, so two routines cannot share the stars and the current
    // word.
    if (isOver_)
        start(play());
}

Routine ChildActivity::play() {
    stars_.clear();
    isOver_ = false;
    if (!content()) {
        logWarning("There are no words for " + id_.sceneName());
        co_return;
    }
    co_await playRounds(content()->words);
    finish();
}

// `word` is taken by value because the routine outlives the call and reads it again after waiting.
Routine ChildActivity::ask(QString word) {
    word_ = word;
    emit changed();
    // No stars yet means the first word, so the instruction is heard once a game, and the word
    // waits for its clip to end.
    if (stars_.isEmpty()) {
        say(instruction_);
        co_await seconds(voice->clip().length());
    }
    co_await seconds(breathSeconds);
    say(word);
    isAsking_ = true;
    emit changed();
    while (isAsking_)
        co_await nextFrame();
    co_await seconds(admireSeconds);
}

void ChildActivity::answer(int won, int outOf) {
    // Winning 2 of 3 adds two true stars and one false.
    for (int star = 0; star < outOf; ++star)
        stars_.append(star < won);
    isAsking_ = false;
    playEffect("right");
    emit changed();
}

void ChildActivity::finish() {
    const bool isPassed = children::isPassed(score());
    children::recordScore(id_, score());
    // The reward is noted only for a pass in a book that has an album.
    if (const children::AlbumNames* album = children::albumOf(id_.book); album && isPassed)
        prefs::setInt(album->newRewardKey, id_.number);
    say(isPassed ? children::phrases::wellDone : children::phrases::tryAgain);
    if (isPassed)
        playEffect("win");
    isOver_ = true;
    emit changed();
}

void ChildActivity::goToAlbum() {
    if (id_ == children::bonusActivity) {
        bonusExit->sai();
    } else if (const children::AlbumNames* album = children::albumOf(id_.book)) {
        // The open scene is closed first, so the album does not open on top of it.
        children::closeOpenScene();
        children::openScene(album->scene);
    }
}

void ChildActivity::repeatWord() {
    if (isAsking_)
        say(word_);
}

void ChildActivity::say(const QString& words) {
    voice->play(AudioClip::load(children::clipOf(words)));
}

void ChildActivity::playEffect(const QString& name) {
    // The sound switch silences effects, while `say` speaks regardless of it.
    if (soundSwitch::isOn())
        voice->playOneShot(AudioClip::load("Sons/Efeitos/" + name));
}

} // namespace varnel
