#pragma once
// STAND-IN for the reverberation-time level-difference handler
// (Rt60LevelDiffHandler), which has not landed yet. The screen-focus manager
// tells it when the reverberation settings screen is left; the stand-in only
// logs the call at DEBUG. Delete this file and its .cpp when the handler lands.

namespace Qor_Engine
{
class CLevelDiffHandler
{
public:
    // false: the dash and bar selection of the result chart is cleared.
    void updateDashAndBarSelection(bool bSelect);
};
extern CLevelDiffHandler Rt60LevelDiffHandler;
}  // namespace Qor_Engine
