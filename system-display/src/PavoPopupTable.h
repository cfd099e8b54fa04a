#pragma once
// Which class shows each popup id in Pavo: the system display's column of
// the popup table. The menus, the font popup and a few messages open only
// here; the popups of the measurement screens open nothing. Ids whose popup
// is not built yet show the stand-in the wiring (Pavo.cpp) chooses. Apart
// from Pavo.cpp so that tests can open the program's popups without its
// board support.

#include "Application/ApplicationPopupClasses.h"

ApplicationPopupClassTable PavoPopupClasses(const KitClass* pStandIn);
