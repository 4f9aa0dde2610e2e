import QtQuick
import Varnel
import Varnel.Theme

Scene {
    Backdrop {}
}
