#include "app/language.h"

namespace varnel {
namespace {

constexpr auto languageKey = "Quintaro_idiomaSel";

const ResetOnExit reset{[] { DLgs::idioma = DLgs::PADRAO; }};

} // namespace

SCENE_TYPE(loginMudaIdioma)
SCENE_TYPE(Dialogo)
SCENE_TYPE(Dialogos)

void DLgs::SetaIdioma(int idi) {
    idioma = idi == INGLES || idi == ESPANHOL ? IntToIdioma(idi) : PORTUGUES;
}

int DLgs::IdiomaToInt(IDIOMA idi) {
    return idi == PADRAO ? PORTUGUES : idi;
}

DLgs::IDIOMA DLgs::IntToIdioma(int idi) {
    return idi >= PORTUGUES && idi <= ESPANHOL ? static_cast<IDIOMA>(idi) : PADRAO;
}

int languageIndex() {
    return prefs::getInt(languageKey);
}

void loginMudaIdioma::onCreate() {
    logDebug("RECEBE IDIOMA" + QString::number(languageIndex()));
    use(languageIndex());
}

void loginMudaIdioma::clicaBandeiras(int chosen) {
    prefs::setInt(languageKey, chosen);
    logDebug("IDIOMA: " + QString::number(chosen));
    use(chosen);
}

void loginMudaIdioma::use(int index) {
    idioma = index;
    DLgs::SetaIdioma(index);
    emit idiomaChanged();
}

void Dialogo::onCreate() {
    sceneText_ = node().get(qPrintable(target)).toString();
}

void Dialogo::onUpdate() {
    if (shownIn_ != DLgs::idioma)
        showText();
}

void Dialogo::showText() {
    shownIn_ = DLgs::idioma;
    const bool keepsSceneText = idiomaDoMeuCara == DLgs::idioma && !sceneText_.isEmpty();
    node().set(qPrintable(target),
               keepsSceneText ? sceneText_ : Textos.value(DLgs::IdiomaToInt(shownIn_), sceneText_));
}

} // namespace varnel
