// The program's popup queue: its open and close commands travel on top of the
// measurement screens' stack to every display.

#include "Core/Popups/PopupManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"

namespace Qor_Engine
{
CUiPopupMf UiPopup(&ScreenFocusSelectManagerMf);
CPopupManager PopupManager(UiPopup);
}  // namespace Qor_Engine
