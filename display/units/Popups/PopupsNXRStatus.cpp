#include "Popups/PopupsNXRStatus.h"

#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Structs/Structs.h"

#include <algorithm>

namespace
{
const char* kindOf(int32_t iStatus)
{
    switch (iStatus)
    {
    case 4:   // ERR_SETUP
    case 5:   // ERR_CALC
    case 7:   // ERROR
        return "Error";
    case 6:   // WARNING
        return "Warning";
    default:
        return "Info";
    }
}
}  // namespace

PopupsNXRStatus::PopupsNXRStatus()
{
    Background.OnSetBounds(EwNewRect(20, 242, 460, 631));
    Text.OnSetBounds(EwNewRect(40, 93, 440, 723));
    Text.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignTop);
    Text.OnUpdate = KitSlot(this, &PopupsNXRStatus::changeHeigthBaseOnMessage);
    Icon.ChangeViewState(0, KitViewStateVisible);
}

void PopupsNXRStatus::UpdateLayout(KitPoint size)
{
    PopupsMessagePopup::UpdateLayout(size);
    const KitRect b = Background.Bounds;
    Background.OnSetBounds(EwNewRect(20, b.Point1.Y, size.X - 20, b.Point2.Y));
    const KitRect t = Text.Bounds;
    // The message area of the panel: below its title.
    Text.OnSetBounds(EwNewRect(t.Point1.X, b.Point1.Y + 93, t.Point2.X, b.Point1.Y + 93 + (t.Point2.Y - t.Point1.Y)));
}

void PopupsNXRStatus::UpdateParameterData(KitObject* pSender)
{
    PopupsMessagePopup::UpdateParameterData(pSender);
    // The binding delivers the held text too, empty before the server said
    // anything: that must not wipe out the kind of message.
    auto* pMessage = EwCastObject<StructsS_LONG_STRING>(Parameter.get());
    if (pMessage && !pMessage->String.IsEmpty())
        Text.OnSetString(pMessage->String);
}

void PopupsNXRStatus::onUpdatePopup(KitObject* pSender)
{
    PopupsMessagePopup::onUpdatePopup(pSender);
    KitString text = Caption;
    auto* pStatus = EwCastObject<EnumsE_DOTNETSVR_NXR_CALC_STATUS>(Parameter1.get());
    if (pStatus && pStatus->HoldsMember())
        text = KitString(kindOf(pStatus->ID));
    Text.OnSetString(text);
}

void PopupsNXRStatus::changeHeigthBaseOnMessage(KitObject* /*pSender*/)
{
    const KitRect content = Text.GetContentArea();
    // No taller than the message area: the panel stays on the screen.
    const int32_t iHeight = std::min(content.Point2.Y - content.Point1.Y, MAX_TEXT_HEIGHT);
    const KitRect t = Text.Bounds;
    Text.OnSetBounds(EwNewRect(t.Point1.X, t.Point1.Y, t.Point2.X, t.Point1.Y + iHeight));
    ChangeHeightTo(iHeight + FRAME_HEIGHT);
}
