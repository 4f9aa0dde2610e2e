// Effects and music: every score in a folder of content/sounds/.

#include "media/core/score.h"
#include "media/core/source.h"

namespace varnel::media {
namespace {

void addSounds(Plan& plan) {
    const QDir sounds(plan.projectFile("content/sounds"));
    for (const QString& folder : sounds.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : plan.contentFiles("sounds/" + folder, "*.score"))
            addScore(plan, folder + '/' + QFileInfo(file).completeBaseName());
}

const Source source(addSounds);

} // namespace
} // namespace varnel::media
