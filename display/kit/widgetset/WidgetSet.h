#pragma once
// The kit's widget set: style configurations and the horizontal slider.
// Conventions: "kit/Kit.h".

#include "kit/resources/Resources.h"
#include "kit/views/Views.h"

// A style configuration: widgets observe it (object observers, id 0) and
// redraw when it tells them it changed.
class WidgetSetWidgetConfig : public KitObject
{
    KIT_CLASS(WidgetSetWidgetConfig, KitObject, "WidgetSet::WidgetConfig")
public:
    // Tells the observers, in the next signal pass.
    void onInvalidate(KitObject* pSender);
};

// The looks and key behaviour of horizontal sliders. Every setter stores a
// changed value and invalidates the configuration.
class WidgetSetHorizontalSliderConfig : public WidgetSetWidgetConfig
{
    KIT_CLASS(WidgetSetHorizontalSliderConfig, WidgetSetWidgetConfig, "WidgetSet::HorizontalSliderConfig")
public:
    struct SLook
    {
        KitRef<ResourcesBitmap> Bitmap;
        int32_t Frame = 0;
        KitColor Tint = KitColor::FromWord(0xFFFFFFFF);
    };
    enum EState
    {
        Active,
        Focused,
        Disabled,
        Default
    };

    void OnSetKeyRepeatPeriod(int32_t iMs);
    void OnSetKeyRepeatDelay(int32_t iMs);
    void OnSetThumbUpdateAtTouch(bool bUpdate);
    void OnSetThumbMarginLeft(int32_t iPixels);
    void OnSetThumbMarginRight(int32_t iPixels);
    void OnSetThumb(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint);
    void OnSetTrackLeft(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint);
    void OnSetTrackRight(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint);
    void OnSetWidgetMinSize(KitPoint size);

    int32_t KeyRepeatPeriod = 50;
    int32_t KeyRepeatDelay = 500;
    bool ThumbUpdateAtTouch = false;
    int32_t ThumbMarginLeft = 0;
    int32_t ThumbMarginRight = 0;
    SLook Thumb[4];
    SLook TrackLeft[4];
    SLook TrackRight[4];
    KitPoint WidgetMinSize;

private:
    void Changed();
};

// A horizontal slider: a thumb moved by touch or the left and right keys
// between MinValue and MaxValue; the value goes out through Outlet and
// OnChange, OnStart and OnEnd around a drag.
class WidgetSetHorizontalSlider : public CoreGroup
{
    KIT_CLASS(WidgetSetHorizontalSlider, CoreGroup, "WidgetSet::HorizontalSlider")
public:
    WidgetSetHorizontalSlider();
    ~WidgetSetHorizontalSlider() override;
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void UpdateLayout(KitPoint size) override;

    void OnSetAppearance(WidgetSetHorizontalSliderConfig* pConfig);
    void OnSetCurrentValue(int32_t iValue);
    void OnSetMinValue(int32_t iValue);
    void OnSetMaxValue(int32_t iValue);
    void OnSetOutlet(const KitPropRef<int32_t>& outlet);
    // Values a touch may give lie StepSize apart from MinValue, and a key
    // moves by StepSize; 1 or less: every value.
    void OnSetStepSize(int32_t iStep);
    // The value of the step grid nearest to iValue, within the range.
    int32_t Snapped(int32_t iValue) const;

    KitRef<WidgetSetHorizontalSliderConfig> Appearance;
    int32_t CurrentValue = 0;
    int32_t MinValue = 0;
    int32_t MaxValue = 100;
    int32_t StepSize = 1;
    KitPropRef<int32_t> Outlet;
    KitSlot OnStart;
    KitSlot OnChange;
    KitSlot OnEnd;

private:
    void onConfigChanged(KitObject* pSender);
    void onOutlet(KitObject* pSender);
    void onPress(KitObject* pSender);
    void onDrag(KitObject* pSender);
    void onRelease(KitObject* pSender);
    void onKey(KitObject* pSender);
    void SetFromTouch(int32_t x);
    void Step(int32_t iDelta);
    KitRect ThumbArea();
    WidgetSetHorizontalSliderConfig::EState LookState();

    CoreSimpleTouchHandler m_Touch;
    CoreKeyPressHandler m_Keys;
    int32_t m_iDragStartValue = 0;
    int32_t m_iDragStartX = 0;
};
