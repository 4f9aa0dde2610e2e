/*
 * Checks on each update whether progress can be saved, and shows or hides the panel to match.
 */
#include "app/storage_notice.h"

#include "app/language.h"

namespace varnel {
namespace {

constexpr Translated notSaved{
    "Seu progresso ainda não foi salvo",
    "Your progress is not saved yet",
    "Tu progreso aún no se ha guardado",
};

constexpr Translated keepTheAppOpen{
    "Deixe o aplicativo aberto: ele será salvo assim que o aparelho permitir.",
    "Keep the app open: it will be saved as soon as the device allows it.",
    "Deja la aplicación abierta: se guardará en cuanto el dispositivo lo permita.",
};

} // namespace

SCENE_TYPE(StorageNotice)

void StorageNotice::keepOnTop() {
    scenes::keepOnTop("StorageNotice");
}

void StorageNotice::onUpdate() {
    const bool isNeeded = prefs::cannotSave();
    if (panel.isActiveSelf() != isNeeded)
        panel.setActive(isNeeded);
    const int language = languageIndex();
    // The exchange runs only while the panel is needed, so a change of language made while it is
    // hidden is caught the next time it shows. The initial -1 gets the texts set the first time.
    if (!isNeeded || std::exchange(shownLanguage_, language) == language)
        return;
    title.setText(notSaved.in(language));
    message.setText(keepTheAppOpen.in(language));
}

} // namespace varnel
