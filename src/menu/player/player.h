#pragma once

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace varnel {

/// The audio player: downloads the chosen book's tracks once, then lists and plays them from the
/// device. Its node carries the audio source. In QML it is `TrackPlayer`.
class player : public Component {
    Q_OBJECT
    Q_PROPERTY(QString pastaAtualSo MEMBER pastaAtualSo NOTIFY folderChanged)
    /// The open folder, or the screen's name in the interface's language while none is open.
    Q_PROPERTY(QString title READ title NOTIFY folderChanged)

public:
    enum View { Folders, Tracks, Playing };

    SCENE_NODE_AS(Node, PainelDow, painelDow)
    SCENE_NODE(Image, imgBarra)
    SCENE_NODE_AS(Button, Botao, botao)
    SCENE_NODE_AS(Label, TxtErro, txtErro)

    SCENE_NODE_AS(Node, PainelPlayer, painelPlayer)
    SCENE_NODE_AS(Node, PainelPastas, painelPastas)
    SCENE_NODE(ScrollView, listView)
    SCENE_NODE_AS(Node, ListaScroll, listaScroll)
    /// The template of an entry.
    SCENE_VALUE_AS(QString, ItemListaPlayer, itemListaPlayer, {})

    SCENE_NODE_AS(Node, PainelToca, painelToca)
    SCENE_NODE_AS(Slider, SliderTempo, sliderTempo)
    SCENE_NODE_AS(Node, Animador, animador)
    /// Shown while a track is made ready to play.
    SCENE_NODE(Node, loadingSign)
    SCENE_NODE_AS(Label, TextoLivro, textoLivro)
    SCENE_NODE_AS(Label, TextoAudio, textoAudio)
    /// Elapsed, total.
    SCENE_NODES(Label, textoTempo)
    SCENE_NODE(Node, btPlay)
    SCENE_NODE(Node, btRep)
    /// Icon names: while paused, while playing.
    SCENE_VALUE_AS(QStringList, ImagensPlayEPause, imagensPlayEPause, {})
    /// Icon names: repeat on, repeat off.
    SCENE_VALUE_AS(QStringList, ImagensRepetir, imagensRepetir, {})

    SCENE_VALUE(int, onde, Folders)
    SCENE_VALUE_AS(bool, VaiRepetir, vaiRepetir, false)
    SCENE_VALUE(QString, tocando, {})
    QString pastaAtualSo;
    QStringList ListaDeAudios;

    // The download: player_download.cpp
    Q_INVOKABLE void clicouOK();

    // The lists: player.cpp
    Q_INVOKABLE void Volta();
    Q_INVOKABLE void carregaPastas();
    /// Lists a folder's tracks or, when they are listed already, plays the track of that name.
    Q_INVOKABLE void CarregaAudios(const QString& pastaa);
    /// The open folder, below the app's data folder.
    QString PastaAtual() const;
    QString title() const;

    // Listening: player_playback.cpp
    Q_INVOKABLE void Proxima(bool avanca);
    Q_INVOKABLE void Pausa();
    Q_INVOKABLE void Repete();
    /// 1 when the slider's handle is pressed, 2 when it is released.
    Q_INVOKABLE void mexeuBolinha(int qual);
    Q_INVOKABLE static QString PegaNomeLivro(int codL);
    Q_INVOKABLE static QString Tempo(float vl);
    Q_INVOKABLE static QString duas_casas(const QString& numero);

signals:
    void folderChanged();

protected:
    void onCreate() override { start(open()); }
    void onUpdate() override;

private:
    static int book() { return prefs::getInt("livroEscolhido"); }
    AudioSource& source() const { return *node().component<AudioSource>(); }

    Routine open();
    Routine Download();
    void Erro(const QString& v);
    void Continua();
    void showLists();

    void fillList(const QString& folder, const QStringList& names);

    void AbrePlayer(const QString& aud);
    void Toca(const QString& aud);
    Routine loadAndPlay(QString path);
    void AcabouDeTocar();
    void showPlayButton(bool isPlaying);

    RoutineHandle loading_;
};

/// An entry of the player's list: a folder or a track.
class ItemLista : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void clicou(QObject* txt);
};

} // namespace varnel
