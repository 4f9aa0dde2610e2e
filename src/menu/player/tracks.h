#pragma once

#include "platform/time/routine.h"

#include <QString>

/// A book's audio tracks, at the school and on the device.
namespace varnel::tracks {

/// Below the app's data folder, and below the school's folder of sounds.
QString bookFolder(int book);

bool areOnDevice(int book);
/// A track on the device that does not decode, damaged after the book was marked or by an older
/// version that kept any file, means the book is not all there: the next opening fetches again
/// what is missing or damaged.
void forgetDownload(int book);

enum class Outcome { Complete, NoList, NoFile, NoRoom };

/// Fetches the tracks that the device lacks or holds damaged, one request at a time, and marks the
/// book once it has every one that the lists name. A list that names nothing fails as `NoList`
/// does, and a file that is no sound as `NoFile`. `onProgress` is told a share from 0 to 1 after
/// each folder.
Task<Outcome> download(int book, std::function<void(double)> onProgress);

/// Minutes and whole seconds, as "01:05".
QString timeText(double seconds);

/// The position after or before `position` in a list that wraps; -1 stands for no position.
int neighbour(int position, int count, bool forward);

} // namespace varnel::tracks
