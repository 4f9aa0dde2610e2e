import "stage"

Stage {
    number: 2
    scenery: "harbor"
    floorColor: "#2F83B5"
    riverBedColor: "#143F80"
}
