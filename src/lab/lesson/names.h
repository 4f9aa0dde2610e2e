#pragma once

#include "lab/lesson/lesson.h"

#include <QMap>

/// How a lesson's parts are named at the school. The app and the media builder both go by these.
namespace varnel::lab {

inline constexpr auto soundFolder = "sounds/";
inline constexpr auto pictureFolder = "Lab/Images-Atividades/";

/// Ends the entries of a dialogue that the pupil speaks.
inline constexpr QChar turnMark = u'*';

inline bool isPupilsTurn(const QString& entry) {
    return entry.endsWith(turnMark);
}

/// The name of the recording that a pupil's turn makes.
inline QString turnRecording(QString turn) {
    return turn.remove(turnMark);
}

/// A page of a lesson. Lessons, activities and items count from 1.
struct Activity {
    QString book;
    int lesson = 0;
    int number = 0;
    QString letter = "a";
};

/// "PL1/PL1-Lesson3"
QString layoutPath(const QString& book, int lesson);

/// "PL1-L3-A2"
QString activityName(const Activity& activity);
/// "PL1-L3-A2-a1"
QString soundName(const Activity& activity, int item);
/// "PL1-L3-A2-A-a1"
QString recordingName(const Activity& activity, int item);
/// The file that holds an emoji or a drawing: "1f34e.png", "eraser.png".
QString pictureFile(const QString& picture);
bool isDrawing(const QString& picture);

/// What each reference sound of the lesson says, by its name.
QMap<QString, QString> soundsOf(const Lesson& lesson);
/// The emoji and drawings that the lesson's pages fetch from the school.
QStringList picturesOf(const Lesson& lesson);

} // namespace varnel::lab
