import QtQuick
import QtQuick.Templates as T

// Shows one of its children at a time; a swipe snaps to the next. `content` is their parent.
T.SwipeView {
    id: pager

    readonly property Item content: view.contentItem
    property int announcedIndex: 0

    // One for each page passed, by a swipe or by incrementCurrentIndex() and its opposite.
    signal advanced()
    signal wentBack()

    onCurrentIndexChanged: {
        for (; announcedIndex < currentIndex; ++announcedIndex)
            advanced();
        for (; announcedIndex > Math.max(0, currentIndex); --announcedIndex)
            wentBack();
    }

    contentItem: ListView {
        id: view

        model: pager.contentModel
        interactive: pager.interactive
        currentIndex: pager.currentIndex
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        cacheBuffer: Math.max(0, pager.width * pager.count) // Every page keeps its place.
        clip: true
    }
}
