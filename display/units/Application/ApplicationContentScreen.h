#pragma once
// The bases every screen derives from. The screen manager tells a live
// measurement screen (ApplicationMeasFunctionContentScreen), which lives in
// the sliding row of its function, from every other screen, which it opens
// as a dialog.
//
// GUI thread only.

#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Utils/UtilsScreen.h"
#include "kit/Kit.h"

class ParameterParameter;

class ApplicationContentScreen : public UtilsScreenView
{
    KIT_CLASS(ApplicationContentScreen, UtilsScreenView, "Application::ContentScreen")
public:
    ApplicationContentScreen();

    // Screens lie at the top of the area they are shown in: only the height
    // of the rectangle counts for the top.
    void OnSetBounds(KitRect bounds) override;
    // The touch area follows the screen's size.
    void UpdateLayout(KitPoint size) override;
    // The caption is the frame's to show, not the screen's.
    void onUpdateScreen(KitObject* pSender) override;

    // Takes every touch on the screen that no widget takes, so that a tap
    // on empty space reaches nothing behind it; a sideways drag goes on to
    // the row's slide handler below.
    CoreSimpleTouchHandler TouchHandler;
};

class ApplicationMeasFunctionContentScreen : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationMeasFunctionContentScreen, ApplicationContentScreen, "Application::MeasFunctionContentScreen")
public:
    ApplicationMeasFunctionContentScreen();
    ~ApplicationMeasFunctionContentScreen() override;

    // The screen follows the parameter: faded while its value is 0. The
    // value is asked for; the fade is applied at once with what it holds.
    void OnSetFadeScreenParameter(ParameterParameter* pParameter);
    // Shows the fade on top while the parameter's value is 0, else hides it.
    virtual void FadeScreenSignal(KitObject* pSender);

    ComponentsRoundedVectorRectangle FadeRect;
    KitRef<ParameterParameter> FadeScreenParameter;
};

class ApplicationMeasFunctionStipaScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationMeasFunctionStipaScreen, ApplicationMeasFunctionContentScreen,
              "Application::MeasFunctionStipaScreen")
public:
    ApplicationMeasFunctionStipaScreen();
};

// A settings page of a measurement function.
class ApplicationMeasFunctionContentScreenSettings : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationMeasFunctionContentScreenSettings, ApplicationContentScreen,
              "Application::MeasFunctionContentScreenSettings")
public:
    ApplicationMeasFunctionContentScreenSettings();
};

// The settings overview of a measurement function.
class ApplicationMeasFunctionSettingsOverview : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationMeasFunctionSettingsOverview, ApplicationContentScreen,
              "Application::MeasFunctionSettingsOverview")
};
