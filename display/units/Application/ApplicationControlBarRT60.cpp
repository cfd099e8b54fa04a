#include "Application/ApplicationControlBarRT60.h"

ApplicationControlBarRT60::ApplicationControlBarRT60()
{
    // The global-state conditions only ever hide or disable further, so
    // the button stays away whatever the words say.
    MarkerButton.OnSetVisible(false);
    MarkerButton.OnSetEnabled(false);
    TimerButton.OnSetEnabled(false);
    // Unbound, so that a timer mode arriving cannot bring it back.
    TimerModeIcon.OnSetParameter(nullptr);
    TimerModeIcon.OnSetVisible(false);
}
