/*
 * Keeps takes that the data folder refused, and the names of those that reached the school, for as
 * long as the app runs. A take enters memory only when its write fails, and leaves it when a later
 * write succeeds, the school confirms it or a newer take replaces it. Uploads end late, so their
 * results are matched by content as well as name.
 */
#include "lab/controller/takes.h"

#include "platform/audio/wav.h"
#include "platform/statics.h"
#include "platform/storage/files.h"

#include <QHash>
#include <QSet>

namespace varnel::lab::takes {
namespace {

struct InMemory {
    Recording take;
    bool isLost = false; ///< The school did not take it either.
};

/// By recording name.
QHash<QString, InMemory> inMemory;
QSet<QString> sent;

const ResetOnExit reset{[] {
    inMemory.clear();
    sent.clear();
}};

// An upload may end after a newer take got the same name. Comparing the bytes keeps that result
// from dropping or marking the newer one.
bool isHeld(const Recording& take) {
    const auto held = inMemory.constFind(take.name);
    return held != inMemory.cend() && held->take.file == take.file;
}

} // namespace

void store(const Recording& take) {
    // An older take left here would be written over the newer file by the next writeOut.
    inMemory.remove(take.name);
    if (!files::write(wavFileName(take.name), take.file))
        inMemory.insert(take.name, {take});
}

void confirmAtSchool(const Recording& take) {
    if (isHeld(take))
        inMemory.remove(take.name);
    sent.insert(take.name);
}

void uploadFailed(const Recording& take) {
    if (isHeld(take))
        inMemory[take.name].isLost = true;
}

void writeOut() {
    inMemory.removeIf([](QHash<QString, InMemory>::iterator held) {
        // A successful write removes the entry; a refused one stays for the next try.
        return files::write(wavFileName(held.key()), held->take.file);
    });
}

bool isInMemory() {
    return !inMemory.isEmpty();
}

QList<Recording> held() {
    QList<Recording> takes;
    for (const InMemory& held : std::as_const(inMemory))
        takes << held.take;
    return takes;
}

QList<Recording> lost() {
    QList<Recording> takes;
    for (const InMemory& held : std::as_const(inMemory))
        if (held.isLost)
            takes << held.take;
    return takes;
}

bool wasSent(const QString& name) {
    return sent.contains(name);
}

} // namespace varnel::lab::takes
