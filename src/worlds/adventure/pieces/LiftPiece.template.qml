import QtQuick
import Varnel

TimedPiece {
    id: lift

    Node.layer: "ground"
    Body { kind: Body.Kinematic }
    Area { bounds: Qt.rect(-2.5, -0.55, 5, 0.55); isTrigger: false }
    PlataformaMovimento { enabled: false; ease: "EaseInOutSine"; tempo: lift.seconds; delay: lift.delay }
    Drawing { art: "pieces/lift"; at: Qt.point(0, -1.3) }
}
