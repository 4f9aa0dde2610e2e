#pragma once

// What nearly every screen uses. It is precompiled, so including it costs nothing.

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types.h"
#include "platform/statics.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"
#include "platform/time/tween.h"
#include "platform/ui/widgets.h"
