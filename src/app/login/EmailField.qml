import QtQuick
import Varnel
import Varnel.Theme

Field {
    icon: "email"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase

    Dialogo { target: "placeholderText"; textos: ["nome@exemplo.com", "name@example.com", "nombre@ejemplo.com"] }
}
