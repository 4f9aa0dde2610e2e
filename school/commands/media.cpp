#include "school/commands/commands.h"

#include <QDir>

namespace varnel::school {
namespace {

constexpr QLatin1StringView wavPrefix("data:audio/wav;base64,");

/// The app names media folders by their path on the network's own server.
constexpr QLatin1StringView serverMediaRoot("D:/inetpub/wwwroot/orvovarnel/");

QString storeRecording(Database& database, const Request& request, const QStringList& fields) {
    QString upload;
    for (const QString& field : fields)
        upload += request.text(field);
    const auto wav = QByteArray::fromBase64Encoding(upload.mid(wavPrefix.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!upload.startsWith(wavPrefix) || !wav || wav.decoded.isEmpty())
        throw BadRequest(fields.join(", "));
    database.run("REPLACE INTO recordings VALUES (?, ?)",
                 {request.filledText("nome"), wav.decoded});
    return yes;
}

QString storeShortRecording(School& school, const Request& request) {
    return storeRecording(school.database, request, {"imageData"});
}

QString storeLongRecording(School& school, const Request& request) {
    return storeRecording(school.database, request, {"audioString1", "audioString2"});
}

QString recording(School& school, const Request& request) {
    const QVariant wav = school.database.value("SELECT wav FROM recordings WHERE name = ?",
                                               {request.filledText("nome")});
    return wav.isValid() ? wavPrefix + QString::fromLatin1(wav.toByteArray().toBase64()) : no;
}

/// A missing folder is refused: an empty list would tell the app that its download is complete.
QString listFolder(School& school, const Request& request) {
    const QString path = request.text("pasta");
    const QFileInfo folder = school.media.find(path.mid(serverMediaRoot.size()));
    if (!path.startsWith(serverMediaRoot) || !folder.isDir())
        throw BadRequest("pasta");
    const QDir::Filters kind =
        request.oneOf("dir", {"S", "N"}) == "S" ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files;
    // A name that the reply cannot carry could not be asked for either.
    static const QRegularExpression carriable = wholeText("[^*<]+");
    return QDir(folder.filePath()).entryList(kind, QDir::Name).filter(carriable).join('*');
}

} // namespace

Commands mediaCommands() {
    return {{"gravaAudio", storeShortRecording},
            {"gravaAudioMobile", storeLongRecording},
            {"pegaAudio", recording},
            {"pega_pasta", listFolder}};
}

} // namespace varnel::school
