#include "app/registration/envia_codigo_orvo_email.h"

#include "app/language.h"
#include "app/service/command.h"

namespace varnel {
namespace {

constexpr Translated noAddress{"Digite o seu e-mail cadastrado.", "Enter your registered email.",
                               "Ingrese su correo electrónico registrado."};
constexpr Translated notReached{
    "Não foi possível enviar o e-mail. Entre em contato com sua escola",
    "It was not possible to send the email. Contact your school.",
    "No fue posible enviar el correo electrónico. Contacta a tu escuela."};
constexpr Translated unknownAddress{
    "Não foi possível enviar o e-mail. Verifique se o e-mail está correto ou entre em contato com "
    "sua escola.",
    "It was not possible to send the email. Check that the email is correct or contact your "
    "school.",
    "No fue posible enviar el correo electrónico. Verifique que el correo electrónico sea correcto "
    "o comuníquese con su escuela."};
constexpr Translated sent{"E-mail enviado com sucesso!", "Email successfully sent!",
                          "¡Email enviado con éxito!"};

} // namespace

SCENE_TYPE(EnviaCodigoOrvoEmail)
SCENE_TYPE(cadastrar)

void EnviaCodigoOrvoEmail::onEnable() {
    AlertaEnviaCodigo.setText({});
    emailInput.setText({});
}

void EnviaCodigoOrvoEmail::onDisable() {
    if (TelaLoad.isActive())
        TelaLoad.hide();
}

Routine EnviaCodigoOrvoEmail::EnviaCodigoPorEmail() {
    const int language = languageIndex();
    const auto tell = [&](const Translated& text, bool isGood = false) {
        AlertaEnviaCodigo.setText(text.in(language));
        AlertaEnviaCodigo.set("isGood", isGood);
    };
    if (inputEmail.text().isEmpty())
        co_return tell(noAddress);

    const QString address =
        Command("cadastro_validaEmail").with("email", inputEmail.text()).address();
    TelaLoad.show();
    const HttpReply reply = co_await http::get(address);
    TelaLoad.hide();

    // Here a page counts even when it comes with an error status.
    const auto payload = reply.isNetworkError() ? std::nullopt : payloadOf(reply.body);
    logDebug(payload.value_or(Answer::from(reply).error));
    if (!payload)
        tell(notReached);
    else if (*payload == "0")
        tell(unknownAddress);
    else
        tell(sent, true);
}

} // namespace varnel
