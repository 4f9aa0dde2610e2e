/*
 * Builds commands for the school's service, awaits each reply and logs the outcome; the message
 * example also shows the payload on its label. The two components share a helper that logs network
 * errors and hands the answer back, so each caller decides whether to go on.
 */
#include "samples/requests.h"

#include "app/account.h"
#include "app/service/command.h"
#include "lab/lab.h"

namespace varnel {
namespace {

Task<Answer> askAndLogErrors(Command command) {
    const Answer answer = co_await command.send();
    // Logs network errors only, so callers still test the answer before using its payload.
    if (answer.isNetworkError)
        logDebug(command.address().section('/', -1) + ": Error: " + answer.error);
    co_return answer;
}

} // namespace

SCENE_TYPE(exemploExecuta)
SCENE_TYPE(exemploMensagens)

Routine Banco::GraveKQBanco(QString Propriedade, QString aGravar) {
    Command command("gravaDados", URL());
    command.with("vlr", Propriedade).with("texto_gravar", aGravar);
    // Fetches the reply itself instead of using send(), because the failure branch logs the raw
    // body.
    const HttpReply reply = co_await http::get(command.address());
    if (Answer::from(reply))
        co_return logDebug("GRAVADO BANCO...");
    logDebug("===================== ERRO ao gravar no banco");
    logDebug(QString::fromUtf8(reply.body));
}

Routine exemploExecuta::PegaRelatorio() {
    Command command("trabalhos_aluno", URL_executa + "comando=");
    command.with("usuario", idAluno).with("data1", dataInicio).with("data2", dataFinal);
    const Answer answer = co_await askAndLogErrors(command);
    if (answer)
        logDebug("----------->>> Resposta Executa:\n" + answer.payload);
}

void exemploMensagens::onStart() {
    // Must be set before the routine starts, which puts it into the command.
    codigoAluno = account::userId();
    start(verMensagens());
}

Routine exemploMensagens::verMensagens() {
    Command command("pega_mensagens_recebidas", Lab::URL_Executa() + "comando=");
    command.with("codigo", codigoAluno);
    const Answer answer = co_await askAndLogErrors(command);
    if (!answer)
        co_return;
    logDebug(answer.payload);
    mensagensTXT.setText(answer.payload);
}

} // namespace varnel
