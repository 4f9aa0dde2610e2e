import QtQuick
import Varnel
import Varnel.Theme

// A sample of the standalone recorder. No screen of the app opens it.
Scene {
    Backdrop {}
    TitleBar { text: "Recorder"; color: Theme.teal; backButton.visible: false }

    component Length: Item {
        property alias button: button
        property alias text: button.text
        signal chosen()

        width: 180
        height: 66

        BigButton { id: button; anchors.fill: parent; color: Theme.mist; onClicked: parent.chosen() }
    }

    // The ring around a button is the background that the recorder shows and hides.
    component Transport: Item {
        property alias ring: ring
        property alias name: button.objectName
        property alias iconName: button.iconName
        property alias color: button.color
        signal clicked()

        width: 116
        height: 122

        Box { id: ring; anchors.fill: parent; radius: 58; color: Qt.alpha(button.color, 0.25) }
        RoundButton { id: button; anchors.centerIn: parent; size: 88; onClicked: parent.clicked() }
    }

    Card {
        anchors.centerIn: parent
        width: 860
        height: 460

        Heading { id: status; y: 30; width: parent.width; text: "Choose a length" }

        Grid {
            y: 104
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Length { id: seconds5; text: "5 s"; onChosen: recorder.RecordTime1m() }
            Length { id: minutes5; text: "5 min"; onChosen: recorder.RecordTime5m() }
            Length { id: minutes15; text: "15 min"; onChosen: recorder.RecordTime15m() }
            Length { id: minutes30; text: "30 min"; onChosen: recorder.RecordTime30m() }
            Length { id: minutes60; text: "60 min"; onChosen: recorder.RecordTime60m() }
            Length { id: hours2; text: "2 h"; onChosen: recorder.RecordTime2h() }
            Length { id: hours4; text: "4 h"; onChosen: recorder.RecordTime4h() }
            Length { id: hours8; text: "8 h"; onChosen: recorder.RecordTime8h() }
        }

        Row {
            y: 296
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Transport { id: record; name: "btRecord"; iconName: "mic"; color: Theme.wrong; onClicked: recorder.Record() }
            Transport { id: play; name: "btPlay"; iconName: "play_arrow"; color: Theme.teal; onClicked: recorder.Play() }
            Transport { id: pause; name: "btPause"; iconName: "pause"; onClicked: recorder.Pause() }
            Transport { name: "btStop"; iconName: "stop"; color: Theme.ink; onClicked: recorder.Stop() }
            Transport { name: "btSave"; iconName: "save"; color: Theme.purple; onClicked: recorder.SaveToDisk() }
        }
    }

    AudioSource { id: player }

    AudioRecorder {
        id: recorder
        recButtonBG: record.ring
        playButtonBG: play.ring
        pauseButtonBG: pause.ring
        buttonTimeRecordSelect1m: seconds5.button
        buttonTimeRecordSelect5m: minutes5.button
        buttonTimeRecordSelect15m: minutes15.button
        buttonTimeRecordSelect30m: minutes30.button
        buttonTimeRecordSelect60m: minutes60.button
        buttonTimeRecordSelect2h: hours2.button
        buttonTimeRecordSelect4h: hours4.button
        buttonTimeRecordSelect8h: hours8.button
        recTimeSelect: status
        goAudioSource: player
    }
}
