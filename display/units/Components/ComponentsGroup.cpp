#include "Components/ComponentsGroup.h"

#include "Components/ComponentsView.h"
#include "Components/ComponentsWidgetConfig.h"
#include "Device/Device.h"
#include "Parameter/Parameter.h"
#include "Strings/Strings.h"

KitString (*ComponentsDisabledReason)(uint32_t u32Condition) = nullptr;

namespace
{
constexpr uint32_t kConditionDisables = 0x02;
constexpr uint32_t kConditionWhileBitIsZero = 0x01;
constexpr int32_t kStatusHides = 1;
constexpr int32_t kStatusDisables = 2;

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

uint32_t lowByte(uint32_t u32Condition)
{
    return u32Condition & 0xFF;
}
}  // namespace

ComponentsGroup::ComponentsGroup()
{
    GlobalStateRefs[0] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState0);
    GlobalStateRefs[1] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState1);
    GlobalStateRefs[2] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState2);
    GlobalStateRefs[3] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState3);
    GlobalStateRefs[4] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState4);
    GlobalStateRefs[5] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState5);
    GlobalStateRefs[6] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState6);
    GlobalStateRefs[7] = KitPropRef<uint32_t>(this, &ComponentsGroup::OnGetGlobalState7);
    Init();
}

void ComponentsGroup::Init()
{
    // Posted, so that it runs after the creator has set the conditions.
    EwPostSignal(KitSlot(this, &ComponentsGroup::initSlot), this);
    InvalidateViewState();
}

// Parameter binding.

void ComponentsGroup::bindParameter(KitRef<ParameterParameter>& bound, ParameterParameter* pParameter,
                                    void (ComponentsGroup::*handler)(KitObject*))
{
    if (pParameter == bound.get())
        return;
    const KitSlot slot(this, handler);
    if (bound)
        EwDetachObjObserver(slot, bound, 0);
    bound = pParameter;
    if (pParameter)
    {
        EwAttachObjObserver(slot, pParameter, 0);
        // The object asks its service program for the current value.
        EwPostSignal(KitSlot(pParameter, &ParameterParameter::delayedParamRequest), this);
    }
    // The widget shows the value, or that there is none, in the next pass.
    EwPostSignal(slot, this);
}

void ComponentsGroup::postOnUpdate()
{
    if (OnUpdate)
        EwPostSignal(OnUpdate, this);
}

void ComponentsGroup::OnSetParameter(ParameterParameter* pParameter)
{
    bindParameter(Parameter, pParameter, &ComponentsGroup::UpdateParameterData);
}
void ComponentsGroup::OnSetParameter1(ParameterParameter* pParameter)
{
    bindParameter(Parameter1, pParameter, &ComponentsGroup::UpdateParameterData1);
}
void ComponentsGroup::OnSetParameter2(ParameterParameter* pParameter)
{
    bindParameter(Parameter2, pParameter, &ComponentsGroup::UpdateParameterData2);
}
void ComponentsGroup::OnSetParameter3(ParameterParameter* pParameter)
{
    bindParameter(Parameter3, pParameter, &ComponentsGroup::UpdateParameterData3);
}
void ComponentsGroup::OnSetParameter4(ParameterParameter* pParameter)
{
    bindParameter(Parameter4, pParameter, &ComponentsGroup::UpdateParameterData4);
}
void ComponentsGroup::OnSetParameter5(ParameterParameter* pParameter)
{
    bindParameter(Parameter5, pParameter, &ComponentsGroup::UpdateParameterData5);
}
void ComponentsGroup::OnSetParameter6(ParameterParameter* pParameter)
{
    bindParameter(Parameter6, pParameter, &ComponentsGroup::UpdateParameterData6);
}
void ComponentsGroup::OnSetParameter7(ParameterParameter* pParameter)
{
    bindParameter(Parameter7, pParameter, &ComponentsGroup::UpdateParameterData7);
}
void ComponentsGroup::OnSetParameter10(ParameterParameter* pParameter)
{
    bindParameter(Parameter10, pParameter, &ComponentsGroup::UpdateParameterData10);
}

void ComponentsGroup::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData2(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData3(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData4(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData5(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData6(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData7(KitObject* /*pSender*/)
{
    postOnUpdate();
}
void ComponentsGroup::UpdateParameterData10(KitObject* /*pSender*/)
{
    postOnUpdate();
}

void ComponentsGroup::ConsumeValue(ParameterParameter* pParameter)
{
    if (!pParameter)
        return;
    constexpr int32_t kConsumed = 99;
    // Locks someone else holds (an editor that keeps its changes back) stay.
    const bool bWasSendingLocked = pParameter->SendingLocked;
    const bool bWasUpdateLocked = pParameter->LocalUpdateLocked;
    pParameter->lockSending();
    pParameter->lockLocalUpdate();
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(pParameter))
        pEnum->OnSetID(kConsumed);
    else if (auto* pUint32 = EwCastObject<ParameterTypeUint32>(pParameter))
        pUint32->OnSetValue(kConsumed);
    else if (auto* pInt32 = EwCastObject<ParameterTypeInt32>(pParameter))
        pInt32->OnSetValue(kConsumed);
    else if (auto* pParams = EwCastObject<ParameterTypeParams>(pParameter))
        pParams->OnSetValue(kConsumed);
    else if (auto* pFloat = EwCastObject<ParameterTypeFloat>(pParameter))
        pFloat->OnSetValue(static_cast<float>(kConsumed));
    else if (auto* pUnitSet = EwCastObject<ParameterTypeUnitSet>(pParameter))
        pUnitSet->OnSetID(kConsumed);
    if (!bWasUpdateLocked)
        pParameter->unlockLocalUpdate();
    if (!bWasSendingLocked)
        pParameter->unlockSending();
}

// Style.

void ComponentsGroup::OnSetAppearance(ComponentsWidgetConfig* pAppearance)
{
    if (pAppearance == Appearance.get())
        return;
    const KitSlot slot(this, &ComponentsGroup::onConfigChanged);
    if (Appearance)
        EwDetachObjObserver(slot, Appearance, 0);
    Appearance = pAppearance;
    if (pAppearance)
    {
        EwAttachObjObserver(slot, pAppearance, 0);
        // Loads the values for the kit's current styles.
        pAppearance->OnStyleChanged(this);
    }
    EwPostSignal(slot, this);
}

void ComponentsGroup::onConfigChanged(KitObject* /*pSender*/)
{
    // A class that lays out in its bounds setter does so with the new values.
    if (Appearance)
        OnSetBounds(Bounds);
    InvalidateViewState();
}

KitObject* ComponentsGroup::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        if (Appearance)
            Appearance->OnStyleChanged(this);
        InvalidateViewState();
    }
    return CoreGroup::HandleEvent(pEvent);
}

// Identifiers.

void ComponentsGroup::Add(CoreView* pView, int32_t iOrder)
{
    CoreGroup::Add(pView, iOrder);
    GenerateID();
}

void ComponentsGroup::AddBehind(CoreView* pView, CoreView* pSibling)
{
    CoreGroup::AddBehind(pView, pSibling);
    GenerateID();
}

ComponentsView* ComponentsGroup::GetParentView()
{
    for (CoreGroup* p = Owner(); p; p = p->Owner())
        if (auto* pView = EwCastObject<ComponentsView>(p))
            return pView;
    return nullptr;
}

void ComponentsGroup::GenerateID()
{
    if (ComponentsView* pView = GetParentView())
        generateID(this, pView);
}

void ComponentsGroup::generateID(ComponentsGroup* pGroup, ComponentsView* pView)
{
    if (!pGroup || !pView)
        return;
    if (pGroup->ID == 0)
        pGroup->ID = pView->GetNextID();
    // A child that has an identifier was numbered with what it holds.
    for (CoreView* p = pGroup->FirstView(); p; p = p->Next())
        if (auto* pChild = EwCastObject<ComponentsGroup>(p); pChild && pChild->ID == 0)
        {
            pChild->ID = pView->GetNextID();
            generateID(pChild, pView);
        }
}

ComponentsGroup* ComponentsGroup::GetComponentByID(int32_t iId)
{
    return ID == iId ? this : getComponentByID(this, iId);
}

ComponentsGroup* ComponentsGroup::getComponentByID(ComponentsGroup* pGroup, int32_t iId)
{
    if (!pGroup)
        return nullptr;
    for (CoreView* p = pGroup->FirstView(); p; p = p->Next())
    {
        auto* pChild = EwCastObject<ComponentsGroup>(p);
        if (!pChild)
            continue;
        if (pChild->ID == iId)
            return pChild;
        if (ComponentsGroup* pFound = getComponentByID(pChild, iId))
            return pFound;
    }
    return nullptr;
}

// Touch.

bool ComponentsGroup::CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                                    CoreCursorHit& hit)
{
    DisabledTouchPosition = KitPoint{-1, 0};
    if (!HasState(KitViewStateVisible) || KitIsRectEmpty(KitIntersectRect(area, Bounds)))
        return false;
    const KitRect local = KitMoveRect(area, KitPoint{-Bounds.Point1.X, -Bounds.Point1.Y});
    // Disabled children are searched too: their touch handlers show why
    // they are disabled.
    if (!CursorHitTestChildren(local, iFinger, iStrikeCount, pDedicated, u32RetargetReason, KitViewStateVisible, hit))
        return false;
    if (!HasState(KitViewStateEnabled) && hit.View)
    {
        // The touch in this group plus this group's corner on the display:
        // the finger's position, wherever the hit handler lies in the group.
        KitPoint corner{0, 0};
        for (CoreGroup* p = this; p && !EwCastObject<CoreRoot>(p); p = p->Owner())
        {
            corner.X += p->Bounds.Point1.X;
            corner.Y += p->Bounds.Point1.Y;
        }
        DisabledTouchPosition = KitPoint{(local.Point1.X + local.Point2.X) / 2 + corner.X, (local.Point1.Y + local.Point2.Y) / 2 + corner.Y};
    }
    return true;
}

bool ComponentsGroup::IsEnabledOnPath() const
{
    if (!HasState(KitViewStateEnabled))
        return false;
    // The root, the one group without an owner, says nothing about input.
    for (const CoreGroup* p = Owner(); p && p->Owner(); p = p->Owner())
        if (!p->HasState(KitViewStateEnabled))
            return false;
    return true;
}

// Global state.

void ComponentsGroup::OnSetEnabled(bool bEnabled)
{
    if (bEnabled == Enabled)
        return;
    Enabled = bEnabled;
    updateEnable(this);
}

void ComponentsGroup::OnSetVisible(bool bVisible)
{
    if (bVisible == Visible)
        return;
    Visible = bVisible;
    updateVisibility(this);
}

void ComponentsGroup::updateEnable(KitObject* /*pSender*/)
{
    const bool bOn = Enabled && !disabledByGlobalState;
    ChangeViewState(bOn ? KitViewStateEnabled : 0, bOn ? 0 : KitViewStateEnabled);
}

void ComponentsGroup::updateVisibility(KitObject* /*pSender*/)
{
    const bool bOn = Visible && !hiddenByGlobalState;
    ChangeViewState(bOn ? KitViewStateVisible : 0, bOn ? 0 : KitViewStateVisible);
}

bool ComponentsGroup::CheckForAvlblGlobState()
{
    for (const KitPropRef<uint32_t>& condition : GlobalStateRefs)
        if (lowByte(condition.Get()) != 0)
            return true;
    return false;
}

int32_t ComponentsGroup::getGlobalStateStatus(int32_t iIndex)
{
    const uint32_t u32Condition = lowByte(GlobalStateRefs[KIT_CHECKED_INDEX(iIndex, GLOBAL_STATE_COUNT)].Get());
    if (u32Condition == 0)
        return 0;
    const uint32_t u32Bit = u32Condition >> 2;
    DeviceDeviceClass* pDevice = device();
    const uint32_t u32Word = u32Bit < 32 ? pDevice->OnGetGlobalStateA() : pDevice->OnGetGlobalStateB();
    const uint32_t u32State = (u32Word >> (u32Bit & 31)) & 1;
    if (u32State == (u32Condition & kConditionWhileBitIsZero))
        return 0;
    return (u32Condition & kConditionDisables) ? kStatusDisables : kStatusHides;
}

void ComponentsGroup::onGlobalStateEvent(KitObject* /*pSender*/)
{
    int32_t iResult = 0;
    constexpr int32_t kBoth = kStatusHides | kStatusDisables;
    // The conditions behind the first empty one are not looked at.
    for (int32_t i = 0; i < GLOBAL_STATE_COUNT && iResult != kBoth; ++i)
    {
        if (lowByte(GlobalStateRefs[i].Get()) == 0)
            break;
        iResult |= getGlobalStateStatus(i);
    }
    const bool bDisable = (iResult & kStatusDisables) != 0;
    const bool bHide = (iResult & kStatusHides) != 0;
    if (bDisable != disabledByGlobalState)
    {
        disabledByGlobalState = bDisable;
        updateEnable(this);
    }
    if (bHide != hiddenByGlobalState)
    {
        hiddenByGlobalState = bHide;
        updateVisibility(this);
    }
}

void ComponentsGroup::updateGlobalStateObservers(bool bObserve)
{
    DeviceDeviceClass* pDevice = device();
    const KitSlot slot(this, &ComponentsGroup::onGlobalStateEvent);
    const KitPropRef<uint32_t> wordA(pDevice, &DeviceDeviceClass::OnGetGlobalStateA);
    const KitPropRef<uint32_t> wordB(pDevice, &DeviceDeviceClass::OnGetGlobalStateB);
    if (bObserve)
    {
        EwAttachRefObserver(slot, wordA);
        EwAttachRefObserver(slot, wordB);
        EwPostSignal(slot, this);
    }
    else
    {
        EwDetachRefObserver(slot, wordA);
        EwDetachRefObserver(slot, wordB);
    }
}

void ComponentsGroup::initSlot(KitObject* /*pSender*/)
{
    if (GlobalStateActive || CheckForAvlblGlobState())
    {
        GlobalStateActive = true;
        updateGlobalStateObservers(true);
    }
}

void ComponentsGroup::OnSetGlobalStateActive(bool bActive)
{
    if (bActive == GlobalStateActive)
        return;
    GlobalStateActive = bActive;
    // Switched off, the widget keeps the state it has.
    updateGlobalStateObservers(bActive);
}

KitString ComponentsGroup::getDisabledReason()
{
    if (HasState(KitViewStateEnabled))
        return StringsEMPTY.Get();
    // All eight: a condition behind an empty one still names its reason.
    for (int32_t i = 0; i < GLOBAL_STATE_COUNT; ++i)
        if (getGlobalStateStatus(i) == kStatusDisables)
            return ComponentsDisabledReason ? ComponentsDisabledReason(lowByte(GlobalStateRefs[i].Get())) : KitString();
    // Disabled by its container, as an outline does: the container's reason.
    if (auto* pOwner = EwCastObject<ComponentsGroup>(Owner()))
        return pOwner->getDisabledReason();
    return StringsEMPTY.Get();
}
