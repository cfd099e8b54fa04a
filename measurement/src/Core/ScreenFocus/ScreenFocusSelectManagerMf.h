#pragma once
// The measurement program's stack of screens and popups: the bottom layer is
// the current measurement function's screen. Every change is published to
// the displays as SCREEN_FOCUS_SELECT.
//
// Core thread only.

#include "ScreenFocus/ScreenFocusSelectManager.h"

namespace Qor_Engine
{
class CScreenFocusSelectManagerMf : public CScreenFocusSelectManager
{
public:
    explicit CScreenFocusSelectManagerMf(CCoreUiLink* pLink = nullptr) : CScreenFocusSelectManager(pLink) {}

    CScreens::Enum getBottomLayerScreen() override;
    uint32_t getCurrentInputControlState() override;
    void onOldScreenLeave(CScreens::Enum eScreen) override;
    void onNewScreenEnter(CScreens::Enum eScreen) override;
    void onPopupOpen(SLayer& layer) override;
    void onPopupClose(SLayer& layer) override;

    void checkScreen(SData& data);
    void setAndTrigger(SData& data);
    void distribute(SData& data);
    void handlePopup(CPopups::Enum ePopup, uint8_t u8Command);
};
extern CScreenFocusSelectManagerMf ScreenFocusSelectManagerMf;
}  // namespace Qor_Engine
