#pragma once

#include <QStringList>

// Whom a teacher or a coordinator can write to, as the service lists them.

namespace varnel {

/// One of a teacher's groups.
struct GruposProfs {
    QString id;
    QString nome;
    QString nomeProf;
    QString idProf;
    QString idUnidade;
};

/// A pupil of one group.
struct Alunos_Professores {
    QString id;
    QString nome;
    QString email;
    QString usuario;
    QString codigo;
    QString ativo;
    QString qualGrupo;
};

/// A teacher of the coordinator's school.
struct ProfessoresCoord {
    QString idProfessor;
    QString nomeProf;
    QString email;
    QString usuario;
    QString codProfOrvo;
    QString ativo;
};

QList<GruposProfs> parseGroups(const QString& payload, const QString& schoolId);
QList<Alunos_Professores> parsePupils(const QString& payload, const QString& groupName);
QList<ProfessoresCoord> parseTeachers(const QString& payload);

} // namespace varnel
