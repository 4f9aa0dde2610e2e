import QtQuick

// What keeps the character in the clearings: left, right, bottom and top of each box.
Item {
    Repeater {
        model: [
            // The forest around the map
            [-36, 57, -4, -1.4], [-36, 57, 26.7, 30],
            // The forest between the rows of screens, with a gap for each trail
            [-36, -3.2, 5.7, 9.1], [1.2, 14, 5.7, 9.1], [18, 46.1, 5.7, 9.1], [50.5, 57, 5.7, 9.1],
            [-9, 5.6, 16.2, 19.6], [9.2, 18.8, 16.2, 19.6], [22.5, 37.3, 16.2, 19.6], [41.7, 57, 16.2, 19.6],
            // The forest beside the screens, row by row
            [-36, -32.5, -4, 9], [3.5, 14, -4, 9], [50.8, 57, -4, 9],
            [-9, -6, 6, 19], [9.5, 13, 6, 19], [26, 36.5, 6, 19],
            [50.5, 53.5, 9.1, 16.2], [2, 5, 17, 30], [22.5, 36.5, 17, 30], [53.5, 57, 6, 30],
            // The stream, the pond and the river
            [-18.2, -15, -4, 0.6], [-18.2, -15, 2.4, 9], [-12.8, -9.2, -4, 0.3],
            [19.9, 25.7, -4, 2], [19.9, 25.7, 4.6, 9], [22.8, 27, 8, 10.4], [24.6, 27, 8, 14],
            // The house, the cliff, the barn and the castle
            [-33, -28.7, 3.7, 9], [-6, 5.6, 15.65, 17], [37.2, 40.4, 4.5, 9], [45.7, 51.3, 24.1, 30],
            // The child walks straight, so the open ground of each screen is a plain box with nothing
            // inside: its edges run level with the pond, the cliff, the barn's stumps, the hedge, the
            // rocks by the river and the castle, the signs stand along them with their posts in the
            // trees, and each crossing stands out of its edge by more than the feet's half depth,
            // so that a walk to its arrow ends in it from anywhere. Where a crossing stands out in
            // the middle of an edge, the edge beside it is raised to leave no corner between.
            [-9.2, 3.5, -4, 0.3], [1.6, 3.5, 5.1, 5.7], [-6, -3.6, 9.1, 9.6], [1.6, 9.5, 9.1, 9.6],
            [32, 46.1, 4.28, 5.7], [36.5, 46.1, 9.1, 10.1], [41.7, 50.5, 15.79, 16.2], [22.8, 26, 8, 16.2],
            [36.5, 53.5, 24.1, 26.7],
        ]

        Obstacle {
            required property var modelData
            edges: modelData
        }
    }
}
