#pragma once

#include <QStringList>

namespace varnel {

/// The sentence bank, read from content/dictation/. A sentence's place in its lesson names its
/// clip.
class dataDictation {
public:
    /// Every spelling that counts as right, in the order they are shown.
    using Sentence = QStringList;
    using Lesson = QList<Sentence>;

    struct Livro {
        Livro(QString sig, QList<Lesson> resp)
            : sigla(std::move(sig)), respostas(std::move(resp)) {}

        /// What the names of the book's clips start with, such as "PL1_dictation_".
        QString sigla;
        QList<Lesson> respostas;
    };

    dataDictation();

    /// Empty when the bank has no such lesson.
    Lesson lesson(int book, int index) const;

    /// In the book order. A book whose file is missing or damaged has no lessons.
    QList<Livro> livros;
};

} // namespace varnel
