import QtQuick
import Varnel

// Lives for as long as the one sound that code plays on it.
Item {
    AudioSource {}
    AutoDestroy {}
}
