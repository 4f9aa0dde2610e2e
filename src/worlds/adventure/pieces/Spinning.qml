import QtQuick
import Varnel

// Turns its node anticlockwise for ever.
MovimentoRodas {
    rotacao { ativo: true; destino: 360; tempo: 0.9; numLoop: -1 }
}
