/*
 * One component serves both as a lesson's row and as a video's thumbnail. A thumbnail loads its
 * caption and picture from `NomeVideo`; a row hands its id and videos to the controller. Clicks do
 * nothing when the scene has no controller.
 */
#include "menu/video/item.h"

#include "menu/video/controle_menu_video.h"
#include "menu/video/lesson_list.h"
#include "platform/net/http.h"
#include "platform/ui/long_text.h"

namespace varnel {
namespace {

const SceneType itemType{"VideoEntry", &SceneType::creatable<item>};

ControleMenuVideo* browser() {
    return Component::find<ControleMenuVideo>();
}

} // namespace

void item::onStart() {
    if (const auto text = captionOf(NomeVideo)) {
        caption.setText(longText::oneLine(*text));
        start(downloadPicture());
    }
}

Routine item::downloadPicture() {
    const HttpReply reply =
        co_await http::download(Estaticos::addressOf("tumb_" + NomeVideo + ".png"));
    // A failed download leaves the picture as it was and reports nothing; the caption is already
    // in place.
    if (reply.ok())
        picture.setEncoded(reply.body);
}

void item::Clicou() {
    if (auto* controller = browser())
        controller->Clicou(id, videos);
}

void item::ClicouPlay() {
    // Must be set before `Toca`, which builds the video's address from it.
    Estaticos::video = NomeVideo;
    if (auto* controller = browser())
        controller->Toca();
}

} // namespace varnel
