import QtQuick

// Anything a pupil reads or spells. Markup in it is shown as it is.
Text {
    property int size: Theme.bodySize

    color: Theme.ink
    font { family: Theme.readingFont; pixelSize: size }
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    lineHeight: 0.85 // Andika leaves room for stacked accents.
    bottomPadding: size * 0.24 // Gives the last line back what the line height takes.
}
