/*
 * Browses the tracks on the device in three views, with `onde` saying which is open: the folders,
 * one folder's tracks or the track being played. A tap on an entry travels through
 * ItemLista::clicou to CarregaAudios, which opens a folder or plays a track depending on that
 * view. `onde` must therefore be set before fillList builds the entries.
 */
#include "menu/player/player.h"

#include "app/language.h"
#include "menu/player/tracks.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

constexpr double entryHeight = 160;

constexpr Translated screenName{"Áudios", "Audio", "Audios"};

const SceneType playerType{"TrackPlayer", &SceneType::creatable<player>};

} // namespace

SCENE_TYPE(ItemLista)

void player::Volta() {
    source().setTime(0);
    if (onde == Folders) {
        scenes::unload("player");
    } else if (onde == Tracks) {
        carregaPastas();
    } else {
        // A track still being decoded would otherwise start to play over the list.
        loading_.stop();
        source().stop();
        // `onde` is Playing at this point, so the call lists the folder again and does not take
        // its name for a track.
        CarregaAudios(pastaAtualSo);
    }
}

QString player::PastaAtual() const {
    return tracks::bookFolder(book()) + '/' + pastaAtualSo;
}

QString player::title() const {
    return pastaAtualSo.isEmpty() ? screenName.text() : pastaAtualSo;
}

void player::carregaPastas() {
    onde = Folders;
    // Emptied before the signal, because title() falls back on the screen's name only when no
    // folder is set.
    pastaAtualSo.clear();
    emit folderChanged();
    const QString folder = tracks::bookFolder(book());
    fillList(folder, files::foldersIn(folder));
}

void player::CarregaAudios(const QString& pastaa) {
    if (onde == Tracks)
        return AbrePlayer(pastaa);
    onde = Tracks;
    pastaAtualSo = pastaa;
    emit folderChanged();
    // Kept beyond the listing: Proxima steps through the tracks in this order.
    ListaDeAudios = files::filesIn(PastaAtual());
    fillList(PastaAtual(), ListaDeAudios);
}

void player::fillList(const QString& folder, const QStringList& names) {
    PainelPastas.show();
    PainelToca.hide();
    ListaScroll.destroyChildren();
    for (int row = 0; const QString& name : names) {
        instantiate(ItemListaPlayer, ListaScroll,
                    {{"text", name}, {"isFolder", onde == Folders}, {"y", row++ * entryHeight}});
        logDebug(files::absolutePath(folder + '/' + name));
    }
    // Entries sit 160 apart, so three of them start at 0, 160 and 320 and need a height of 480.
    ListaScroll.set("height", names.size() * entryHeight);
    listView.scrollToStart();
}

void ItemLista::clicou(QObject* txt) {
    // The label's text serves as the key, so it must stay exactly the folder or file name that
    // fillList gave the entry.
    const QString text = Label(Node(txt)).text();
    logDebug("Clicou em::: " + text);
    if (auto* controller = Node::find("ControlePlayer").component<player>())
        controller->CarregaAudios(text);
}

} // namespace varnel
