/*
 * Declares the marker components as scene types; LoadFromAltLoc, no component, is left out.
 */
#include "samples/markers.h"

namespace varnel {

SCENE_TYPE(ReferencedFrom)
SCENE_TYPE(EditInIsolation)
SCENE_TYPE(adicionaClasses)

} // namespace varnel
