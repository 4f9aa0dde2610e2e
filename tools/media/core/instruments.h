#pragma once

#include "media/core/sound.h"

namespace varnel::media {

struct Instrument;

/// The instrument that scores know by this name, or null.
const Instrument* findInstrument(const QString& name);

/// One note with its release. The pitch glides evenly from one frequency to the other.
Sound playNote(const Instrument& instrument, double fromHertz, double toHertz, double seconds);

} // namespace varnel::media
