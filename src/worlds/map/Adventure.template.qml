import QtQuick
import Varnel
import Varnel.Theme
import "parts"

// The children's map: nine screens, from home to the castle. The camera stays at the world's origin
// and the map moves under it. Positions are the map's own; content/map/ holds the scenery.
Scene {
    id: root

    readonly property alias pixelsPerUnit: world.pixelsPerUnit
    // Half the depth of the belts of forest between the rows of screens, with a step of open ground.
    readonly property real forestDepth: 2.3

    objectName: "Adventure"

    Seasons { id: season; book: screen.book }
    AudioSource { id: tune; loop: true; volume: 0.35 }
    MapScreen { id: screen; music: tune; characterCollider: feet; doubleTapGuard: guard; onUncovered: events.CadeadoErr() }

    Rectangle { anchors.fill: parent; color: season.ground }

    World {
        id: world
        pixelsPerUnit: 64

        // A taller or wider canvas shows more of the map, not a larger one.
        Item { Camera { id: camera; size: root.height / 2 / root.pixelsPerUnit } }

        Item {
            id: map
            objectName: "Mapa"
            Node.position: Qt.point(24, -2.5)

            Item { objectName: "mapScenery"; MapScenery { camera: camera; pixelsPerUnit: root.pixelsPerUnit; recolor: season.recolor; drawings: season.drawings } }
            Walls {}
            Markers {}

            // Screen 0: a bridge to build over the stream at the edge of the screen, drawn
            // under the arrow that leads over it.
            Item {
                id: bridgeSite
                objectName: "bridgeSite"
                Node.position: Qt.point(-16.6, 1.5)
                width: 256
                height: 160

                Picture { id: gap; source: "map/props/bridge_gap" }
                Picture { id: firstPlanks; source: "map/props/bridge_1"; Node.active: false }
                Picture { id: secondPlanks; source: "map/props/bridge_2"; Node.active: false }
                Picture { id: bridge; objectName: "bridge"; source: "map/props/bridge"; Node.active: false }
                BoxCollider { isTrigger: true }
            }

            // How far each crossing reaches out of the trees is part of the layout of parts/Walls.qml:
            // the first begins at the near bank of the stream, and the boulder, the ox and the thorns
            // stand across the way on, from side to side.
            Exit { number: 1; at: Qt.point(-14.5, 1.5); heading: Qt.point(1, 0); before: 4.4; isWayClear: bridge.visible }
            Exit { number: 2; at: Qt.point(-1, 7.4); heading: Qt.point(0, 1); before: forestDepth; after: 2.9 }
            Exit { number: 3; at: Qt.point(7.6, 17.9); heading: Qt.point(0, 1); before: 2.95; after: forestDepth }
            Exit { number: 4; at: Qt.point(21.8, 17.9); heading: Qt.point(0, -1); before: forestDepth; after: forestDepth; isWayClear: contacts.lado === 2 }
            Exit { number: 5; at: Qt.point(15.8, 7.4); heading: Qt.point(0, -1); before: forestDepth; after: forestDepth; across: 2.2; isWayClear: !boulder.visible }
            Exit { number: 6; at: Qt.point(32.5, 2); heading: Qt.point(1, 0); isWayClear: ferry.jacare.lado === 2 }
            Exit { number: 7; at: Qt.point(48.3, 7.4); heading: Qt.point(0, 1); before: 3.92; after: 3.4; across: 2.2; isWayClear: !ox.visible }
            Exit { number: 8; at: Qt.point(39.5, 17.9); heading: Qt.point(0, 1); before: 2.6; after: 2.4; isWayClear: !thorns.visible }

            // The bank before the bridge is built: deep enough that pushing at it never reaches the crossing.
            Obstacle { objectName: "colisorCaminho"; edges: [-19.8, -18.2, -4, 9] }

            // Screen 2: a rock rolls across the trail.
            Picture {
                id: rollingRock
                objectName: "pedraCai"
                Node.position: Qt.point(2.7, 16.3)
                source: "map/props/rolling_rock"

                CircleCollider { radius: 0.55; isTrigger: true }
            }

            RollingRock { rock: rollingRock; hole: Qt.point(2.7, 10.2) }

            // Screen 3: the gorge.
            Swing { side: contacts.lado }

            // Screen 4: a boulder to wave away, across the way on.
            Picture {
                id: boulder
                objectName: "boulder"
                Node.tag: "obstaculo"
                Node.position: Qt.point(15.8, 9.9)
                source: "map/props/boulder"

                // Its foot, low enough that the signs beyond it are seen over it.
                BoxCollider { size: Qt.size(5.4, 1.56); offset: Qt.point(-0.2, -0.72) }
            }

            Picture {
                id: burst
                Node.active: false
                Node.position: Qt.point(15.8, 9.9)
                source: "map/props/burst"

                NumberAnimation on scale { running: burst.visible; from: 0.2; to: 1.15; duration: 900; easing.type: Easing.OutElastic }
            }

            // Screen 5: the river.
            Ferry { id: ferry; character: child }

            // Screen 6: a hungry ox stands in the way on, from one side of it to the other.
            Picture {
                id: ox
                objectName: "ox"
                Node.tag: "obstaculo"
                Node.position: Qt.point(48.3, 4.7)
                source: "map/props/ox"

                Picture { x: -96; y: -92; source: "map/props/thought" }
                BoxCollider { size: Qt.size(5.6, 3) }
            }

            Picture {
                id: fedOx
                Node.active: false
                Node.position: Qt.point(44.4, 3.2)
                source: "map/props/ox_happy"

                NumberAnimation on scale { running: fedOx.visible; from: 0.5; to: 1; duration: 900; easing.type: Easing.OutElastic }
            }

            // Screen 7: dry thorns to water, across the way on.
            Picture {
                id: thorns
                objectName: "thorns"
                Node.tag: "obstaculo"
                Node.position: Qt.point(39.5, 16.45)
                source: "map/props/thorns"

                BoxCollider { size: Qt.size(6.2, 3.25) }
            }

            Picture {
                id: flowers
                objectName: "flowers"
                Node.active: false
                Node.position: Qt.point(39.5, 17.2)
                source: "map/props/flower_arch"

                NumberAnimation on scale { running: flowers.visible; from: 0.3; to: 1; duration: 900; easing.type: Easing.OutBack }
            }

            // Screen 8: the castle.
            Treasure { id: treasure; Node.position: Qt.point(37.6, 24.3); onTapped: events.CadeadoErr() }

            Picture {
                objectName: "podium"
                Node.tag: "fim"
                Node.position: Qt.point(48.5, 23.85)
                source: "map/props/podium"

                BoxCollider { isTrigger: true; size: Qt.size(1.6, 0.6) }
            }

            TapHint { visible: !celebration.visible; Node.position: Qt.point(48.7, 23.65) }

            Item {
                id: child
                objectName: "Personagem"
                Node.position: Qt.point(-29, 1.7)
                Node.scale: Qt.point(0.46, 0.46)

                // Scaled back, so that the drawing is shown pixel for pixel.
                Picture {
                    objectName: "Sprite"
                    Node.pivot: Qt.point(0.5, 0.05)
                    Node.position: Qt.point(0, 0)
                    Node.scale: Qt.point(1 / 0.46, 1 / 0.46)
                    source: "map/child/walk_4"
                }

                Body { gravityScale: 0; freezeRotation: true }
                BoxCollider { id: feet; size: Qt.size(1.5, 0.9); friction: 0; takesTaps: false }

                DetectaColisao {
                    id: contacts
                    mapaParaMover: map
                    fim: celebration
                    somNAO: "Sons/Efeitos/lose"
                    scriptMovimenta: walking
                    posicoes: [
                        Qt.point(24, -2.5), Qt.point(5, -2.5), Qt.point(-2, -13),
                        Qt.point(-13.6, -23.5), Qt.point(-21, -13), Qt.point(-23, -2.5),
                        Qt.point(-42, -2.5), Qt.point(-45, -13), Qt.point(-45, -23.5),
                    ]
                    // Forward and back arrival of each screen: clear of the crossings, and in line
                    // with the gaps in the way, so that one tap on either arrow leads on.
                    posicoesParaPersonagem: [
                        Qt.point(-29, 1.7), Qt.point(-19.8, 1.5),
                        Qt.point(-12.2, 1.4), Qt.point(-1, 4.4),
                        Qt.point(-0.4, 11.2), Qt.point(7, 14),
                        Qt.point(7, 21.3), Qt.point(21, 21.3),
                        Qt.point(20.7, 15.2), Qt.point(15.9, 10.6),
                        Qt.point(15.9, 4.5), Qt.point(30.1, 2.4),
                        Qt.point(34.9, 1.6), Qt.point(47, 1.5),
                        Qt.point(48.3, 11.6), Qt.point(40.2, 14.2),
                        Qt.point(39.7, 21.2), Qt.point(39.7, 21.2),
                    ]
                }
            }

            // The props lie over everything, since they are dragged across it.
            Item {
                id: pile

                Prop { objectName: "planks"; controle: events; event: 1; target: bridgeSite; source: "map/props/planks"; Node.position: Qt.point(-24.4, -0.3) }
                DragHint { id: planksHint; source: "map/props/planks"; from: Qt.point(-24.4, -0.3); to: Qt.point(-16.6, 1.5) }
            }

            Item {
                id: wand

                Prop { objectName: "wand"; controle: events; event: 3; target: boulder; source: "map/props/wand"; Node.position: Qt.point(20.4, 13.2) }
                DragHint { id: wandHint; source: "map/props/wand"; from: Qt.point(20.4, 13.2); to: Qt.point(15.8, 9.9) }
            }

            Bale { id: firstBale; Node.position: Qt.point(37.6, 3.3) }
            Bale { id: secondBale; Node.position: Qt.point(38.8, -0.3) }
            Bale { id: thirdBale; Node.position: Qt.point(40.9, -0.5) }
            DragHint { id: hayHint; source: "map/props/hay"; from: Qt.point(38.8, -0.3); to: Qt.point(48.3, 4.4) }

            Prop { id: can; objectName: "wateringCan"; controle: events; event: 5; target: thorns; source: "map/props/watering_can"; Node.position: Qt.point(46.4, 12.4) }
            DragHint { id: canHint; source: "map/props/watering_can"; from: Qt.point(46.4, 12.4); to: Qt.point(39.5, 15.9) }

            Celebration { id: celebration; Node.active: false; Node.position: Qt.point(45, 23.5) }
        }
    }

    component Exit: Border { currentScreen: contacts.posAtual }

    component Bale: Prop {
        objectName: "hay"
        controle: events
        event: 4
        target: ox
        isUsedUp: true
        source: "map/props/hay"
    }

    Movimentacao {
        id: walking
        goPersonagem: child
        velocidade: 4.5
        audioClick: "Sons/Efeitos/pop"
        animado: Array.from({ length: 12 }, (_, frame) => "map/child/walk_" + frame)
    }

    Item {
        objectName: "Controle"

        Controle {
            id: events
            personagem: child
            mapaParaMover: map
            jacare: ferry.jacare
            animaBoi: fedOx
            cadeados: [treasure.closed, treasure.opening]
            somOK: ["Sons/Efeitos/reward", "Sons/Efeitos/right", "Sons/Efeitos/star", "Sons/Efeitos/right"]
            acoesGame: [
                { objetos: [gap, firstPlanks, secondPlanks, bridge, pile, bridgeSite, planksHint], localInicio: Qt.point(-16.8, 1.5), posAtual: 1 },
                { objetos: [], localInicio: Qt.point(17.6, 25.1), posAtual: 4 },
                { objetos: [wand, boulder, burst, wandHint], localInicio: Qt.point(15.9, 10), posAtual: 5 },
                { objetos: [ox, firstBale, secondBale, thirdBale, hayHint], localInicio: Qt.point(48.2, 5.2), posAtual: 7 },
                { objetos: [can, thorns, flowers, canHint], localInicio: Qt.point(40.2, 15.3), posAtual: 8 },
            ]
        }
    }

    RoundButton {
        objectName: "closeMap"
        x: Theme.margin
        y: 17
        iconName: "arrow_back"
        color: Theme.paper
        onClicked: events.Volta()

        Blocker { id: guard; Node.active: false }
    }

    RoundButton {
        objectName: "openAlbum"
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 17
        iconName: "card_giftcard"
        color: Theme.gold
        onClicked: screen.openAlbum()
    }
}
