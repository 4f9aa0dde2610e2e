#pragma once

#include "media/core/plan.h"
#include "media/core/sound.h"

namespace varnel::media {

/// Plays a score, written as content/sounds/README.md describes.
Sound synthesize(const QString& score);

/// The sound of content/sounds/`name`.score, as Sons/`name`.wav; a name is like "Musica/menu".
Media addScore(Plan& plan, const QString& name);

} // namespace varnel::media
