#pragma once

#include "worlds/map/rules/children_book.h"

/// The shipped children's books, and what the signed-in pupil has achieved in them.
namespace varnel::children {

/// An empty book for an id that is not a children's book.
const Book& book(int id);

/// `livroEscolhido`: the book whose map is open.
int chosenBook();

/// The preference that names the activity or album now open over the map.
inline constexpr auto openSceneKey = "CenaChamada";
/// Adds a scene over the map and records it as the open one.
void openScene(const QString& name);
void closeOpenScene();

int bestScore(const ActivityId& activity);
/// Keeps the score if it beats the best so far.
void recordScore(const ActivityId& activity, int score);

bool isEarned(const AlbumNames& album, int reward);
void markEarned(const AlbumNames& album, int reward);

} // namespace varnel::children
