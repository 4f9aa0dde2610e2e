import "../stage"

// Where the pieces that need a keyboard or a weapon are tried out. No screen opens it.
Stage {
    number: 1
    layout: 0
    scenery: "meadow"
    floorColor: "#4FA977"
    riverBedColor: "#1D5FAE"
}
