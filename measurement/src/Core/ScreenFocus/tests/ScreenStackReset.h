#pragma once
// The program's popup queue and measurement screen stack are globals that
// outlive a test: back to the state of the core's start.

#include "Core/Popups/PopupManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"

namespace zeltest
{
inline void resetPopupsAndScreens()
{
    using namespace Qor_Engine;
    PopupManager.cleanAllPopups();
    ScreenFocusSelectManagerMf.goBack(CScreenHandling::SCREEN_ALL_BACK);  // also stops the blinking count
    ScreenFocusSelectManagerMf.initScreen();                               // as at the core's start
    ScreenFocusSelectManagerMf.clearLedRequest();
}
}  // namespace zeltest
