/*
 * Defines both focus and popup descriptors; constinit rejects run-time initialisation.
 */
#include "Payloads/ScreenFocus.h"

namespace Qor_Engine
{
constinit const CPopup Popup;
constinit const CScreenFocusSelectPopup ScreenFocusSelectPopup;
}  // namespace Qor_Engine
