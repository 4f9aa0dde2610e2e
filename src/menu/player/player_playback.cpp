/*
 * Plays the open folder's tracks one after another. Toca is where each track begins: it notes the
 * name in `tocando` and starts loadAndPlay, which decodes the file and hands the clip to the
 * source. onUpdate copies the source's position to the slider and the clock and, close to the end,
 * calls AcabouDeTocar, which repeats the track or returns to Toca by way of Proxima.
 */
#include "menu/player/player.h"

#include "menu/player/tracks.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

/// A track counts as finished this long before its end.
constexpr double endMarginSeconds = 0.2;
constexpr int handlePressed = 1, handleReleased = 2;
constexpr int firstTambleBook = 47, tambleBooks = 3;

} // namespace

void player::AbrePlayer(const QString& aud) {
    onde = Playing;
    logDebug("Chegou no player " + aud);
    PainelPastas.hide();
    PainelToca.show();
    Toca(aud);
}

void player::Toca(const QString& aud) {
    tocando = aud;
    // With two decodes running, the slower one would finish last and replace the track chosen
    // after it.
    loading_.stop();
    loading_ = start(loadAndPlay(PastaAtual() + '/' + aud));
}

Routine player::loadAndPlay(QString path) {
    const QString address = "file://" + files::absolutePath(path);
    // An unreadable file goes on as empty data, which leaves the test of `clip` as the one place
    // that handles failure.
    const QByteArray file = files::read(path).value_or(QByteArray());
    const AudioClip clip = co_await AudioClip::decodeInBackground(address, file);
    if (!clip) {
        tracks::forgetDownload(book());
        // The button and both titles keep what they showed before, since they change only once a
        // clip plays.
        co_return;
    }
    source().play(clip);
    showPlayButton(true);
    TextoAudio.setText(tocando);
    TextoLivro.setText(PegaNomeLivro(book()));
}

void player::onUpdate() {
    loadingSign.setActive(loading_.isRunning());
    Animador.setActive(source().isPlaying());
    if (!source().isPlaying())
        return;
    const double time = source().time();
    const double length = source().clip().length();
    SliderTempo.setMaximum(length);
    SliderTempo.setValue(time);
    textoTempo.value(0).setText(tracks::timeText(time));
    textoTempo.value(1).setText(tracks::timeText(length));
    // The end has to be caught while the source still plays: after it stops by itself, the check
    // above returns early and no next track would follow. A track of 60 s ends here at 59.8 s.
    if (time >= length - endMarginSeconds) {
        source().stop();
        AcabouDeTocar();
    }
}

void player::AcabouDeTocar() {
    VaiRepetir ? source().play() : Proxima(true);
}

void player::Proxima(bool avanca) {
    source().stop();
    // Leaves no position to compute when the folder is empty, so neighbour is never given a count
    // of 0.
    if (ListaDeAudios.isEmpty())
        return;
    const auto position = static_cast<int>(ListaDeAudios.indexOf(tocando));
    const auto count = static_cast<int>(ListaDeAudios.size());
    Toca(ListaDeAudios[tracks::neighbour(position, count, avanca)]);
}

void player::Pausa() {
    if (loading_.isRunning()) // The source still holds the earlier track.
        return;
    source().isPlaying() ? source().pause() : source().resume();
    // Asks the source again after the switch, so the icon shows its actual state and not the one
    // requested.
    showPlayButton(source().isPlaying());
}

void player::Repete() {
    VaiRepetir = !VaiRepetir;
    btRep.set("iconName", ImagensRepetir.value(VaiRepetir ? 0 : 1));
}

void player::mexeuBolinha(int qual) {
    if (loading_.isRunning())
        return;
    if (qual == handlePressed) {
        // Pausing also makes onUpdate return early, which keeps it from pulling the handle back to
        // the current time during the drag.
        source().pause();
    } else if (qual == handleReleased) {
        source().setTime(SliderTempo.value());
        source().resume();
        showPlayButton(true);
    }
}

void player::showPlayButton(bool isPlaying) {
    btPlay.set("iconName", ImagensPlayEPause.value(isPlaying ? 1 : 0));
}

QString player::PegaNomeLivro(int codL) {
    // Book 47 gives level 1 and book 49 level 3. Book 46 gives 0 and book 50 gives 4, both outside
    // the range, so their name is empty.
    const int level = codL - firstTambleBook + 1;
    return level >= 1 && level <= tambleBooks ? QString("Tamble %1").arg(level) : QString();
}

QString player::Tempo(float vl) {
    return tracks::timeText(vl);
}

QString player::duas_casas(const QString& numero) {
    // "7" becomes "07", while text of two or more characters is returned whole.
    return numero.rightJustified(2, '0');
}

} // namespace varnel
