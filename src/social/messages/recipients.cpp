/*
 * Turns the service's replies into lists of recipients. Each reply frames its records differently:
 * "*" stands between groups, before each pupil and after each teacher.
 */
#include "social/messages/recipients.h"

#include "social/records.h"

namespace varnel {

QList<GruposProfs> parseGroups(const QString& payload, const QString& schoolId) {
    const QStringList GrupoDosProfessores = payload.split('*');
    QList<GruposProfs> groups;
    // An empty payload or a last "*" leaves an empty piece, which has one field instead of four
    // and is dropped.
    for (const QStringList& field : fieldsOf(GrupoDosProfessores, 4))
        groups.append({field[0], field[1], field[2], field[3], schoolId});
    return groups;
}

QList<Alunos_Professores> parsePupils(const QString& payload, const QString& groupName) {
    const QStringList AlunosDoProf = prefixedRecords(payload);
    QList<Alunos_Professores> pupils;
    // field[5] is skipped, and reaching field[6] takes seven fields.
    for (const QStringList& field : fieldsOf(AlunosDoProf, 7))
        pupils.append({field[0], field[1], field[2], field[3], field[4], field[6], groupName});
    return pupils;
}

QList<ProfessoresCoord> parseTeachers(const QString& payload) {
    const QStringList ListaProfs = terminatedRecords(payload);
    QList<ProfessoresCoord> teachers;
    for (const QStringList& field : fieldsOf(ListaProfs, 6))
        teachers.append({field[0], field[1], field[2], field[3], field[4], field[5]});
    return teachers;
}

} // namespace varnel
