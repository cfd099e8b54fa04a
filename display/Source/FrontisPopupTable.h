#pragma once
// Which class shows each popup id in Frontis: the one table of the program,
// stand-ins included. Apart from Frontis.cpp so that tests can open the
// program's popups without its board support.

#include "Application/ApplicationPopupClasses.h"

ApplicationPopupClassTable FrontisPopupClasses();
