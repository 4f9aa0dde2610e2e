#pragma once

#include <QSizeF>
#include <QStringList>

namespace varnel {

inline constexpr int rowsPerPage = 50;

/// One row of the report: a Dictation, a Challenge or a visit to the Lab.
struct InfoLinhaRelatorio {
    QString Data;
    QString Hora;
    QString Livro;
    QString Modalidade;
    QString Licao;
    QString Acertos;
    QString Saida;

    /// In the order of the table's columns.
    QStringList cells() const { return {Data, Hora, Livro, Modalidade, Licao, Acertos, Saida}; }
};

/// The books that the report lists, in book order.
QStringList teenageTitles();

/// The well-formed records of the listed books, newest first.
QList<InfoLinhaRelatorio> parseReport(QString payload, const QStringList& listedTitles);

/// The course a book belongs to: 0 English, 1 Spanish, 2 Portuguese.
int courseLanguageOf(const QString& title);

/// A full page is always followed by another, even an empty one.
inline int pageCountFor(qsizetype rows) {
    return int(rows / rowsPerPage) + 1;
}

/// True on 4:3 screens and on those twice as wide as they are high, or more.
bool calendarFollowsHeight(QSizeF screen);

} // namespace varnel
