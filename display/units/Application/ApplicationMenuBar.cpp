/*
 * Keeps a title and a lock mark in step with the loaded configuration's name. A changed name, a
 * screen being opened and a language change all end in updateTitle. That first lets CheckForTitle
 * settle the text and then lets UpdateLock place the mark, an order that matters because the
 * mark's position is measured from the title's content.
 */
#include "Application/ApplicationMenuBar.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsScreen.h"


namespace
{
constexpr int32_t kButtonWidth = 60;
constexpr int32_t kLockedFrame = 1;

// Constructor and destructor both build the reference here, so that detaching names the same
// object and property as attaching did.
KitPropRef<bool> openingNewScreen()
{
    return KitPropRef<bool>(EwGetAutoObject(UtilsScreenManager), &UtilsScreenManagerClass::OnGetonOpeningNewScreen);
}
}  // namespace

ApplicationMenuBar::ApplicationMenuBar()
{
    IDCounter = ID_BASE;
    OnSetBounds(EwNewRect(0, 0, 480, 70));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 80));
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    Add(&Background, 0);
    MenuButton.OnSetBounds(EwNewRect(0, 0, kButtonWidth, 50));
    MenuButton.OnSetAppearance(EwGetAutoObject(ConfigsHeaderButtonConfig));
    MenuButton.OnSetIcon(KitLoadBitmap(ResIcon_MainMenu));
    MenuButton.OnActivate = KitSlot(this, &ApplicationMenuBar::onOpenMenu);
    Add(&MenuButton, 0);
    Title.OnSetBounds(EwNewRect(kButtonWidth, 0, 480, 50));
    Title.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitle));
    Title.ValueText.OnSetFormatString(Title.ReplaceString);
    // One line in a bar of one line: a configuration name too long for it
    // ends in an ellipsis instead of wrapping out of the bar.
    Title.ValueText.OnSetWrapText(false);
    Title.ValueText.OnSetEllipsis(true);
    // The callback is set before the parameter is bound, so that a change reported during the
    // binding is not missed.
    Title.OnSetonChangeParameter(KitSlot(this, &ApplicationMenuBar::updateTitle));
    Title.OnSetParameter(EwGetAutoObject(ParametersCURRENT_CONFIG));
    Add(&Title, 0);
    LockIcon.OnSetBounds(EwNewRect(kButtonWidth, 0, kButtonWidth + LOCK_WIDTH, 50));
    LockIcon.OnSetBitmap(KitLoadBitmap(ResLockUnlock_Small));
    LockIcon.OnSetFrameNumber(kLockedFrame);
    LockIcon.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    // The first argument names the states to set and the second those to clear, so the lock starts
    // out hidden.
    LockIcon.ChangeViewState(0, KitViewStateVisible);
    Add(&LockIcon, 0);
    EwAttachRefObserver(KitSlot(this, &ApplicationMenuBar::updateTitle), openingNewScreen());
}

ApplicationMenuBar::~ApplicationMenuBar()
{
    // The observed manager is a shared object; left attached, it would go on signalling a bar that
    // no longer exists.
    EwDetachRefObserver(KitSlot(this, &ApplicationMenuBar::updateTitle), openingNewScreen());
}

void ApplicationMenuBar::UpdateLayout(KitPoint size)
{
    ComponentsView::UpdateLayout(size);
    // Moves just the lower edge: with the top at 0 and a height of 70, Point2.Y becomes 70. The
    // horizontal edges stay, so a new width does not reach these views.
    const auto fitHeight = [&](CoreRectView& view) {
        KitRect bounds = view.Bounds;
        bounds.Point2.Y = bounds.Point1.Y + size.Y;
        view.OnSetBounds(bounds);
    };
    fitHeight(Background);
    fitHeight(MenuButton);
    fitHeight(Title);
    fitHeight(LockIcon);
}

KitObject* ApplicationMenuBar::HandleEvent(CoreEvent* pEvent)
{
    // The colours were looked up once and stored in the views, so a style change has to look them
    // up again.
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
        LockIcon.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    }
    // Posted instead of called, so that the title is rebuilt after this event has been handled,
    // not in the middle of it.
    if (auto* pLanguage = EwCastObject<CoreLanguageEvent>(pEvent); pLanguage && pLanguage->OldLanguage != pLanguage->NewLanguage)
        EwPostSignal(KitSlot(this, &ApplicationMenuBar::updateTitle), this);
    return ComponentsView::HandleEvent(pEvent);
}

void ApplicationMenuBar::onOpenMenu(KitObject* /*pSender*/)
{
    EwGetAutoObject(ParametersOPEN_MAIN_MENU)->Publish();
}

void ApplicationMenuBar::updateTitle(KitObject* /*pSender*/)
{
    CheckForTitle();
    UpdateLock();
}

void ApplicationMenuBar::CheckForTitle()
{
    // An empty name writes the dashes and then leaves at the next test, since it is not a single
    // space either. Just the single space goes on to the screen's caption; a real name is left to
    // the title's own parameter binding.
    const KitString& name = EwGetAutoObject(ParametersCURRENT_CONFIG)->String;
    // Nothing received yet.
    if (name == KitString())
        Title.ValueText.OnSetFormatString(KitString("--"));
    if (name != KitString(" "))
        return;
    const int32_t iScreen = EwGetAutoObject(DeviceDevice)->CurrentScreen;
    Title.OnSetReplaceString(EwGetAutoObject(DeviceMeasFunctionHelper)->GetScreenCaption(iScreen));
}

void ApplicationMenuBar::UpdateLock()
{
    const KitString& name = EwGetAutoObject(ParametersCURRENT_CONFIG)->String;
    const bool bNamed = name != KitString(" ") && name != KitString();
    LockIcon.ChangeViewState(bNamed ? KitViewStateVisible : 0, bNamed ? 0 : KitViewStateVisible);
    if (!bNamed)
        return;
    // With the title starting at 60 and a content width of 120, the lock spans 180 to 205.
    const int32_t iLeft = Title.Bounds.Point1.X + Title.GetContentSizeX();
    LockIcon.OnSetBounds(EwNewRect(iLeft, LockIcon.Bounds.Point1.Y, iLeft + LOCK_WIDTH, LockIcon.Bounds.Point2.Y));
}
