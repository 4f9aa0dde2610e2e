import QtQuick

// Its number stands at the left edge of the sheet, before the question.
AnswerDropdown {
    sideLabel.x: 28 - parent.x
}
