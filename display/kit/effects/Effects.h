#pragma once
// Animation effects and dialog transitions of the kit. Conventions: "kit/Kit.h".

#include "kit/core/CoreGroup.h"
#include "kit/core/CoreTimer.h"

// Timing curves: how the progress p (0..1) of a cycle becomes the animated
// share. Only these are given meaning; every other value runs linear.
//   0  linear: p
//   6  fast start, soft end: 1 - (1 - p)^2
//   9  power in and out with Exponent e: (2p)^e / 2 below p = 0.5, then
//      1 - (2 - 2p)^e / 2
//   23 soft start and end: 3p^2 - 2p^3
// All are monotonic, start at 0 and end at 1.
inline constexpr int32_t KitTimingLinear = 0;
inline constexpr int32_t KitTimingFastInEaseOut = 6;
inline constexpr int32_t KitTimingPowerInOut = 9;
inline constexpr int32_t KitTimingEaseInEaseOut = 23;
float KitApplyTiming(int32_t iTiming, float fExponent, float p);

// Drives a value over cycles of CycleDuration ms (at least 15): after
// InitialDelay, NoOfCycles times (0: endless) with InterCycleDelay between
// them; a symmetric cycle runs forth and back, a reversed one from the end
// value to the start value. Every step signals OnAnimate; after the last
// cycle the effect switches itself off and signals OnFinished.
class EffectsEffect : public KitObject
{
    KIT_CLASS(EffectsEffect, KitObject, "Effects::Effect")
public:
    EffectsEffect();
    ~EffectsEffect() override;

    void OnSetEnabled(bool bEnabled);
    void OnSetCycleDuration(int32_t iMs);
    void OnSetInitialDelay(int32_t iMs);
    void OnSetInterCycleDelay(int32_t iMs);
    void OnSetNoOfCycles(int32_t iCycles);
    // Starts over from the first cycle.
    void StartEffect();
    void StopEffect() { OnSetEnabled(false); }

    bool Enabled = false;
    int32_t CycleDuration = 1000;
    int32_t InitialDelay = 0;
    int32_t InterCycleDelay = 0;
    int32_t NoOfCycles = 0;
    bool Symmetric = false;
    bool Reversed = false;
    int32_t Timing = KitTimingLinear;
    float Exponent = 3.0f;
    KitSlot OnAnimate;
    KitSlot OnFinished;

protected:
    // Sets the value for the animated share (0: start value, 1: end value).
    virtual void Animate(float fShare) = 0;

private:
    void OnTick(KitObject* pSender);
    void Step(uint32_t u32Now);
    CoreTimer m_Timer;
    uint32_t m_u32Start = 0;
};

class EffectsInt32Effect : public EffectsEffect
{
    KIT_CLASS(EffectsInt32Effect, EffectsEffect, "Effects::Int32Effect")
public:
    int32_t Value1 = 0;
    int32_t Value2 = 255;
    int32_t Value = 0;
    KitPropRef<int32_t> Outlet;

protected:
    void Animate(float fShare) override;
};

class EffectsColorEffect : public EffectsEffect
{
    KIT_CLASS(EffectsColorEffect, EffectsEffect, "Effects::ColorEffect")
public:
    KitColor Value1 = KitColor::FromWord(0xFF000000);
    KitColor Value2 = KitColor::FromWord(0xFFFFFFFF);
    KitColor Value;
    KitPropRef<KitColor> Outlet;

protected:
    void Animate(float fShare) override;
};

// Value1 in the first half of a cycle's share, Value2 in the second.
class EffectsBoolEffect : public EffectsEffect
{
    KIT_CLASS(EffectsBoolEffect, EffectsEffect, "Effects::BoolEffect")
public:
    bool Value1 = false;
    bool Value2 = true;
    bool Value = false;
    KitPropRef<bool> Outlet;

protected:
    void Animate(float fShare) override;
};

class EffectsRectEffect : public EffectsEffect
{
    KIT_CLASS(EffectsRectEffect, EffectsEffect, "Effects::RectEffect")
public:
    KitRect Value1;
    KitRect Value2;
    KitRect Value;
    KitPropRef<KitRect> Outlet;

protected:
    void Animate(float fShare) override;
};

// Slide directions.
inline constexpr int32_t KitDirectionNone = 0;
inline constexpr int32_t KitDirectionLeft = 2;
inline constexpr int32_t KitDirectionUp = 4;
inline constexpr int32_t KitDirectionDown = 5;
inline constexpr int32_t KitDirectionRight = 7;

// How a dialog appears and goes: Duration ms (0: at once), Timing, and where
// the dialog comes to rest in its owner (Alignment, the text alignment bits:
// 0x01 left, 0x02 centre, 0x04 right, 0x08 top, 0x10 centre, 0x20 bottom).
class EffectsTransition : public KitObject
{
    KIT_CLASS(EffectsTransition, KitObject, "Effects::Transition")
public:
    int32_t Duration = 500;
    int32_t Timing = KitTimingEaseInEaseOut;
    float Exponent = 3.0f;
    int32_t Alignment = 0x12;

    // Where the dialog rests inside an owner of ownerSize.
    KitRect RestingBounds(CoreGroup* pDialog, KitPoint ownerSize) const;
    // Shows the dialog at fShown (0 hidden .. 1 at rest); bPresent tells
    // whether it comes or goes.
    virtual void Apply(CoreGroup* pDialog, KitRect rest, KitPoint ownerSize, float fShown, bool bPresent);
};

// Moves the dialog in Direction: presenting, it arrives moving that way;
// dismissing, it leaves moving that way.
class EffectsSlideTransition : public EffectsTransition
{
    KIT_CLASS(EffectsSlideTransition, EffectsTransition, "Effects::SlideTransition")
public:
    int32_t Direction = KitDirectionNone;
    void Apply(CoreGroup* pDialog, KitRect rest, KitPoint ownerSize, float fShown, bool bPresent) override;
};

// Grows from its centre on present and shrinks on dismiss. Groups are drawn
// unscaled: the size shows as the dialog's opacity.
class EffectsScaleTransition : public EffectsTransition
{
    KIT_CLASS(EffectsScaleTransition, EffectsTransition, "Effects::ScaleTransition")
public:
    void Apply(CoreGroup* pDialog, KitRect rest, KitPoint ownerSize, float fShown, bool bPresent) override;
};

class EffectsFadeInOutTransition : public EffectsTransition
{
    KIT_CLASS(EffectsFadeInOutTransition, EffectsTransition, "Effects::FadeInOutTransition")
public:
    void Apply(CoreGroup* pDialog, KitRect rest, KitPoint ownerSize, float fShown, bool bPresent) override;
};

// Runs one transition of one dialog; its group keeps it until it is done.
class KitFader : public KitObject
{
    KIT_CLASS(KitFader, KitObject, "Kit::Fader")
public:
    KitFader();
    // Starts a transition (none or 0 ms: completes in the next signal pass)
    // that brings the dialog to rest (bPresent) or takes it away; at the end
    // the group removes it when asked and onComplete is signalled.
    static void Run(CoreGroup* pGroup, CoreGroup* pDialog, EffectsTransition* pTransition, bool bPresent, KitRect rest,
                    bool bRemoveWhenDone, const KitSlot& onComplete);
    // Brings the dialog's running transitions to their end at once; with
    // bCombine they just stop where they are, for the next one to go on.
    static void FinishAllOf(CoreGroup* pGroup, CoreGroup* pDialog, bool bCombine);

    CoreGroup* Dialog() const { return m_Dialog; }
    bool RemoveWhenDone = false;

private:
    void OnTick(KitObject* pSender);
    void OnDone(KitObject* pSender);
    void Show(float fShown);
    void Arm(uint32_t u32Now);
    KitRef<CoreGroup> m_Group;
    KitRef<CoreGroup> m_Dialog;
    KitRef<EffectsTransition> m_Transition;
    KitRef<KitFader> m_Next;
    KitSlot m_OnComplete;
    KitRect m_Rest;
    bool m_bPresent = true;
    bool m_bRunning = false;
    uint32_t m_u32Start = 0;
    CoreTimer m_Timer;
};
