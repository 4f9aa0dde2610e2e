#include "school/commands/commands.h"

namespace varnel::school {
namespace {

/// The clients' code for accented letters: "-n-" for the nth letter below, "-n_-" for its capital.
/// Text that is already coded passes unchanged.
QString withLetterCodes(const QString& text) {
    constexpr QStringView letters = u"çÇáàâãóòôõéèêíìîúùûñäëïöü¿¡ýÿ'";
    QString coded;
    for (const QChar character : text) {
        if (const qsizetype at = letters.indexOf(character); at >= 0)
            coded += QString("-%1-").arg(at + 1);
        else if (const qsizetype small = letters.indexOf(character.toLower()); small >= 0)
            coded += QString("-%1_-").arg(small + 1);
        else
            coded += character;
    }
    return coded;
}

/// Blanks travel as "%20" and line breaks as "%0A".
QString conversationField(QString text) {
    static const QRegularExpression typedEscape("%(?=20|0A)");
    // The app drops every "%0A", so a blank keeps the words around a typed line break apart.
    static const QRegularExpression breakBetweenWords(
        QString(R"((?<=\S)(?<!%1)\n(?!%1)(?=\n*\S))").arg(conversationRule));
    // A lone carriage return breaks the line too; removed, it could join "-5" and "-" into a code.
    text.replace("\r\n", "\n").replace('\r', '\n');
    text.replace(typedEscape, "％").replace(breakBetweenWords, " \n");
    return withLetterCodes(text).replace(' ', "%20").replace('\n', "%0A");
}

enum class Box { Received, Sent };

template <Box box>
QString listMessages(School& school, const Request& request) {
    enum Field { SenderName = 3, Conversation = 5, RecipientName = 7 };
    Rows messages = school.database.rows(R"(
        SELECT messages.id, strftime('%d/%m/%Y %H:%M:%S', sent), sender, author.name, recipient,
               text, iif(is_read, 'S', 'N'), reader.name
        FROM messages JOIN people author ON author.id = sender
                      JOIN people reader ON reader.id = recipient
        WHERE iif(?, sender, recipient) = ? ORDER BY messages.id DESC)",
                                         {box == Box::Sent, request.number("codigo")});
    for (Row& message : messages) {
        message[SenderName] = withLetterCodes(message[SenderName]);
        message[Conversation] = conversationField(message[Conversation]);
        message[RecipientName] = withLetterCodes(message[RecipientName]);
        if (box == Box::Received)
            message.removeAt(RecipientName);
    }
    return recordList(messages, {.after = u"*"});
}

QString markAsRead(School& school, const Request& request) {
    const int changed = school.database.run("UPDATE messages SET is_read = 1 WHERE id = ?",
                                            {request.number("codigo")});
    return changed == 1 ? yes : no;
}

/// `todos` means something only when `paraquem` is "T": then it lists the recipients.
QList<int> recipientsOf(const Request& request) {
    if (request.text("paraquem") != "T")
        return {request.number("paraquem")};
    static const QRegularExpression ids = wholeText(R"(\d{1,9}(?:\|\d{1,9})*+)");
    QList<int> recipients;
    for (const QString& id : request.match("todos", ids).captured().split('|'))
        if (!recipients.contains(id.toInt()))
            recipients << id.toInt();
    return recipients;
}

bool shareSchool(Database& database, int one, int other) {
    return database
        .value("SELECT 1 FROM users a JOIN users b USING (school) WHERE a.id = ? AND b.id = ?",
               {one, other})
        .isValid();
}

/// The sender's name comes from the school's records, whatever `dequemnome` says.
QString sendMessage(School& school, const Request& request) {
    const QDateTime sent(request.date("data", "M/d/yyyy"), QTime::currentTime());
    const int sender = request.number("dequem");
    const QString text = request.filledText("mensagem");
    const QList<int> recipients = recipientsOf(request);
    for (const int recipient : recipients)
        if (!shareSchool(school.database, sender, recipient))
            return no;
    for (const int recipient : recipients)
        addMessage(school.database, {sent, sender, recipient, text});
    return yes;
}

} // namespace

Commands messageCommands() {
    return {{"pega_mensagens_recebidas", listMessages<Box::Received>},
            {"pega_mensagens_enviadas", listMessages<Box::Sent>},
            {"mensagem_lida", markAsRead},
            {"grava_mensagem", sendMessage}};
}

} // namespace varnel::school
