#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

/// The children's books as content/children/ describes them, and the names derived from them.
namespace varnel::children {

inline constexpr std::array bookIds{47, 48, 49};
inline constexpr int activitiesPerKind = 12;
inline constexpr int rewardCount = 12;

enum class Kind { challenge, dictation };
inline constexpr std::array kinds{Kind::challenge, Kind::dictation};

/// One text for each language index: Portuguese, English, Spanish.
using Title = std::array<QString, 3>;

struct Word {
    QString text;
    QString picture;

    bool operator==(const Word&) const = default;
};

struct Activity {
    Title title;
    QString picture;
    QList<Word> words;
};

struct Reward {
    QString name;
    QString picture;
    QStringList lines; ///< What may be said when it is collected.
};

struct Book {
    int id = 0;
    QString title;
    QList<Activity> challenges;
    QList<Activity> dictations;
    Title albumTitle;
    QList<Reward> rewards;

    const QList<Activity>& activities(Kind kind) const;
    /// `number` counts from 1. Null when the book has no such activity.
    const Activity* activity(Kind kind, int number) const;
};

Book parseBook(const QJsonObject& json);

/// "CHALLENGE" or "DICTATION".
QString kindName(Kind kind);
/// Anything but "CHALLENGE" is a Dictation.
Kind kindNamed(const QString& name);

/// One of the activities of the children's books.
struct ActivityId {
    Kind kind = Kind::challenge;
    int book = 0;
    int number = 0;

    /// "DICTATION_47_3"
    QString sceneName() const;
    /// "DICTATION_Comp3", the suffix of the pupil's key for the best score.
    QString scoreSuffix() const;
    static std::optional<ActivityId> ofScene(const QString& name);

    bool operator==(const ActivityId&) const = default;
};

QList<ActivityId> activitiesOf(int book);

/// The activity that leaves through the bonus exit.
inline constexpr ActivityId bonusActivity{Kind::dictation, 47, 12};

inline constexpr int topScore = 10;
/// A game's set needs so many words for none to be asked more than twice in its rounds.
inline constexpr int fewestWords = (topScore + 1) / 2;

constexpr bool isPassed(int score) {
    return score > 6;
}

/// What sets the three albums apart.
struct AlbumNames {
    int book;
    const char* scene;
    const char* newRewardKey;
    const char* earnedKeyEnding;
    const char* clipPrefix;

    /// "recompensa8_zq2", the suffix of the pupil's key that says a reward is earned.
    QString earnedSuffix(int reward) const;
    /// `take` is 0 or 1.
    QString clip(int reward, int take) const;
};

inline constexpr std::array albums{
    AlbumNames{47, "DICTATION_47_SCORE", "GG", "", "Audio/Score/fun_zq1_recompensa_"},
    AlbumNames{48, "DICTATION_48_SCORE", "GG_zq2", "_zq2", "Audio/Score2/fun_zq2_recompensa_"},
    AlbumNames{49, "DICTATION_49_SCORE", "GG_zq3", "_zq3", "Sons/fun_zq3_recompensa_"},
};

/// Null for a book without an album.
const AlbumNames* albumOf(int book);

/// The path of the clip that says a word or a phrase.
QString clipOf(const QString& words);

/// What the activities say beside their words.
namespace phrases {
inline constexpr auto tapThePicture = "Listen and tap the picture.";
inline constexpr auto spellTheWord = "Listen and spell the word.";
inline constexpr auto wellDone = "Well done!";
inline constexpr auto tryAgain = "Let's try again!";
inline constexpr std::array all{tapThePicture, spellTheWord, wellDone, tryAgain};
} // namespace phrases

inline constexpr auto closingMovie = "XVQ-ADV-ENCERRAMENTO.mp4";

} // namespace varnel::children
