import "stage"

Stage {
    number: 3
    scenery: "works"
    floorColor: "#2B2766"
    riverBedColor: "#C9302C"
}
