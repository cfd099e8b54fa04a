#pragma once
// Which class shows each popup id in Frontis: the one table of the program.
// The ids whose popup is not built yet show the stand-in that the wiring
// (Frontis.cpp) chooses. Apart from Frontis.cpp so that tests can open the
// program's popups without its board support.

#include "Application/ApplicationPopupClasses.h"

ApplicationPopupClassTable FrontisPopupClasses(const KitClass* pStandIn);
