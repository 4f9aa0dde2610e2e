/*
 * Makes sure that the chosen book's tracks are on the device before the lists appear. open goes
 * straight to the lists when they are; otherwise Download fills the bar and ends in Continua or
 * Erro. Both show the same button, and its label alone tells clicouOK how the download went.
 */
#include "menu/player/player.h"

#include "menu/player/tracks.h"

namespace varnel {
namespace {

constexpr double openingSeconds = 0.1;
// More than a caption: clicouOK compares the button's text with it, and any other label leads back
// to the menu instead of the lists.
constexpr auto doneLabel = "OK";

QString messageFor(tracks::Outcome failure) {
    if (failure == tracks::Outcome::NoList)
        return "Para executar pela primeira vez é necessário que haja internet.";
    if (failure == tracks::Outcome::NoFile)
        return "Falha ao baixar conteúdo, verifique sua internet e tente novamente.";
    // Every remaining failure is put down to storage. Complete does not get this far, as Download
    // tests for it first.
    return "Falha ao baixar conteúdo, verifique se seu dospositivo tem espaço disponível.";
}

} // namespace

Routine player::open() {
    co_await seconds(openingSeconds);
    if (tracks::areOnDevice(book())) {
        showLists();
        co_return;
    }
    PainelDow.show();
    PainelPlayer.hide();
    co_await Download();
}

Routine player::Download() {
    const auto showProgress = [this](double share) {
        imgBarra.setFillAmount(share);
        logDebug("porcentagem " + QString::number(share));
    };
    const tracks::Outcome outcome = co_await tracks::download(book(), showProgress);
    outcome == tracks::Outcome::Complete ? Continua() : Erro(messageFor(outcome));
}

void player::Continua() {
    logDebug("OK, baixou");
    Botao.setText(doneLabel);
    Botao.show();
}

void player::Erro(const QString& v) {
    logDebug(v);
    TxtErro.setText(v);
    Botao.setText("Voltar");
    Botao.show();
}

void player::clicouOK() {
    if (Botao.text() == doneLabel)
        showLists();
    else
        scenes::load("menuLogado");
}

void player::showLists() {
    PainelDow.hide();
    PainelPlayer.show();
    carregaPastas();
}

} // namespace varnel
