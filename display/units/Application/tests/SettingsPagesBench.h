#pragma once
// What the level meter's settings-page tests share: a page on the widget
// bench at the settings area's size, taps on a view wherever it lies, the
// measurement program's answers by wire id, and what the display sent for
// one id.
#include "Utils/UtilsColors.h"
#include "CompilerQuirks.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace displaytest
{
// Global-state bits the pages' conditions read.
inline constexpr uint32_t kSeriesActiveA = 1u << 16;   // A16
inline constexpr uint32_t kAudioUnavailableA = 1u << 23;  // A23
inline constexpr uint32_t kSplitNotDailyA = 1u << 12;  // A12
inline constexpr uint32_t kMeasRunningB = 1u << 1;     // B1
inline constexpr uint32_t kConfigLockedB = 1u << 8;    // B8

inline Bytes leFloat(float f)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, &f, sizeof u32);
    return le32(u32);
}

// A view's rectangle on the display.
inline KitRect displayRect(CoreView& view)
{
    KitRect r = view.GetExtent();
    for (const CoreGroup* p = view.Owner(); p; p = p->Owner())
        r = KitMoveRect(r, p->Bounds.Point1);
    return r;
}

// Visible itself and inside visible owners: what a person can see.
inline bool shown(const CoreView& view)
{
    if (!view.HasState(KitViewStateVisible))
        return false;
    for (const CoreGroup* p = view.Owner(); p; p = p->Owner())
        if (!p->HasState(KitViewStateVisible))
            return false;
    return true;
}

inline bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

// A button label as a person reads it: the escaped blanks of a label as
// blanks.
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
inline std::string readable(const KitString& label)
{
    std::string text = label.ToUtf8();
    for (size_t i = text.find("\xC2\xA0^"); i != std::string::npos; i = text.find("\xC2\xA0^"))
        text.replace(i, 3, " ");
    return text;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

class SettingsPagesBench : public WidgetBench
{
protected:
    // Behind the page the screens' background, as the settings frame has it.
    template <class T>
    T* addPage()
    {
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        T* pPage = AddWidget<T>(EwNewRect(0, 0, 480, 590));
        Settle();
        return pPage;
    }
    void tapOn(CoreView& view)
    {
        const KitRect r = displayRect(view);
        Tap(KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2}, 80);
        RunFor(200);
    }
    void receiveValue(uint32_t u32Pid, int32_t iValue)
    {
        Receive(u32Pid, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    void receiveFloat(uint32_t u32Pid, float fValue)
    {
        Receive(u32Pid, leFloat(fValue));
        Settle();
    }
    // The values sent for the id since the last Sent(), in order, each as
    // its first four bytes.
    static std::vector<uint32_t> valuesSent(const std::vector<SSent>& sent, uint32_t u32Pid)
    {
        std::vector<uint32_t> values;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == u32Pid && s.Payload.size() >= 4)
                values.push_back(s.Payload[0] | s.Payload[1] << 8 | s.Payload[2] << 16 |
                                 static_cast<uint32_t>(s.Payload[3]) << 24);
        return values;
    }
    static std::vector<uint16_t> popupsOpened(const std::vector<SSent>& sent)
    {
        std::vector<uint16_t> ids;
        for (const SPopupRequest& r : PopupRequests(sent))
            if (r.Command == 1)
                ids.push_back(r.Id);
        return ids;
    }
};
}  // namespace displaytest
