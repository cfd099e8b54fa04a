#pragma once
// The calculation server's message (popup 114), opened from the warning
// button of the sound-insulation bar: what kind of message it is until the
// server's text arrives, then that text. The popup grows with the text.
//
// GUI thread only.

#include "Popups/PopupsMessagePopup.h"

class PopupsNXRStatus : public PopupsMessagePopup
{
    KIT_CLASS(PopupsNXRStatus, PopupsMessagePopup, "Popups::NXRStatus")
public:
    // Beyond the message: title, margins and the OK button.
    static constexpr int32_t FRAME_HEIGHT = 170;
    static constexpr int32_t MAX_TEXT_HEIGHT = 630;

    PopupsNXRStatus();

    void UpdateLayout(KitPoint size) override;
    // The server's text.
    void UpdateParameterData(KitObject* pSender) override;
    void onUpdatePopup(KitObject* pSender) override;
    void changeHeigthBaseOnMessage(KitObject* pSender);
};
