// The program's file-switch manager, in a unit of its own: a program that
// defines its own manager does not get this one.

#include "FileSwitch/FileSwitchManager.h"

namespace Qor_Engine
{
CFileSwitchManager FileSwitchManager("/media/SdCard1");
}  // namespace Qor_Engine
