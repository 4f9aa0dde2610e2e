#pragma once

#include "platform/platform.h"
#include "platform/video/video_player.h"

namespace varnel {

/// The video lessons: a row per lesson, the thumbnails of the open one, and the embedded player.
class ControleMenuVideo : public Component {
    Q_OBJECT

public:
    static constexpr int none = -1;

    SCENE_NODE(Node, listView)
    SCENE_NODE_AS(Node, Conteudo, conteudo)
    /// Where the first row goes.
    SCENE_NODE_AS(Node, L0, l0)
    /// The templates of a row, of the panel under it and of a thumbnail.
    SCENE_VALUE_AS(QString, GOLesson, gOLesson, {})
    SCENE_VALUE_AS(QString, GOPainel, gOPainel, {})
    SCENE_VALUE_AS(QString, GOThumbs, gOThumbs, {})
    SCENE_LINK_AS(VideoPlayer, VideoP, videoP)
    SCENE_NODE_AS(Node, Load, load)
    SCENE_NODE_AS(Node, TelaErro, telaErro)

    SCENE_VALUE_AS(int, QualAberto, qualAberto, none)
    SCENE_VALUE(QString, listaLesson, sampleList())
    /// Seconds waited for playback to begin.
    SCENE_VALUE(int, cc, 0)
    QList<Node> Licoes;

    // The list: controle_menu_video.cpp
    /// Builds and lays out the rows of `listaLesson`.
    Q_INVOKABLE void Continua();
    /// Opens a lesson's panel, or closes it when it is open.
    Q_INVOKABLE void Clicou(int qual, const QStringList& videos);
    Q_INVOKABLE void Volta();

    // The player: controle_menu_video_playback.cpp
    /// Prepares `Estaticos::video`.
    Q_INVOKABLE void Toca();
    Q_INVOKABLE void TocaAgora();
    Q_INVOKABLE void VideoP_errorReceived();
    Q_INVOKABLE void FechaVideo();
    Q_INVOKABLE void dismissError() { TelaErro.hide(); }

protected:
    void onStart() override;

private:
    static QString sampleList();
    Routine downloadList();
    void Coloca();
    void CarregaLicoes();
    void Atualiza(const QStringList& videos);
    void buildPanel(const QStringList& videos);

    Routine watchStart();

    Node panel_;
    RoutineHandle startWatch_;
};

} // namespace varnel
