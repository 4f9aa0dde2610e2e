#pragma once

#include <QString>

#include <array>

/// The eight values that make up a pupil's progress in one book, and the rules for their texts.
namespace varnel::progress {

enum class Property {
    chasCompletos,         ///< Challenges passed in the Adventure
    dicsCompletos,         ///< Dictations passed in the Adventure
    adventureFaseCompleta, ///< stages completed
    bestScore,             ///< the best score of each stage
    faseAtual,             ///< the stage to play next
    dicsCompletosSemAdv,   ///< Dictations passed in the activity list
    chasCompletosSemAdv,   ///< Challenges passed in the activity list
    jaJogouAdventure,      ///< "S" once the Adventure was started
};

/// In the order in which they are downloaded.
inline constexpr std::array allProperties{
    Property::chasCompletos,       Property::dicsCompletos,    Property::adventureFaseCompleta,
    Property::bestScore,           Property::faseAtual,        Property::dicsCompletosSemAdv,
    Property::chasCompletosSemAdv, Property::jaJogouAdventure,
};

/// What a first play of the Adventure starts afresh, in the order in which it is sent.
inline constexpr std::array adventureLists{Property::dicsCompletos, Property::chasCompletos,
                                           Property::adventureFaseCompleta, Property::bestScore};

inline constexpr int stageCount = 3;

/// What the property's name starts with; the player key follows.
QString baseName(Property property);

/// What the property holds before anything was achieved in the book.
QString firstValue(Property property, int book);

/// Whether the school's value has the property's form: as many entries as its first value, each
/// "S" or "N" in a completion list, a whole number in the best scores, a stage number from 1 to 3,
/// or "S" for the Adventure's start. Empty, the school holds nothing yet, which is a form too.
bool isWellFormed(Property property, const QString& value);

/// `value` with every missing or damaged entry taken from the first value.
QString completed(Property property, int book, const QString& value);

/// Joins two versions so that nothing achieved in either is lost: "S" wins entry by entry, the
/// higher best score wins, and the local stage number wins.
QString merged(Property property, const QString& local, const QString& remote);

/// Whether entry `index` of a completion list is "S". An entry that the list lacks is not.
bool isDone(const QString& list, int index);

/// The list with entry `index` set to "S"; unchanged when it has no such entry.
QString withDone(const QString& list, int index);

/// The entry of a Challenge list that stands for `group` (0 to 3), or -1 for any other group.
int challengeEntry(Property list, int book, int group);

/// A stored stage number outside 1 to 3 counts as 1.
int validStage(int stage);

} // namespace varnel::progress
