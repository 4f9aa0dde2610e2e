/*
 * Stores a typed book and lesson in the preferences, then loads the Dictation scene.
 */
#include "activities/dictation/test_dic.h"

#include "shared/books.h"

namespace varnel {

SCENE_TYPE(testDic)

void testDic::launch() {
    constexpr int lastBook = 4;
    const int book = bookField.text().toInt();
    const int lesson = lessonField.text().toInt();
    // Text that is no number converts to 0, so the lower bounds reject it too.
    if (book < 1 || book > lastBook || lesson < 1 || lesson > books::mostLessons)
        return;
    prefs::setInt("numLivro", book);
    prefs::setInt("numLicao", lesson);
    scenes::load("Dictation");
}

} // namespace varnel
