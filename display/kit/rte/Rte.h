#pragma once
// The kit's runtime: objects and classes, memory and reclamation, object and
// property references, auto-objects, slots and signals, observers, strings
// and language, console, fatal errors and ticks. Conventions: "kit/Kit.h".

#include "kit/rte/RteObject.h"
#include "kit/rte/RteSignal.h"
#include "kit/rte/RteString.h"
#include "kit/rte/RteSystem.h"
#include "kit/rte/RteTypes.h"
