/*
 * Plans spoken clips that flite renders, levelled to a common peak. The respellings are loaded
 * once, when the speaker is built, and applied while planning, so the recipe holds the words as
 * they will be spoken.
 */
#include "media/core/speech.h"

#include "media/core/files.h"
#include "media/core/sound.h"

namespace varnel::media {

namespace {

constexpr float speechPeak = 0.85f;

QString nameOf(Voice voice) {
    switch (voice) {
    case Voice::Partner: return "awb";
    case Voice::Woman: return "slt";
    case Voice::Narrator: break;
    }
    return "rms";
}

void speak(const QString& text, const QString& voice, const QString& file) {
    // Naming the intermediate file after the target keeps jobs on other threads from sharing it.
    const QString wav = file + ".wav";
    runTool("flite", {"-voice", voice, "-t", text, "-o", wav});
    Sound sound = readSound(wav);
    sound.normalize(speechPeak);
    writeSound(sound, file);
}

} // namespace

Speaker::Speaker(Plan& plan) : plan(plan) {
    for (const QStringList& row : plan.table("respellings.tsv")) {
        if (row.size() < 2)
            throw Error("content/respellings.tsv: no spoken form for " + row[0]);
        // The lookarounds treat an apostrophe as part of a word, so an entry "can" leaves "can't"
        // alone.
        const QString wholeWords =
            "(?<![\\w'])" + QRegularExpression::escape(row[0]) + "(?![\\w'])";
        respellings.push_back(
            {QRegularExpression(wholeWords, QRegularExpression::CaseInsensitiveOption), row[1]});
    }
}

QString Speaker::respelled(QString text) const {
    // Replacements run in table order, so a later row also sees the results of earlier ones.
    for (const auto& [written, spoken] : respellings)
        text.replace(written, spoken);
    return text;
}

Media Speaker::clip(const QString& path, const QString& text, Voice voice) const {
    if (text.trimmed().isEmpty())
        throw Error("nothing to say in " + path);
    const QString spoken = respelled(text);
    // The function keeps copies of the text and voice, so it does not depend on the speaker still
    // existing.
    return plan.add({path, {"speech 1", nameOf(voice), spoken}, [=](const QString& file) {
                         speak(spoken, nameOf(voice), file);
                     }});
}

Media Speaker::line(const QString& text, Voice voice) const {
    // The same line in the same voice gets the same path, so repeating it adds nothing new.
    return clip("parts/" + fingerprint((nameOf(voice) + text).toUtf8()) + ".mp3", text, voice);
}

} // namespace varnel::media
