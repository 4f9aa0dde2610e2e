import QtQuick

// Shows how far down a scroller is, while it holds more than it shows. However long the content,
// the mark stays long enough to see.
Box {
    required property Flickable view
    readonly property real shownShare: view.visibleArea.heightRatio

    parent: view
    visible: view.contentHeight > view.height + 1
    x: view.width - width
    y: shownShare < 1 ? view.visibleArea.yPosition / (1 - shownShare) * (view.height - height) : 0
    width: 6
    height: Math.max(40, shownShare * view.height)
    radius: 3
    color: Qt.alpha(Theme.ink, 0.35)
}
