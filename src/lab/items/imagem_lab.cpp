/*
 * Loads a school picture into its own node, notes its natural size and, if asked, gives the node
 * that size.
 */
#include "lab/items/imagem_lab.h"

#include "lab/lab.h"
#include "platform/platform.h"

namespace varnel {

SCENE_TYPE(ImagemLab)

Routine ImagemLab::load() {
    co_await Lab::loadImagemLab(Lab::pictureAddress(URL_Imagem), node());
    const QSizeF pixels = rawimage.naturalSize();
    tamanhoOriginal = {pixels.width(), pixels.height()};
    // A picture without a size leaves the node as it is.
    if (manterTamanhoOriginal && !pixels.isEmpty())
        node().setSize(pixels);
}

} // namespace varnel
