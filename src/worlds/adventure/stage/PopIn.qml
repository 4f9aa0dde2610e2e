import QtQuick
import Varnel

// Makes its node spring up to full size whenever it is shown.
ZorvTween {
    escala: ({ ativo: true, doEstadoAtual: false, inicio: Qt.point(0.4, 0.4), destino: Qt.point(1, 1), tempo: 0.35, tipo: "EaseOutBack" })
}
