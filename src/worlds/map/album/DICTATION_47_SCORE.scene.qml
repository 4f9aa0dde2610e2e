import Varnel
import Varnel.Theme

AlbumScene {
    id: scene
    album: score
    color: Theme.teal

    Score { id: score; sheet: scene.sheet; audioSource: scene.voice; posicaoReferencia: scene.stand; pnlEspera: scene.cover }
}
