import QtQuick
import Varnel
import Varnel.Theme

// The Lab locks it while anything plays or records.
RoundButton {
    Node.tag: "botoesAudio"
    size: 56
}
