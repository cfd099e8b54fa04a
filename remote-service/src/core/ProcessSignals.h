#pragma once
// Kolt's signal handling is the framework's, shared with the system service.
#include "process/ProcessSignals.h"
