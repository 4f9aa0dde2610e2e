import Varnel

Zone {
    isSolid: true
    Node.tag: "obstaculo"
}
