/*
 * Small screen behaviours: toggling a hint, showing a lesson's title in capitals, and sizing a
 * scroll view once the layout around it has settled.
 */
#include "menu/screen_helpers.h"

#include "platform/device/device.h"

namespace varnel {

SCENE_TYPE(botaoAjuda)
SCENE_TYPE(LicaoPrincipal)
SCENE_TYPE(AdaptaScrollview)

void botaoAjuda::mostraDica(QObject* imagem) {
    const Node hint(imagem);
    hint.setActive(!hint.isActiveSelf());
}

void LicaoPrincipal::onCreate() {
    Label(Node::find("titulo-licao")).setText(TituloLicao.toUpper());
}

Routine AdaptaScrollview::fit() {
    constexpr double headerPixels = 88;
    co_await nextFrame(); // Layouts settle at the end of a frame.
    const double gap = distance(elementA.worldPosition(), elementB.worldPosition());
    const QSizeF room = node().parent().size();
    // With a screen and a parent both 800 high and a gap of 500, the offset is 212 and the node
    // becomes 588 high: the gap plus the header.
    const double bottomOffset = device::screenSize().height() - headerPixels - gap;
    logDebug("Distance: " + QString::number(gap));
    logDebug(QString("(0, %1) (%2, %3)").arg(bottomOffset).arg(room.width()).arg(room.height()));
    node().set("x", 0);
    node().set("y", 0);
    node().setSize({room.width(), room.height() - bottomOffset});
}

} // namespace varnel
