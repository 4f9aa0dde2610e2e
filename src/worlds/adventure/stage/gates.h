#pragma once

#include <QList>
#include <QString>

/// Which activities stand at the two quiz gates of each stage.
namespace varnel::gates {

enum class Gate { checkpoint, finish };

/// The activity ids of a gate's buttons: "D" or "C", then the activity's entry in the Dictation or
/// the Challenge completion list. Empty for a stage outside 1 to 3.
QList<QString> activityIds(int book, int stage, Gate gate);

/// "Dictation - Lesson 1", "Challenge - Units 4-5".
QString label(int book, const QString& id);

bool isDictation(const QString& id);
int listEntry(const QString& id);

/// What the activity's scene is told to play: the lesson, or the Challenge group, from 0.
int activityIndex(int book, const QString& id);

} // namespace varnel::gates
