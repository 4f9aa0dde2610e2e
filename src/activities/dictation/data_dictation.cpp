/*
 * Loads every book's lessons at construction and looks them up by index. In the JSON a lesson is
 * an array of sentences, and a sentence an array of spellings.
 */
#include "activities/dictation/data_dictation.h"

#include "activities/content.h"
#include "shared/books.h"

namespace varnel {
namespace {

dataDictation::Lesson readLesson(const QJsonValue& sentences) {
    return listOf(sentences, textsOf);
}

} // namespace

dataDictation::dataDictation() {
    // A book without lessons still gets an entry, so indexes keep to the book order.
    for (const books::Book& book : books::all())
        livros.emplaceBack(book.clipPrefix,
                           listOf(bookContent("dictation", book).value("lessons"), readLesson));
}

dataDictation::Lesson dataDictation::lesson(int book, int index) const {
    return book >= 0 && book < livros.size() ? livros[book].respostas.value(index) : Lesson();
}

} // namespace varnel
