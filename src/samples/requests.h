#pragma once

#include "app/service/addresses.h"
#include "platform/platform.h"

// Examples of talking to the school's web service.

namespace varnel {

/// Writes progress to the staging service instead of the school's own.
class Banco {
public:
    static QString URL() { return addresses::command(settings().stagingRoot); }
    static Routine GraveKQBanco(QString Propriedade, QString aGravar);
};

/// Logs a pupil's activity report for a period.
class exemploExecuta : public Component {
    Q_OBJECT

public:
    SCENE_VALUE_AS(QString, URL_executa, urlExecuta, addresses::servicePage())
    SCENE_VALUE(QString, idUnidade, "1")
    SCENE_VALUE(QString, idAluno, "1001")
    SCENE_VALUE(QString, dataInicio, "23/02/2020")
    SCENE_VALUE(QString, dataFinal, "02/04/2020")
    SCENE_VALUE(QString, usuario, "aluno")

    Routine PegaRelatorio();

protected:
    void onStart() override { start(PegaRelatorio()); }
};

/// Shows the signed-in user's received messages as the service sends them.
class exemploMensagens : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Label, mensagensTXT)

    Routine verMensagens();

    QString codigoAluno;

protected:
    void onStart() override;
};

} // namespace varnel
