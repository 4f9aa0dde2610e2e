/*
 * Puts the settings behind a four-digit PIN and runs the sound switch. Digits gather in
 * `typedDigits_` until judgePin creates the PIN, opens the settings or rejects the entry. What
 * follows a message is delayed by voltaConfig, and its handles have to be stopped when a new entry
 * or a new opening overtakes it. The sound methods keep `comSom`, the stored switch and the audio
 * sources in step.
 */
#include "menu/controle_menu.h"

#include "app/account.h"
#include "menu/animacao_tela_livros.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/secrets.h"
#include "shared/sound_switch.h"

namespace varnel {
namespace {

constexpr auto pinKey = "senha";
constexpr int pinLength = 4;
constexpr QChar maskCharacter = u'•';
constexpr double messageSeconds = 3;
constexpr int confirmRecovery = 2;

constexpr Translated promptMessage{"Digite a Senha", "Type the password", "Ingrese contraseña"};
constexpr Translated createdMessage{"Senha Criada", "Password Created", "Contraseña creada"};
constexpr Translated wrongMessage{"Senha Incorreta", "Incorrect Password", "Contraseña incorrecta"};

} // namespace

void ControleMenu::openSettings() {
    // Reopening within three seconds of creating a PIN would otherwise let the old delay hide the
    // prompt that is shown below.
    pendingOpening_.stop();
    typedDigits_.clear();
    campoSenha.setText(promptMessage.text());
    btRecuperar.hide();
    settingsPanel.set("hasPin", !prefs::getString(pinKey).isEmpty());
    settingsPanel.show();
    PainelSenha.show();
}

void ControleMenu::closeSettings() {
    PainelRecuperar.hide();
    settingsPanel.hide();
}

void ControleMenu::ClicouSenha(int Numero) {
    pendingPrompt_.stop(); // It would wipe out the entry that begins now.
    btRecuperar.hide();
    // Expects 0 to 9: a larger number would add several characters at once and reach the PIN's
    // length early.
    typedDigits_ += QString::number(Numero);
    campoSenha.setText(QString(typedDigits_.size(), maskCharacter));
    // Typing 1, 2, 3 only shows three bullets; the fourth digit triggers the judgement. The
    // exchange empties the entry beforehand, so the next tap starts a new one whatever the
    // outcome.
    if (typedDigits_.size() >= pinLength)
        judgePin(std::exchange(typedDigits_, {}));
}

void ControleMenu::judgePin(const QString& pin) {
    const QString stored = prefs::getString(pinKey);
    // An empty value means that no PIN exists, and the digits just typed become it. RecuperaSenha
    // relies on this when it blanks the key.
    if (stored.isEmpty()) {
        prefs::setString(pinKey, secrets::hash(pin));
        campoSenha.setText(createdMessage.text());
        // Kept in a handle of its own because ClicouSenha stops `pendingPrompt_`: a stray tap
        // during the message must not cancel the opening.
        pendingOpening_ = start(voltaConfig(AfterPin::Open));
    } else if (secrets::matchesHash(pin, stored)) {
        PainelSenha.hide();
    } else {
        campoSenha.setText(wrongMessage.text());
        btRecuperar.show();
        pendingPrompt_ = start(voltaConfig(AfterPin::Prompt));
    }
}

Routine ControleMenu::voltaConfig(AfterPin como) {
    // Taken before the wait, so the prompt returns in the language that was in force then.
    const QString prompt = promptMessage.text();
    co_await seconds(messageSeconds);
    if (como == AfterPin::Prompt)
        campoSenha.setText(prompt);
    else
        PainelSenha.hide();
}

void ControleMenu::RecuperaSenha(int qual) {
    PainelRecuperar.show();
    if (qual != confirmRecovery)
        return;
    Logout(); // First, so that an interruption cannot leave the user signed in without a PIN.
    prefs::setString(pinKey, "");
}

void ControleMenu::Logout() {
    account::setLoginSaved(false);
    scenes::load("menu");
}

void ControleMenu::VerificaSom() {
    comSom = soundSwitch::isOn();
    // The shelf receives the opposite of `comSom`: true when the sound is off.
    if (auto* shelf = Node::find("controleLivros").component<AnimacaoTelaLivros>())
        shelf->BloquearDesbloquearSom(!comSom);
    applySound();
}

void ControleMenu::paraSom() {
    comSom = !comSom;
    soundSwitch::set(comSom);
    // Collected anew at each switch, so that sources which have appeared since the last one follow
    // it too. VerificaSom uses the list as it finds it.
    AudiosParaParar = Node::findAll([](const Node& node) { return node.component<AudioSource>(); });
    applySound();
}

void ControleMenu::applySound() {
    for (const Node& node : AudiosParaParar)
        for (AudioSource* source : node.components<AudioSource>())
            source->setEnabled(comSom);
    emit comSomChanged();
}

} // namespace varnel
