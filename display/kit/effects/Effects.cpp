#include "kit/effects/Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Effects and transitions step at this rate, and land on their end exactly.
constexpr int32_t kFrameMs = 15;

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
}   // namespace

float KitApplyTiming(int32_t iTiming, float fExponent, float p)
{
    p = std::clamp(p, 0.0f, 1.0f);
    switch (iTiming)
    {
    case KitTimingFastInEaseOut:
        return 1.0f - (1.0f - p) * (1.0f - p);
    case KitTimingPowerInOut:
    {
        const float e = std::max(fExponent, 0.01f);
        return p < 0.5f ? 0.5f * std::pow(2.0f * p, e) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * p, e);
    }
    case KitTimingEaseInEaseOut:
        return p * p * (3.0f - 2.0f * p);
    default:
        return p;
    }
}

EffectsEffect::EffectsEffect()
{
    m_Timer.OnSetPeriod(0);
    m_Timer.OnTrigger = KitSlot(this, &EffectsEffect::OnTick);
}

EffectsEffect::~EffectsEffect() = default;

void EffectsEffect::OnSetEnabled(bool bEnabled)
{
    if (bEnabled == Enabled)
        return;
    Enabled = bEnabled;
    if (!bEnabled)
    {
        m_Timer.OnSetEnabled(false);
        return;
    }
    m_u32Start = KitGetTicks();
    Step(m_u32Start);
}

void EffectsEffect::StartEffect()
{
    OnSetEnabled(false);
    OnSetEnabled(true);
}

void EffectsEffect::OnSetCycleDuration(int32_t iMs)
{
    CycleDuration = std::max(iMs, kFrameMs);
}

void EffectsEffect::OnSetInitialDelay(int32_t iMs)
{
    InitialDelay = std::max(iMs, 0);
}

void EffectsEffect::OnSetInterCycleDelay(int32_t iMs)
{
    InterCycleDelay = std::max(iMs, 0);
}

void EffectsEffect::OnSetNoOfCycles(int32_t iCycles)
{
    NoOfCycles = std::max(iCycles, 0);
}

void EffectsEffect::OnTick(KitObject*)
{
    if (Enabled)
        Step(KitGetTicks());
}

// Works out where the effect is at u32Now from its start: animates, finishes
// or arms the timer for the next step (never beyond a cycle's end, so the end
// value is reached on time).
void EffectsEffect::Step(uint32_t u32Now)
{
    KitRef<EffectsEffect> keep = this;
    const int64_t i64Elapsed = static_cast<int32_t>(u32Now - m_u32Start);
    const int64_t i64Cycle = std::max(CycleDuration, kFrameMs) * (Symmetric ? 2 : 1);
    const int64_t i64Period = i64Cycle + InterCycleDelay;
    int64_t i64Next = kFrameMs;
    if (i64Elapsed < InitialDelay)
    {
        i64Next = InitialDelay - i64Elapsed;
        m_Timer.OnSetBegin(static_cast<int32_t>(i64Next));
        m_Timer.StartTimer();
        return;
    }
    const int64_t i64InRun = i64Elapsed - InitialDelay;
    const int64_t i64CycleNo = i64InRun / i64Period;
    int64_t i64InCycle = i64InRun % i64Period;
    if (NoOfCycles > 0 && i64CycleNo >= NoOfCycles)
    {
        // Past the last cycle (its inter-cycle delay does not count): the end.
        Animate(Reversed != Symmetric ? 0.0f : 1.0f);
        EwSignal(OnAnimate, this);
        Enabled = false;
        m_Timer.OnSetEnabled(false);
        EwSignal(OnFinished, this);
        return;
    }
    if (NoOfCycles > 0 && i64CycleNo == NoOfCycles - 1 && i64InCycle >= i64Cycle)
        i64InCycle = i64Cycle;   // the last cycle ends without its delay
    if (i64InCycle <= i64Cycle)
    {
        float p = static_cast<float>(i64InCycle) / static_cast<float>(i64Cycle);
        if (Symmetric)
            p = p <= 0.5f ? p * 2.0f : 2.0f - p * 2.0f;
        if (Reversed)
            p = 1.0f - p;
        Animate(KitApplyTiming(Timing, Exponent, p));
        EwSignal(OnAnimate, this);
        // The next step lands on the turn of a symmetric cycle and on its end.
        const int64_t i64Turn = Symmetric && i64InCycle < i64Cycle / 2 ? i64Cycle / 2 : i64Cycle;
        i64Next = std::min<int64_t>(kFrameMs, i64Turn - i64InCycle);
        if (i64Next <= 0 && i64Turn < i64Cycle)
            i64Next = std::min<int64_t>(kFrameMs, i64Cycle - i64InCycle);
        if (i64Next <= 0)
            i64Next = NoOfCycles > 0 && i64CycleNo == NoOfCycles - 1 ? 0 : std::max<int64_t>(InterCycleDelay, 1);
    }
    else
        i64Next = i64Period - i64InCycle;
    if (i64Next <= 0)
    {
        // This was the last cycle's last step.
        Enabled = false;
        m_Timer.OnSetEnabled(false);
        EwSignal(OnFinished, this);
        return;
    }
    m_Timer.OnSetBegin(static_cast<int32_t>(i64Next));
    m_Timer.StartTimer();
}

void EffectsInt32Effect::Animate(float fShare)
{
    Value = static_cast<int32_t>(std::lround(Lerp(static_cast<float>(Value1), static_cast<float>(Value2), fShare)));
    EwOnSetInt32(Outlet, Value);
}

void EffectsColorEffect::Animate(float fShare)
{
    const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(Lerp(a, b, fShare))); };
    Value = KitColor{mix(Value1.Red, Value2.Red), mix(Value1.Green, Value2.Green), mix(Value1.Blue, Value2.Blue), mix(Value1.Alpha, Value2.Alpha)};
    EwOnSetColor(Outlet, Value);
}

void EffectsBoolEffect::Animate(float fShare)
{
    Value = fShare < 0.5f ? Value1 : Value2;
    EwOnSetBool(Outlet, Value);
}

void EffectsRectEffect::Animate(float fShare)
{
    const auto mix = [&](int32_t a, int32_t b) { return static_cast<int32_t>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), fShare))); };
    Value = KitRect{{mix(Value1.Point1.X, Value2.Point1.X), mix(Value1.Point1.Y, Value2.Point1.Y)},
                    {mix(Value1.Point2.X, Value2.Point2.X), mix(Value1.Point2.Y, Value2.Point2.Y)}};
    Outlet.Set(Value);
}

KitRect EffectsTransition::RestingBounds(CoreGroup* pDialog, KitPoint ownerSize) const
{
    const KitPoint size = KitRectSize(pDialog->Bounds);
    KitPoint at = pDialog->Bounds.Point1;
    if (Alignment & 0x01)
        at.X = 0;
    else if (Alignment & 0x04)
        at.X = ownerSize.X - size.X;
    else if (Alignment & 0x02)
        at.X = (ownerSize.X - size.X) / 2;
    if (Alignment & 0x08)
        at.Y = 0;
    else if (Alignment & 0x20)
        at.Y = ownerSize.Y - size.Y;
    else if (Alignment & 0x10)
        at.Y = (ownerSize.Y - size.Y) / 2;
    return KitRect{at, {at.X + size.X, at.Y + size.Y}};
}

void EffectsTransition::Apply(CoreGroup* pDialog, KitRect rest, KitPoint, float fShown, bool)
{
    pDialog->OnSetBounds(rest);
    pDialog->OnSetOpacity(fShown > 0.0f ? 255 : 0);
}

void EffectsSlideTransition::Apply(CoreGroup* pDialog, KitRect rest, KitPoint ownerSize, float fShown, bool bPresent)
{
    int32_t dx = 0, dy = 0;
    switch (Direction)
    {
    case KitDirectionLeft:
        dx = -1;
        break;
    case KitDirectionRight:
        dx = 1;
        break;
    case KitDirectionUp:
        dy = -1;
        break;
    case KitDirectionDown:
        dy = 1;
        break;
    default:
        break;
    }
    // Arriving it comes from the side it moves away from; leaving it goes to
    // the side it moves to.
    const float fAway = (1.0f - fShown) * (bPresent ? -1.0f : 1.0f);
    const KitPoint offset{static_cast<int32_t>(std::lround(dx * ownerSize.X * fAway)), static_cast<int32_t>(std::lround(dy * ownerSize.Y * fAway))};
    pDialog->OnSetOpacity(255);
    pDialog->OnSetBounds(KitMoveRect(rest, offset));
}

void EffectsScaleTransition::Apply(CoreGroup* pDialog, KitRect rest, KitPoint, float fShown, bool)
{
    pDialog->OnSetBounds(rest);
    pDialog->OnSetOpacity(static_cast<int32_t>(std::lround(255.0f * fShown)));
}

void EffectsFadeInOutTransition::Apply(CoreGroup* pDialog, KitRect rest, KitPoint, float fShown, bool)
{
    pDialog->OnSetBounds(rest);
    pDialog->OnSetOpacity(static_cast<int32_t>(std::lround(255.0f * fShown)));
}

KitFader::KitFader()
{
    m_Timer.OnSetPeriod(0);
    m_Timer.OnTrigger = KitSlot(this, &KitFader::OnTick);
}

void KitFader::Run(CoreGroup* pGroup, CoreGroup* pDialog, EffectsTransition* pTransition, bool bPresent, KitRect rest, bool bRemoveWhenDone,
                   const KitSlot& onComplete)
{
    auto* pFader = KitNew<KitFader>();
    if (!pFader || !pGroup || !pDialog)
    {
        EwPostSignal(onComplete, pDialog);
        return;
    }
    pFader->m_Group = pGroup;
    pFader->m_Dialog = pDialog;
    pFader->m_Transition = pTransition;
    pFader->m_bPresent = bPresent;
    pFader->m_Rest = rest;
    pFader->RemoveWhenDone = bRemoveWhenDone;
    pFader->m_OnComplete = onComplete;
    pFader->m_bRunning = true;
    pFader->m_Next = pGroup->m_FirstFader.get();
    pGroup->m_FirstFader = pFader;
    if (!pTransition || pTransition->Duration <= 0)
    {
        pFader->Show(bPresent ? 1.0f : 0.0f);
        EwPostSignal(KitSlot(pFader, &KitFader::OnDone), pDialog);
        return;
    }
    pFader->m_u32Start = KitGetTicks();
    pFader->Show(bPresent ? 0.0f : 1.0f);
    pFader->Arm(pFader->m_u32Start);
}

void KitFader::FinishAllOf(CoreGroup* pGroup, CoreGroup* pDialog, bool bCombine)
{
    if (!pGroup)
        return;
    // Finishing unlinks a fader: the chain is walked from a copy.
    std::vector<KitRef<KitFader>> running;
    for (KitFader* p = pGroup->m_FirstFader; p; p = p->m_Next)
        if (p->m_Dialog == pDialog && p->m_bRunning)
            running.emplace_back(p);
    for (KitFader* p : running)
    {
        if (!bCombine)
            p->Show(p->m_bPresent ? 1.0f : 0.0f);
        p->m_Timer.OnSetEnabled(false);
        p->OnDone(nullptr);
    }
}

void KitFader::Arm(uint32_t u32Now)
{
    const int32_t iLeft = m_Transition->Duration - static_cast<int32_t>(u32Now - m_u32Start);
    m_Timer.OnSetBegin(std::max(1, std::min(kFrameMs, iLeft)));
    m_Timer.StartTimer();
}

void KitFader::Show(float fShown)
{
    if (!m_Dialog)
        return;
    if (!m_Transition)
    {
        m_Dialog->OnSetBounds(m_Rest);
        m_Dialog->OnSetOpacity(fShown > 0.0f ? 255 : 0);
        return;
    }
    const KitPoint ownerSize = m_Group ? KitRectSize(m_Group->Bounds) : KitRectSize(m_Rest);
    m_Transition->Apply(m_Dialog, m_Rest, ownerSize, fShown, m_bPresent);
}

void KitFader::OnTick(KitObject*)
{
    if (!m_bRunning)
        return;
    const uint32_t u32Now = KitGetTicks();
    const float p = std::min(1.0f, static_cast<float>(u32Now - m_u32Start) / static_cast<float>(std::max(1, m_Transition->Duration)));
    const float e = KitApplyTiming(m_Transition->Timing, m_Transition->Exponent, p);
    Show(m_bPresent ? e : 1.0f - e);
    if (p >= 1.0f)
        OnDone(nullptr);
    else
        Arm(u32Now);
}

void KitFader::OnDone(KitObject*)
{
    if (!m_bRunning)
        return;
    KitRef<KitFader> keep = this;
    m_bRunning = false;
    if (m_Group)
    {
        KitRef<KitFader>* pLink = &m_Group->m_FirstFader;
        while (*pLink && *pLink != this)
            pLink = &(*pLink)->m_Next;
        if (*pLink)
            *pLink = m_Next.get();
        m_Group->FaderDone(this);
    }
    m_Next = nullptr;
    // A dialog that went keeps the looks of its resting place for the next
    // time it is presented.
    if (RemoveWhenDone && m_Dialog && m_Transition)
    {
        m_Dialog->OnSetBounds(m_Rest);
        m_Dialog->OnSetOpacity(255);
    }
    EwSignal(m_OnComplete, m_Dialog);
}
