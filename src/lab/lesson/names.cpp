/*
 * Builds the names under which a lesson's layout, sounds, recordings and pictures are found, and
 * lists the sounds and pictures a lesson needs. The names rest on positions, so moving a page or
 * an item renames its sounds and recordings.
 */
#include "lab/lesson/names.h"

#include <QRegularExpression>

namespace varnel::lab {

QString layoutPath(const QString& book, int lesson) {
    return QString("%1/%1-Lesson%2").arg(book).arg(lesson);
}

QString activityName(const Activity& activity) {
    return QString("%1-L%2-A%3").arg(activity.book).arg(activity.lesson).arg(activity.number);
}

QString soundName(const Activity& activity, int item) {
    return activityName(activity) + "-" + activity.letter + QString::number(item);
}

QString recordingName(const Activity& activity, int item) {
    return activityName(activity) + "-A-" + activity.letter + QString::number(item);
}

bool isDrawing(const QString& picture) {
    // Lower-case letters and hyphens only: a name with a capital, a digit or a space would be
    // spelled out in character codes like an emoji.
    static const QRegularExpression plainName("^[a-z-]+$");
    return plainName.match(picture).hasMatch();
}

QString pictureFile(const QString& picture) {
    if (isDrawing(picture))
        return picture + ".png";
    // An emoji may hold several code points: the flag of Brazil gives "1f1e7-1f1f7.png".
    QStringList codes;
    for (const char32_t code : picture.toUcs4())
        codes << QString::number(code, 16);
    return codes.join('-') + ".png";
}

QMap<QString, QString> soundsOf(const Lesson& lesson) {
    QMap<QString, QString> sounds;
    Activity activity{lesson.book, lesson.number};
    for (const Page& page : lesson.pages) {
        // Raised for pages without sounds too, as the layout counts every page.
        ++activity.number;
        for (int index = 0; index < page.items.size(); ++index) {
            if (!page.items[index].spoken.isEmpty())
                sounds.insert(soundName(activity, index + 1), page.items[index].spoken);
        }
    }
    return sounds;
}

QStringList picturesOf(const Lesson& lesson) {
    QStringList pictures;
    for (const Page& page : lesson.pages) {
        pictures << page.passage.picture;
        for (const Item& item : page.items)
            pictures << item.picture;
    }
    pictures.removeAll("");
    pictures.removeDuplicates();
    return pictures;
}

} // namespace varnel::lab
