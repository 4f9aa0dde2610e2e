#pragma once

#include "platform/physics/collider.h"

/// The tags by which the things of a stage recognise each other.
namespace varnel::tags {

inline const QString player = "Player";
inline const QString obstacle = "obstaculo";
inline const QString switchedObstacle = "obstaculo2";
inline const QString conveyor = "Esteira";
inline const QString checkpoint = "checkpoint";
inline const QString stageEnd = "finalFaseAdventure";
inline const QString wheelStop = "colisor";

inline bool isPlayer(const Collider& collider) {
    return collider.node().tag() == player;
}

inline bool isWeapon(const Collider& collider) {
    const QString tag = collider.node().tag();
    return tag == "Bullet" || tag == "Sword";
}

} // namespace varnel::tags
