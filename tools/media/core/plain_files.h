#pragma once

#include "media/core/plan.h"

namespace varnel::media {

Media addTextFile(Plan& plan, const QString& path, const QString& text);

/// The same bytes under another path.
Media addCopy(Plan& plan, const QString& path, const Media& original);

} // namespace varnel::media
