import QtQuick
import Varnel
import Varnel.Theme

SmallDialog {
    id: dialog

    signal openWanted()

    emoji: "🏫"
    titles: ["Portal da escola", "School portal", "Portal de la escuela"]
    texts: ["O portal abre no navegador, fora do aplicativo.",
            "The portal opens in your browser, outside the app.",
            "El portal se abre en el navegador, fuera de la aplicación."]
    closeButton.objectName: "portalClose"

    BigButton {
        objectName: "portalOpen"
        width: parent.width
        height: 72
        iconName: "open_in_new"
        onClicked: dialog.openWanted()

        Dialogo { textos: ["Abrir o portal", "Open the portal", "Abrir el portal"] }
    }
}
