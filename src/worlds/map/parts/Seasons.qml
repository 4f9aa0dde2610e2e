import QtQuick

// Each book's season: the first book's summer, in which the scenery is drawn, the second's autumn
// and the third's winter. Each has its colours, its own plants and, in winter, snow and ice: a
// frozen pond, snow on the roofs and the rocks, and nothing in flower.
QtObject {
    required property int book

    readonly property var drawings: ({
        47: { "tulips": "poppies" },
        48: { "tulips": "asters", "flowers": "fallen_leaves", "berry_bush": "bush_with_berries" },
        49: { "tulips": "frosted_grass", "mushrooms": "holly", "flowers": "snow_mound", "berry_bush": "bush_with_berries",
              "fruit_tree": "tree", "pond": "pond_frozen", "house": "house_snowy", "cliff": "cliff_snowy", "barn": "barn_snowy",
              "castle": "castle_snowy", "crops": "crops_snowy" },
    })[book] ?? {}

    readonly property color ground: ({ 48: "#EBD071", 49: "#EAF4FC" })[book] ?? "#A8E06E"

    readonly property var recolor: ({
        48: { "#97D55F": "#E2C25E", "#7CC24A": "#C9A23F", "#F6E0A8": "#FFF3D6", "#E4C583": "#D2AB62",
              "#7ED957": "#FFB84D", "#4CB944": "#F58A34", "#2E9447": "#CF5F2B",
              "#5FCB93": "#A9C25A", "#35A873": "#7FA043", "#22855C": "#5F8035" },
        49: { "#97D55F": "#DAEAF8", "#7CC24A": "#B4CFE8", "#F6E0A8": "#D9CFF2", "#E4C583": "#BBAEE3",
              "#7ED957": "#FFFFFF", "#4CB944": "#B5DCF2", "#2E9447": "#7DB2DB",
              "#5FCB93": "#FFFFFF", "#35A873": "#4FA9A6", "#22855C": "#35858F" },
    })[book] ?? {}
}
