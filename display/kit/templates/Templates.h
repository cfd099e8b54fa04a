#pragma once
// Empty bases the display programs derive their editors, keyboards and
// device class from. Conventions: "kit/Kit.h".

#include "kit/core/Core.h"

class TemplatesTextEditor : public CoreGroup
{
    KIT_CLASS(TemplatesTextEditor, CoreGroup, "Templates::TextEditor")
};

class TemplatesAlphaNumKeyboard : public CoreGroup
{
    KIT_CLASS(TemplatesAlphaNumKeyboard, CoreGroup, "Templates::AlphaNumKeyboard")
};

class TemplatesNumKeyboard : public CoreGroup
{
    KIT_CLASS(TemplatesNumKeyboard, CoreGroup, "Templates::NumKeyboard")
};

class TemplatesDeviceClass : public KitObject
{
    KIT_CLASS(TemplatesDeviceClass, KitObject, "Templates::DeviceClass")
};
