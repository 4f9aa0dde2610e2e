/*
 * Plays effects, formats the time, draws random orders and tests points against nodes. The
 * vertical axis needs care: world positions count y from the bottom and rectangles from the top,
 * so both geometry functions subtract from the screen's height.
 */
#include "shared/uteis.h"

#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/log.h"
#include "shared/randomizar.h"

#include <random>

namespace varnel {
namespace {

template <class T>
QList<T> drawAll(QList<T>& items) {
    std::minstd_rand generator(std::random_device{}());
    QList<T> drawn;
    // Each draw removes its item, so the upper bound shrinks and equal items all come through. An
    // empty list never reaches the distribution, whose bounds would be 0 and -1.
    while (!items.isEmpty()) {
        std::uniform_int_distribution<qsizetype> anyItem(0, items.size() - 1);
        drawn.append(items.takeAt(anyItem(generator)));
    }
    return drawn;
}

} // namespace

void uteis::TocarSom(const AudioClip& esteSom) {
    if (auto* source = Node::find("Efeitos_Audio").component<AudioSource>())
        source->play(esteSom);
    else
        logDebug("No loaded scene has a source for sound effects");
}

QString uteis::pegaHora(QTime now) {
    return now.toString("H:m:s");
}

QList<int> uteis::RandomizaArrayInt(int quantidade) {
    // A negative count gives an empty list.
    QList<int> numbers(std::max(0, quantidade));
    std::iota(numbers.begin(), numbers.end(), 0);
    Randomizar::randomizaNumero(numbers);
    return numbers;
}

QRectF uteis::RectTransformToScreenSpace(const Node& transform) {
    const QSizeF size = transform.size();
    const Vec2 position = transform.worldPosition();
    const Vec2 scale = transform.worldScale();
    // On a screen 1000 high, a 100 by 40 node at (200, 300) gets the corner (150, 680).
    return {position.x() - size.width() / 2,
            device::screenSize().height() - position.y() - size.height() / 2,
            size.width() * scale.x(), size.height() * scale.y()};
}

bool uteis::Colidiu(const Node& objeto1, Vec2 objeto2) {
    const QRectF area = RectTransformToScreenSpace(objeto1);
    const double x = objeto2.x();
    const double y = device::screenSize().height() - objeto2.y();
    // The right and bottom edges are outside, so rectangles that touch do not share a point.
    return area.left() <= x && x < area.right() && area.top() <= y && y < area.bottom();
}

QList<int> uteis::Embaralharlista(QList<int>& lista) {
    return drawAll(lista);
}

QStringList uteis::Embaralharlista(QStringList& lista) {
    return drawAll(lista);
}

} // namespace varnel
