#pragma once
// The kit's Core classes: timers, views, groups, the root, outlines,
// dialogs, key and touch handlers. Conventions: "kit/Kit.h".

#include "kit/core/CoreGroup.h"
#include "kit/core/CoreInput.h"
#include "kit/core/CoreTimer.h"
#include "kit/core/CoreView.h"
