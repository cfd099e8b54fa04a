#pragma once
// Body texts and titles of screens and popups.
// - ComponentsEntry: a wrapped text whose fonts and colours come from an
//   entry style (ConfigsEntryConfig unless set); a font of its own wins over
//   the style's.
// - ComponentsEntryTitle: a title in its own font, coloured through a colour
//   property (the scheme's screen text unless set), grey while disabled.
// - ComponentsEntryTitleWithLine: a title under a 1-pixel separator line.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsEntry : public ComponentsGroup
{
    KIT_CLASS(ComponentsEntry, ComponentsGroup, "Components::Entry")
public:
    ComponentsEntry();

    // The text view's bottom-right corner follows the size; it wraps at its
    // own width.
    void UpdateLayout(KitPoint size) override;
    // Fonts and colour from the style (a push-button style; any other leaves
    // the text as it is), the colour by the enabled state.
    void UpdateViewState(uint32_t u32State) override;

    // The language event re-reads a text given as a string constant, so
    // the label follows the language; a plain text stays as it is.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // Each stores a changed value only.
    void OnSetTextToShow(const KitString& text);
    // The constant's text in the current language, again after each change
    // of language.
    void OnSetTextToShow(const KitStringConstant& text);
    // Null: the style's label font.
    void OnSetFont(ResourcesFont* pFont);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetPadding(int32_t iPadding);
    void OnSetScrolling(bool bScrolling);
    void OnSetWrapText(bool bWrap);

    KitString TextToShow;
    // The constant TextToShow was read from; null for a plain text.
    const KitStringConstant* TextConstant = nullptr;
    KitRef<ResourcesFont> Font;
    int32_t Alignment = KitTextAlignLeft | KitTextAlignVertCenter;
    int32_t Padding = 0;
    bool Scrolling = false;
    bool WrapText = true;

    ComponentsTextView TextView;
};

class ComponentsEntryTitle : public ComponentsGroup
{
    KIT_CLASS(ComponentsEntryTitle, ComponentsGroup, "Components::EntryTitle")
public:
    // The colour of a disabled title.
    static constexpr KitColor DISABLED_COLOR = KitColor::FromWord(0xFFC7C7C7);

    ComponentsEntryTitle();

    // The text view's bottom and right edges follow the size.
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // Each stores a changed value only.
    void OnSetTitle(const KitString& title);
    void OnSetFont(ResourcesFont* pFont);
    void OnSetAlignment(int32_t iAlignment);
    void OnSetDefaultColor(const KitPropRef<KitColor>& color);
    // The text's top edge; its bottom stays.
    void OnSetTextPaddingFromTop(int32_t iPadding);

    KitString Title;
    KitRef<ResourcesFont> Font;
    int32_t Alignment = KitTextAlignLeft | KitTextAlignVertCenter;
    KitPropRef<KitColor> DefaultColor;
    int32_t TextPaddingFromTop = 0;

    ComponentsTextView TextView;
};

class ComponentsEntryTitleWithLine : public ComponentsEntryTitle
{
    KIT_CLASS(ComponentsEntryTitleWithLine, ComponentsEntryTitle, "Components::EntryTitleWithLine")
public:
    ComponentsEntryTitleWithLine();

    // The line runs along the whole width; the text's bottom follows the
    // height, its width stays.
    void UpdateLayout(KitPoint size) override;

    ViewsLine Line;
};
