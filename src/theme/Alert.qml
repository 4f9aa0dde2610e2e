import QtQuick

// What went wrong, in or under a form.
Heading {
    size: 22
    color: Theme.wrong
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    elide: Text.ElideNone
}
