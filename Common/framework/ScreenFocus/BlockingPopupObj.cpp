// The program's blocking popup, in a unit of its own: a program that never
// names it does not get it.

#include "ScreenFocus/BlockingPopup.h"

namespace Qor_Engine
{
CBlockingPopup BlockingPopup;
}  // namespace Qor_Engine
