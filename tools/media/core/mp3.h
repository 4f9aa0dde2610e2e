#pragma once

#include "media/core/sound.h"

#include <QByteArray>

namespace varnel::media {

// A build converts thousands of short clips, so these use libraries: starting a program for each
// would take longer than the conversion.
QByteArray toMp3(const Sound& sound, int kilobitsPerSecond);
Sound fromMp3(const QByteArray& mp3);

} // namespace varnel::media
