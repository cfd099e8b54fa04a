#pragma once
// The private root and IPC prefix that every test process of the measurement
// program runs under from its start (TestProcessRoot.cpp).

#include "RuntimeEnv.h"

namespace zeltest
{
const char* processRoot();
const char* processIpcPrefix();
// Sets both again, after a test's own root (CTempRoot) has removed them.
void restoreProcessRoot();
}  // namespace zeltest
