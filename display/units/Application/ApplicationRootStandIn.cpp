/*
 * Shows a background and the current screen's title, and passes screen requests from the link to
 * the device. A request goes from onScreenFocusSelect to the device's OnSetScreen; the title is
 * read back from the device's CurrentScreen, so an ignored request does not alter it.
 */
#include "Application/ApplicationRootStandIn.h"

#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

#include <cstdio>

const KitFontResource& kStandInTitleFont = ResFontH2;

CoreRoot* ApplicationRootStandIn::Initialize(KitPoint size)
{
    CoreRoot::Initialize(size);
    Background = KitNew<ViewsRectangle>();
    Background->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(Background, 0);
    Title = KitNew<ViewsText>();
    Title->OnSetBounds(kStandInTitleArea);
    Title->OnSetFont(KitLoadFont(kStandInTitleFont));
    Title->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Title->OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Add(Title, 0);
    // Started last, when Background and Title exist: the handlers use both without a null check.
    initializeHandshake();
    return this;
}

KitObject* ApplicationRootStandIn::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        // The colour variants were looked up once at creation, so a change of styles needs a new
        // lookup. The event still goes on to the base class.
        Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Title->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    }
    return CoreRoot::HandleEvent(pEvent);
}

void ApplicationRootStandIn::onUpAndRunning(KitObject* pSender)
{
    // Applies a screen request that may already be there at start; without one the call does
    // nothing.
    onScreenFocusSelect(pSender);
}

void ApplicationRootStandIn::onScreenFocusSelect(KitObject* /*pSender*/)
{
    if (!ScreenFocusSelect)
        return;
    const uint8_t u8Screen = ScreenFocusSelect->Screen;
    // An id past the screens names nothing a screen could show: the device
    // keeps what it has.
    if (u8Screen >= EnumsE_SCREENS::SCREEN_ID_COUNT)
    {
        std::printf("Screen id %u is no screen: ignored\n", static_cast<unsigned>(u8Screen));
        return;
    }
    // Screen 0 from the measurement program names no screen; the system
    // service sends it to show none.
    if (u8Screen != 0 || kSystemDisplayBuild)
        EwGetAutoObject(DeviceDevice)->OnSetScreen(u8Screen);
}

void ApplicationRootStandIn::updateCurrentScreenContainer(KitObject* /*pSender*/)
{
    Title->OnSetString(EwGetAutoObject(DeviceScreenHelper)->ToString(EwGetAutoObject(DeviceDevice)->CurrentScreen));
}
