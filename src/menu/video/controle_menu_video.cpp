/*
 * Downloads the lesson list, builds a row per lesson and lays the rows out with the open one's
 * thumbnails beneath it. `downloadList` leads to `Continua`, where `Coloca` must make the rows
 * before `CarregaLicoes` gathers them by name. A click then runs through `Clicou` to `Atualiza`,
 * which works out the whole layout afresh from `QualAberto`.
 */
#include "menu/video/controle_menu_video.h"

#include "menu/video/item.h"
#include "menu/video/lesson_list.h"
#include "platform/net/http.h"
#include "platform/ui/long_text.h"

namespace varnel {
namespace {

// Bounds the names that `CarregaLicoes` looks for, and so the rows that get a position.
constexpr int mostRows = 36;
// Canvas pixels down from the first row.
constexpr double rowStep = 58, panelRoom = 300;
constexpr double panelStep = 55, lastPanelStep = 70;

// Shared by the building and the gathering of rows, which must agree on it; index 0 is "Lesson1".
QString rowName(int index) {
    return "Lesson" + QString::number(index + 1);
}

} // namespace

SCENE_TYPE(ControleMenuVideo)

QString ControleMenuVideo::sampleList() {
    QStringList lessons;
    // `arg` replaces each %1, so the first entry is "1;Lesson 1 - Lição 1;{L1V1_Video 1,L1V2_Video
    // 2". The brace stays open, as the parser only looks for its start.
    for (int number = 1; number <= 4; ++number)
        lessons << QString("%1;Lesson %1 - Lição %1;{L%1V1_Video 1,L%1V2_Video 2").arg(number);
    return lessons.join('|');
}

void ControleMenuVideo::onStart() {
    FechaVideo();
    connect(VideoP.get(), &VideoPlayer::failed, this, &ControleMenuVideo::VideoP_errorReceived);
    // `Toca` only asks for preparation; playback follows from this signal.
    connect(VideoP.get(), &VideoPlayer::prepared, this, &ControleMenuVideo::TocaAgora);
    start(downloadList());
}

Routine ControleMenuVideo::downloadList() {
    const HttpReply reply = co_await http::get(Estaticos::addressOf("lista.txt"));
    if (!reply.ok()) {
        TelaErro.show();
        logDebug("Erro. internet");
        co_return;
    }
    listaLesson = QString::fromUtf8(reply.body);
    Continua();
}

void ControleMenuVideo::Continua() {
    // The rows are about to be replaced, and an old index could open a different lesson.
    QualAberto = none;
    Coloca();
    CarregaLicoes();
}

void ControleMenuVideo::Coloca() {
    for (const item* earlier : Conteudo.componentsBelow<item>()) {
        earlier->node().setName({}); // It lives to the end of the frame, and must not be found.
        earlier->node().destroy();
    }
    for (int index = 0; const VideoLesson& lesson : parseLessonList(listaLesson)) {
        const Node row =
            instantiate(GOLesson, Conteudo, {{"text", longText::oneLine(lesson.label)}});
        row.setName(rowName(index));
        item& entry = *row.component<item>();
        // The index is raised only here, after the row's name has used it, so name and id stay in
        // step.
        entry.id = index++;
        entry.videos = lesson.videos;
    }
}

void ControleMenuVideo::CarregaLicoes() {
    Licoes.clear();
    for (int index = 0; index < mostRows; ++index)
        if (const Node row = Conteudo.child(rowName(index)))
            Licoes.append(row);
    Atualiza({});
}

void ControleMenuVideo::Clicou(int qual, const QStringList& videos) {
    // A click on the open row closes it; a click on another moves the panel there.
    QualAberto = qual == QualAberto ? none : qual;
    Atualiza(videos);
}

void ControleMenuVideo::Atualiza(const QStringList& videos) {
    // The member is emptied as the old panel goes, so it holds no destroyed node when nothing
    // opens.
    std::exchange(panel_, {}).destroy();
    double offset = 0;
    // Rows after the open one move down by `panelRoom`. With row 1 open, rows 0 to 3 lie 0, 58,
    // 416 and 474 below `L0`. The offset must change only after the open row itself is placed.
    for (int index = 0; const Node& row : Licoes) {
        row.setPosition(L0.position() - Vec2(0, rowStep * index + offset));
        row.set("checked", index == QualAberto);
        if (index++ == QualAberto)
            offset = panelRoom;
    }
    Conteudo.set("height", rowStep * Licoes.size() + offset);
    if (offset > 0 && !videos.isEmpty())
        buildPanel(videos);
}

// With row 1 of 4 open, the drop is 55 * 2 = 110 and `rowOffset` is 58 - 110 = -52. With the last
// row open, it is 70 * 3 = 210 and 174 - 210 = -36.
void ControleMenuVideo::buildPanel(const QStringList& videos) {
    const bool isLast = QualAberto == Licoes.size() - 1;
    const double drop = isLast ? lastPanelStep * QualAberto : panelStep * (QualAberto + 1);
    // The panel's steps are not the rows', so its card is shifted to hang from the open row.
    panel_ = instantiate(GOPainel, Conteudo, {{"rowOffset", rowStep * QualAberto - drop}});
    panel_.setName("GOP");
    panel_.setPosition(L0.position() - Vec2(0, drop));
    for (const QString& video : videos)
        instantiate(GOThumbs, panel_.child("thumbnails"), {{"objectName", video}})
            .component<item>()
            ->NomeVideo = video;

    // Scrolls down just far enough to show the panel's end. Row 1's panel ends at 416, so a view
    // 400 high scrolls to at least 16; `max` keeps a list that is already further down where it
    // is.
    const double panelBottom = rowStep * (QualAberto + 1) + panelRoom;
    const double scrolled = listView.get("contentY").toDouble();
    listView.set("contentY", std::max(scrolled, panelBottom - listView.size().height()));
}

void ControleMenuVideo::Volta() {
    scenes::unload("VideoPlayer");
    scenes::add("Modulos");
}

} // namespace varnel
