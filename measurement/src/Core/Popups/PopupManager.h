#pragma once
// The measurement program's popup queue (the framework's CPopupManager),
// shown on top of the measurement screens' stack.

#include "ScreenFocus/PopupManager.h"

namespace Qor_Engine
{
class CScreenFocusSelectManagerMf;

// The open and close of the program's message window go to every display on
// top of the screen-focus manager's current layer.
class CUiPopupMf : public CUiPopup
{
public:
    // The program's message window in the screen-focus record.
    static constexpr uint16_t POPUP_ID_MF = POPUP_ID_GENERIC;

    // Without a manager (a test that overrides the sends) nothing reaches
    // the displays.
    explicit CUiPopupMf(CScreenFocusSelectManagerMf* pManager = nullptr) : m_pManager(pManager) {}

protected:
    void sendScreenFocusSelect(CUiPopupCommand::Enum eCommand) override;
    // Resets the focus of the screen-focus manager's client after a close.
    void resetFocus() override;

private:
    CScreenFocusSelectManagerMf* m_pManager;
};

extern CUiPopupMf UiPopup;
extern CPopupManager PopupManager;
}  // namespace Qor_Engine
