import QtQuick
import Varnel
import Varnel.Theme

// Receives a picture from the school. Until then, or without one, it shows a soft placeholder.
Picture {
    raw: true
    source: "lab/placeholder"
    fit: Picture.Contain
}
