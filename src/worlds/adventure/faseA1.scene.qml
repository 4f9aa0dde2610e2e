import "stage"

Stage {
    number: 1
    scenery: "meadow"
    floorColor: "#4FA977"
    riverBedColor: "#1D5FAE"
}
