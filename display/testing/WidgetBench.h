#pragma once
// The widget bench: the fixture every widget test runs on. The kit runs on
// its test clock (KitHarness) under a private root; a root of the display's
// size holds a ComponentsView as the test container, as a screen holds its
// widgets (a plain kit group would pass over disabled widgets). The device
// is made ready and sends on a socket pair of its own, read back by a raw
// peer on the measurement program's path; no receive queue is opened, so
// widget tests run beside the queue tests. What the measurement program
// would send is applied straight to the parameter objects.
//
// Derive the test's fixture from it (or TEST_F(WidgetBench, ...)), add the
// widget with AddWidget, drive it through the root, then look at the view
// tree, at Sent(), at Tooltips() or at pixels of Render(). The GUI passes run
// in the test's thread; nothing here sleeps.

#include "Components/ComponentsView.h"
#include "Device/Device.h"
#include "RawPeer.h"
#include "TempRoot.h"
#include "WireBytes.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

class ParameterParameter;
class ParameterTypeUint32;
struct sUDPSocketPair;

namespace displaytest
{
using zeltest::Bytes;
using zeltest::le32;

// One datagram the display sent: its wire id and payload.
struct SSent
{
    uint32_t Pid = 0;
    Bytes Payload;
    friend bool operator==(const SSent&, const SSent&) = default;
};

// The screen part and the popup part of a screen-focus-select record.
struct SScreenRequest
{
    uint8_t Screen = 0;
    uint8_t Focus = 0;
    uint8_t Select = 0;
    friend bool operator==(const SScreenRequest&, const SScreenRequest&) = default;
};
struct SPopupRequest
{
    uint16_t Id = 0;
    uint8_t Command = 0;   // 1 open, 2 close
    uint8_t Tab = 0;       // the record's focus byte
    friend bool operator==(const SPopupRequest&, const SPopupRequest&) = default;
};

// A tooltip the device showed: the text and the touch position it was given.
struct SShownTooltip
{
    KitString Text;
    KitPoint Position;
    friend bool operator==(const SShownTooltip&, const SShownTooltip&) = default;
};

struct SRgb
{
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    friend bool operator==(const SRgb&, const SRgb&) = default;
};

void PrintTo(const SSent& sent, std::ostream* pOut);
void PrintTo(const SScreenRequest& request, std::ostream* pOut);
void PrintTo(const SPopupRequest& request, std::ostream* pOut);
void PrintTo(const SShownTooltip& tooltip, std::ostream* pOut);
void PrintTo(const SRgb& rgb, std::ostream* pOut);

// The device's tooltip class on the bench: it keeps what it is shown.
class RecordingTooltip : public DeviceTooltip
{
    KIT_CLASS(RecordingTooltip, DeviceTooltip, "Test::RecordingTooltip")
public:
    void OnSetTooltipMessage(const KitString& text) override { m_Text = text; }
    void OnSetTouchPosition(KitPoint position) override { Shown.push_back({m_Text, position}); }
    std::vector<SShownTooltip> Shown;

private:
    KitString m_Text;
};

class WidgetBench : public ::testing::Test
{
public:
    static constexpr int32_t WIDTH = 480;
    static constexpr int32_t HEIGHT = 800;

protected:
    WidgetBench();
    ~WidgetBench() override;
    void SetUp() override;
    void TearDown() override;

    // The tree.
    CoreRoot* Root() const { return m_pRoot; }
    ComponentsView* Container() const { return m_pContainer; }
    DeviceDeviceClass* Device() const;
    // A new widget with the bounds, added to the owner (the container when
    // none).
    template <class T>
    T* AddWidget(KitRect bounds, CoreGroup* pOwner = nullptr)
    {
        T* pWidget = KitNew<T>();
        pWidget->OnSetBounds(bounds);
        (pOwner ? pOwner : static_cast<CoreGroup*>(m_pContainer))->Add(pWidget, 0);
        return pWidget;
    }

    // Passes as the main loop runs them: timers, signals and reclamation,
    // then the layouts and view states that became due. Pass gives 1 when a
    // timer fired or a signal ran.
    int32_t Pass();
    // Passes until one does no work.
    void Settle();
    // Moves the test clock in steps, a pass after each.
    void RunFor(uint32_t u32Ms, uint32_t u32StepMs = 10);

    // Input, only through the root. The finger is finger 0; positions are
    // display coordinates. The layouts due run first, as the main loop ran
    // them in its last pass. Each gives what the root returned (whether a
    // handler took it).
    bool Press(KitPoint position);
    bool MoveTo(KitPoint position);
    // Lifts the finger where it was last.
    bool Release();
    // Press, u32HoldMs on the test clock, release. Taps closer than the
    // kit's multiple-tap window count as repeated strikes.
    void Tap(KitPoint position, uint32_t u32HoldMs = 0);
    bool KeyDown(int32_t iCode, char16_t charCode = 0);
    bool KeyUp(int32_t iCode, char16_t charCode = 0);
    // Press and release.
    void Key(int32_t iCode, char16_t charCode = 0);

    // The wire. What the display sent since the last call, in order, after
    // the pending signals ran; PARAM_REQUEST (pid 7) included.
    std::vector<SSent> Sent();
    // The ids asked for with PARAM_REQUEST, and everything else.
    static std::vector<uint32_t> RequestedIds(const std::vector<SSent>& sent);
    static std::vector<SSent> WithoutRequests(const std::vector<SSent>& sent);
    // Screen-focus-select records (pid 6): every record's screen part; the
    // popup part of those that ask for a popup.
    static std::vector<SScreenRequest> ScreenRequests(const std::vector<SSent>& sent);
    static std::vector<SPopupRequest> PopupRequests(const std::vector<SSent>& sent);
    // A message of the measurement program: the payload in a datagram of
    // the object's id, applied with ParameterParameter::Update. No pass
    // runs: the observers are posted.
    void Receive(ParameterParameter* pParameter, const Bytes& payload);
    // The same to the object registered for the id (none: a test failure).
    void Receive(uint32_t u32Pid, const Bytes& payload);
    // Both global-state words as their messages, then settles: every
    // observing widget has evaluated its conditions.
    void ReceiveGlobalState(uint32_t u32WordA, uint32_t u32WordB);

    // What the device's tooltip was asked to show since the start, or since
    // the last clear.
    std::vector<SShownTooltip> Tooltips() const;
    void ClearTooltips();

    // Pictures. Render draws the whole root (UpdateGE20) onto a frame of
    // the display's size, writes it as PNG and reads it back.
    const KitPngImage& Render();
    // A pixel of the last render.
    SRgb Rgb(int32_t x, int32_t y) const;
    // An opaque kit colour as the render shows it.
    static SRgb RgbOf(KitColor color);
    // Whether some pixel of the last render inside the area has the colour:
    // an icon shows its mark where its glyph has ink, not in every pixel.
    bool ShowsColour(KitRect area, SRgb rgb) const;
    // Whether any pixel inside the area differs.
    static bool Differs(const KitPngImage& a, const KitPngImage& b, KitRect area);
    // Renders into the gallery under the build folder, for a person to look
    // at: display/gallery/<name>.png, name "<Widget>-<state>" (with
    // "-system-display" in the system display's build). Gallery tests
    // check only that the file is there and that each state differs from
    // the default state inside the widget; no picture is compared with a
    // stored one.
    const KitPngImage& Gallery(const std::string& strName);
    static std::string GalleryPath(const std::string& strName);

    // Text measured apart from the kit: FreeType's advances of the font
    // resource's DejaVu face at its pixel size, each rounded to whole pixels
    // as the kit steps its glyphs.
    static int32_t TextAdvance(const KitFontResource& font, const KitString& text);

    zeltest::CTempRoot m_Root;
    KitHarness m_Kit;

private:
    void renderTo(const std::string& strPath);

    zeltest::CRawPeer m_MeasurementSide;
    sUDPSocketPair* m_pPair = nullptr;
    CoreRoot* m_pRoot = nullptr;
    ComponentsView* m_pContainer = nullptr;
    KitRef<ParameterTypeUint32> m_GlobalStateA;
    KitRef<ParameterTypeUint32> m_GlobalStateB;
    KitRef<ParameterParameter> m_ScreenFocusSelect;
    KitPoint m_FingerAt;
    KitPngImage m_Image;

    std::thread m_Reader;
    std::atomic<bool> m_bStop{false};
    std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::vector<Bytes> m_aReceived;
    uint32_t m_u32Marker = 0;
};
}  // namespace displaytest
