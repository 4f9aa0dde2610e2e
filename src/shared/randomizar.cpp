/*
 * Moves nodes by handing out their own world positions in a random order.
 */
#include "shared/randomizar.h"

#include "platform/log.h"
#include "shared/uteis.h"

namespace varnel {

void Randomizar::randomizaGO(const QList<Node>& nodes) {
    // Every position is read before the first is written: a node moved early would otherwise pass
    // on its new place.
    QList<Vec2> places;
    for (const Node& node : nodes)
        places.append(node.worldPosition());
    const QList<int> order = uteis::RandomizaArrayInt(static_cast<int>(nodes.size()));
    for (qsizetype i = 0; i < nodes.size(); ++i)
        nodes[i].setWorldPosition(places[order[i]]);
}

void Randomizar::randomizaList(const QList<Node>& nodes) {
    randomizaGO(nodes);
    for (const Node& node : nodes)
        logDebug(QString("(%1, %2)").arg(node.worldPosition().x()).arg(node.worldPosition().y()));
}

} // namespace varnel
