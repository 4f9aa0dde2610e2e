import QtQuick
import Varnel
import "../pieces"

Drawing {
    art: "kit/bullet"
    Node.pivot: Qt.point(0.5, 0.5)
    Node.tag: "Bullet"
    Body { gravityScale: 0; freezeRotation: true }
    CircleCollider { radius: 0.2; isTrigger: true }
    // Slow enough not to pass through a wall between two physics steps.
    Bullet { id: bullet; bulletSpeed: 20 }
    FrameAnimator {
        states: ({
            "BulletRicochet": ["adventure/kit/ricochet1", "adventure/kit/ricochet2", "adventure/kit/ricochet3"],
            "BulletRicochet2": ["adventure/kit/ricochet1", "adventure/kit/ricochet3", "adventure/kit/ricochet2"]
        })
        onFinished: bullet.DeleteBullet()
    }
}
