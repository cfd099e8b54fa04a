/*
 * Runs a widget under a real root and device and shows a test what came out: datagrams, tooltips
 * and pixels. SetUp wires device, socket pair and root, and starts a thread that collects
 * datagrams into m_aReceived under m_Mutex; TearDown undoes this, thread first. Input goes through
 * the root after the due layouts have run, and Receive applies payloads straight to parameter
 * objects. Sent settles the signals, sends a numbered marker behind the display's own traffic and
 * waits until the thread has it. Render and Gallery both replace m_Image, which Rgb and
 * ShowsColour read.
 */
#include "WidgetBench.h"

#include "BuildPaths.h"
#include "Components/ComponentsGroup.h"
#include "Device/DeviceBuild.h"
#include "ParamRegistry.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "SocketDriver.h"
#include "Utils/UtilsGlobalStateDescription.h"
#include "WireForm.h"
#include "kit/testing/KitFontFiles.h"
#include "threads/sockets/SocketPaths.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <filesystem>
#include <iomanip>

namespace displaytest
{
namespace
{
constexpr uint32_t kPidParamRequest = 7;
constexpr uint32_t kPidScreenFocusSelect = 6;
// Sent behind everything else to know that all before it has arrived: the
// datagrams of one socket arrive in order.
constexpr uint32_t kPidMarker = 0xFFFFFFFF;
constexpr auto kArrivalDeadline = std::chrono::seconds(5);

// Reads a little-endian word, so 07 00 00 00 gives 7. There is no bounds check: callers make sure
// that uOffset + 4 bytes are there.
uint32_t loadU32(const Bytes& bytes, size_t uOffset)
{
    return static_cast<uint32_t>(bytes[uOffset]) | static_cast<uint32_t>(bytes[uOffset + 1]) << 8 |
           static_cast<uint32_t>(bytes[uOffset + 2]) << 16 | static_cast<uint32_t>(bytes[uOffset + 3]) << 24;
}

// Two zero words, the id at offset 8, then the payload from offset 12. A payload of one word makes
// 16 bytes, the size isMarker looks for.
Bytes datagram(uint32_t u32Pid, const Bytes& payload)
{
    Bytes bytes;
    for (const Bytes& part : {le32(0), le32(0), le32(u32Pid), payload})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}
}  // namespace

void PrintTo(const SSent& sent, std::ostream* pOut)
{
    *pOut << "pid " << sent.Pid << " [";
    for (size_t i = 0; i < sent.Payload.size(); ++i)
        *pOut << (i ? " " : "") << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(sent.Payload[i]) << std::dec;
    *pOut << "]";
}

void PrintTo(const SScreenRequest& request, std::ostream* pOut)
{
    *pOut << "screen " << int(request.Screen) << " focus " << int(request.Focus) << " select " << int(request.Select);
}

void PrintTo(const SPopupRequest& request, std::ostream* pOut)
{
    *pOut << "popup " << request.Id << " command " << int(request.Command) << " tab " << int(request.Tab);
}

void PrintTo(const SShownTooltip& tooltip, std::ostream* pOut)
{
    *pOut << '"' << tooltip.Text.ToUtf8() << "\" at (" << tooltip.Position.X << ", " << tooltip.Position.Y << ")";
}

void PrintTo(const SRgb& rgb, std::ostream* pOut)
{
    *pOut << "#" << std::hex << std::setfill('0') << std::setw(2) << int(rgb.R) << std::setw(2) << int(rgb.G) << std::setw(2)
          << int(rgb.B) << std::dec;
}

// m_Root and m_Kit are declared ahead of m_MeasurementSide, so the private root is constructed
// before this path is asked for.
WidgetBench::WidgetBench()
    : m_MeasurementSide(Qor_Engine::RuntimeEnv::pathForCreate(Qor_Engine::SocketPath::FromLocalUiToMFCore))
{
}

WidgetBench::~WidgetBench() = default;

void WidgetBench::SetUp()
{
    // Chosen before the device is first made, as the program's wiring does.
    DeviceTooltipClass = RecordingTooltip::Class();
    ComponentsDisabledReason = &UtilsDisabledReason;

    DeviceDeviceClass* pDevice = Device();
    // Keeps the device through the reclamation that passes run; TearDown gives the lock back.
    EwLockObject(pDevice);
    ASSERT_TRUE(m_MeasurementSide.isBound());
    m_pPair = SocketDriver_init(Qor_Engine::SocketPath::FromLocalUiToMFCore, Qor_Engine::SocketPath::FromMFCoreToLocalUi);
    ASSERT_NE(m_pPair, nullptr);
    pDevice->__UpdateSocket(m_pPair);
    // The measurement side reads all the time, as the program does: a burst
    // is not cut by the socket's small queue.
    m_Reader = std::thread([this] {
        // The 20 ms limit brings the loop back to m_bStop when nothing arrives, so the join in
        // TearDown does not wait long.
        while (!m_bStop)
            if (auto received = m_MeasurementSide.receive(std::chrono::milliseconds(20)))
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_aReceived.push_back(std::move(*received));
                m_Arrived.notify_all();
            }
    });

    m_pRoot = KitNew<CoreRoot>();
    ASSERT_NE(m_pRoot, nullptr);
    EwLockObject(m_pRoot);
    m_pRoot->Initialize(KitPoint{WIDTH, HEIGHT});
    m_pContainer = KitNew<ComponentsView>();
    m_pContainer->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
    m_pRoot->Add(m_pContainer, 0);
    pDevice->RootGroup = m_pRoot;

    // The global-state words reach the device as the root wires them.
    m_GlobalStateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    m_GlobalStateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateASlot), m_GlobalStateA, 0);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateBSlot), m_GlobalStateB, 0);
    // Kept as the root keeps it: made anew, the record would ask for its
    // value again with every screen or popup request.
    m_ScreenFocusSelect = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);

    pDevice->setDeviceReady(true);
    // The requests of the objects made so far.
    Sent();
}

void WidgetBench::TearDown()
{
    // The thread uses m_MeasurementSide, m_Mutex and m_aReceived, so it has to end before anything
    // is taken down.
    m_bStop = true;
    // Not joinable when an ASSERT left SetUp before the thread was started; the same case is why
    // m_pRoot is tested below.
    if (m_Reader.joinable())
        m_Reader.join();
    DeviceDeviceClass* pDevice = Device();
    SocketDriver_done(&pDevice->Socket);
    m_pPair = nullptr;
    // Cleared before the root's lock is given back, so that the device does not go on pointing at
    // a root that may be reclaimed.
    pDevice->RootGroup = nullptr;
    if (m_pRoot)
        EwUnlockObject(m_pRoot);
    EwUnlockObject(pDevice);
    // Both are globals that outlive the fixture, so what SetUp put there is taken out again.
    DeviceTooltipClass = nullptr;
    ComponentsDisabledReason = nullptr;
}

DeviceDeviceClass* WidgetBench::Device() const
{
    return EwGetAutoObject(DeviceDevice);
}

// The result covers timers and signals, not the layouts run after them; what a layout posts shows
// in the result of the next pass.
int32_t WidgetBench::Pass()
{
    const int32_t iWork = m_Kit.Pass();
    m_pRoot->DoesNeedUpdate();
    return iWork;
}

// If a layout posts a signal, the first round's Pass gives 1, the second round lays out what the
// signal changed, and its Pass gives 0 and ends the loop. The bound of 100 keeps a signal that
// posts itself again from hanging the test.
void WidgetBench::Settle()
{
    // Layouts first: one that posts a signal makes the next pass do work.
    for (int32_t i = 0; i < 100; ++i)
    {
        m_pRoot->DoesNeedUpdate();
        if (!m_Kit.Pass())
            break;
    }
    m_pRoot->DoesNeedUpdate();
}

void WidgetBench::RunFor(uint32_t u32Ms, uint32_t u32StepMs)
{
    m_Kit.RunFor(u32Ms, u32StepMs);
    m_pRoot->DoesNeedUpdate();
}

bool WidgetBench::Press(KitPoint position)
{
    m_pRoot->DoesNeedUpdate();
    // Remembered because Release takes no position and lifts the finger here; MoveTo keeps it up
    // to date during a drag.
    m_FingerAt = position;
    return m_pRoot->DriveMultiTouchHitting(true, 0, position);
}

bool WidgetBench::MoveTo(KitPoint position)
{
    m_pRoot->DoesNeedUpdate();
    m_FingerAt = position;
    return m_pRoot->DriveMultiTouchMovement(0, position);
}

bool WidgetBench::Release()
{
    m_pRoot->DoesNeedUpdate();
    return m_pRoot->DriveMultiTouchHitting(false, 0, m_FingerAt);
}

// With a hold of 0 no pass runs between down and up, so signals posted by the press are still
// pending at the release.
void WidgetBench::Tap(KitPoint position, uint32_t u32HoldMs)
{
    Press(position);
    if (u32HoldMs > 0)
        RunFor(u32HoldMs);
    Release();
}

bool WidgetBench::KeyDown(int32_t iCode, char16_t charCode)
{
    m_pRoot->DoesNeedUpdate();
    return m_pRoot->DriveKeyboardHitting(iCode, charCode, true);
}

bool WidgetBench::KeyUp(int32_t iCode, char16_t charCode)
{
    m_pRoot->DoesNeedUpdate();
    return m_pRoot->DriveKeyboardHitting(iCode, charCode, false);
}

// No pass runs between the two strokes, and what the root returned for them is dropped; use
// KeyDown and KeyUp where either matters.
void WidgetBench::Key(int32_t iCode, char16_t charCode)
{
    KeyDown(iCode, charCode);
    KeyUp(iCode, charCode);
}

// Takes the datagrams out, so a second call gives just what was sent in between. On failure the
// list is empty and the test is marked failed, but it goes on.
std::vector<SSent> WidgetBench::Sent()
{
    Settle();
    // A new number for each call, so that a marker still under way from a call that timed out is
    // not taken for this one.
    const uint32_t u32Marker = ++m_u32Marker;
    const Bytes marker = datagram(kPidMarker, le32(u32Marker));
    std::vector<SSent> sent;
    if (SocketDriver_send(m_pPair, marker.data(), static_cast<int32_t>(marker.size())) != 1)
    {
        ADD_FAILURE() << "the bench's marker datagram did not leave";
        return sent;
    }
    // wait_for lets go of the mutex while it waits, which lets the reader thread add datagrams;
    // the search runs again after each notification.
    std::unique_lock<std::mutex> lock(m_Mutex);
    const auto isMarker = [&](const Bytes& d) { return d.size() == 16 && loadU32(d, 8) == kPidMarker && loadU32(d, 12) == u32Marker; };
    if (!m_Arrived.wait_for(lock, kArrivalDeadline, [&] {
            for (const Bytes& d : m_aReceived)
                if (isMarker(d))
                    return true;
            return false;
        }))
    {
        ADD_FAILURE() << "what the display sent did not arrive within " << kArrivalDeadline.count() << " s";
        return sent;
    }
    std::vector<Bytes> received;
    received.swap(m_aReceived);
    // The datagrams are now in a local vector, so the reader thread need not wait while they are
    // taken apart.
    lock.unlock();
    for (const Bytes& d : received)
    {
        if (isMarker(d))
            break;
        if (d.size() >= static_cast<size_t>(kWireHeaderSize))
            sent.push_back({loadU32(d, 8), Bytes(d.begin() + kWireHeaderSize, d.end())});
    }
    return sent;
}

// The first payload word is the id asked for. Repeated requests stay in the list, in order; a
// payload shorter than a word is passed over.
std::vector<uint32_t> WidgetBench::RequestedIds(const std::vector<SSent>& sent)
{
    std::vector<uint32_t> ids;
    for (const SSent& s : sent)
        if (s.Pid == kPidParamRequest && s.Payload.size() >= 4)
            ids.push_back(loadU32(s.Payload, 0));
    return ids;
}

std::vector<SSent> WidgetBench::WithoutRequests(const std::vector<SSent>& sent)
{
    std::vector<SSent> rest;
    for (const SSent& s : sent)
        if (s.Pid != kPidParamRequest)
            rest.push_back(s);
    return rest;
}

// Bytes 0, 1 and 2 are screen, focus and select. Records that ask for a popup are listed too;
// those under 8 bytes are not.
std::vector<SScreenRequest> WidgetBench::ScreenRequests(const std::vector<SSent>& sent)
{
    std::vector<SScreenRequest> requests;
    for (const SSent& s : sent)
        if (s.Pid == kPidScreenFocusSelect && s.Payload.size() >= 8)
            requests.push_back({s.Payload[0], s.Payload[1], s.Payload[2]});
    return requests;
}

std::vector<SPopupRequest> WidgetBench::PopupRequests(const std::vector<SSent>& sent)
{
    std::vector<SPopupRequest> requests;
    for (const SSent& s : sent)
    {
        if (s.Pid != kPidScreenFocusSelect || s.Payload.size() < 8)
            continue;
        // Low byte first: payload 03 01 00 00 2C 01 01 00 gives 0x2C + 0x01 * 256 = 300, with
        // command 1 from byte 6 and tab 1 from byte 1. Id 0 means that the record asks for no
        // popup.
        const auto u16Id = static_cast<uint16_t>(s.Payload[4] | s.Payload[5] << 8);
        if (u16Id != 0)
            requests.push_back({u16Id, s.Payload[6], s.Payload[1]});
    }
    return requests;
}

void WidgetBench::Receive(ParameterParameter* pParameter, const Bytes& payload)
{
    ASSERT_NE(pParameter, nullptr);
    Bytes bytes = datagram(static_cast<uint32_t>(pParameter->Pid), payload);
    // Points into the local bytes, so the data is there just for the length of the update call.
    const SParamData handle{bytes.data(), static_cast<int32_t>(bytes.size())};
    ParameterParameter__Update(pParameter, &handle);
}

void WidgetBench::Receive(uint32_t u32Pid, const Bytes& payload)
{
    ParameterParameter* pParameter = I_GetRegisteredParameter(static_cast<int32_t>(u32Pid));
    // A failed ASSERT leaves this function, not the test that called it.
    ASSERT_NE(pParameter, nullptr) << "no parameter object has id " << u32Pid;
    Receive(pParameter, payload);
}

void WidgetBench::ReceiveGlobalState(uint32_t u32WordA, uint32_t u32WordB)
{
    // Both words are applied before the passes run, so the posted observers find A and B new
    // together, never one new and one old.
    Receive(m_GlobalStateA, le32(u32WordA));
    Receive(m_GlobalStateB, le32(u32WordB));
    Settle();
}

// Gives a copy, which later tooltips do not change. It is empty when the device's tooltip is not a
// RecordingTooltip.
std::vector<SShownTooltip> WidgetBench::Tooltips() const
{
    auto* pTooltip = EwCastObject<RecordingTooltip>(Device()->Tooltip);
    return pTooltip ? pTooltip->Shown : std::vector<SShownTooltip>{};
}

void WidgetBench::ClearTooltips()
{
    if (auto* pTooltip = EwCastObject<RecordingTooltip>(Device()->Tooltip))
        pTooltip->Shown.clear();
}

void WidgetBench::renderTo(const std::string& strPath)
{
    KitSurface* pSurface = KitCreateSurface(WIDTH, HEIGHT);
    KitBitmap* pBitmap = KitCreateBitmapOver(pSurface);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    // Everything, not only what changed since the last render.
    m_pRoot->InvalidateArea(EwNewRect(0, 0, WIDTH, HEIGHT));
    m_pRoot->UpdateGE20(canvas);
    // The canvas lets go of the bitmap before it is freed, and the surface stays until the PNG is
    // written from it.
    canvas->DetachBitmap();
    EXPECT_TRUE(KitWriteSurfacePng(pSurface, strPath.c_str())) << strPath;
    KitFreeBitmap(pBitmap);
    KitFreeSurface(pSurface);
    // Emptied first, so that a failed read does not leave the previous picture to be checked as if
    // it were new.
    m_Image = KitPngImage{};
    EXPECT_TRUE(KitReadPng(strPath, m_Image)) << strPath;
}

// The reference is to m_Image, which the next Render or Gallery overwrites. To compare two states
// with Differs, keep a copy of the first; two references would show the same picture.
const KitPngImage& WidgetBench::Render()
{
    renderTo((m_Root.path() / "render.png").string());
    return m_Image;
}

// Valid positions run from 0 to width - 1 and height - 1. Outside them the test is marked failed
// and the result is black, so a check for black could still match.
SRgb WidgetBench::Rgb(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_Image.Width || y >= m_Image.Height)
    {
        ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the last render";
        return SRgb{};
    }
    const uint8_t* p = m_Image.At(x, y);
    return SRgb{p[0], p[1], p[2]};
}

SRgb WidgetBench::RgbOf(KitColor color)
{
    return SRgb{color.Red, color.Green, color.Blue};
}

// Point2 is exclusive, and the area is cut to the display first: x from 470 to 490 looks at 470 to
// 479. An area wholly outside gives false without a failure.
bool WidgetBench::ShowsColour(KitRect area, SRgb rgb) const
{
    for (int32_t y = std::max(area.Point1.Y, 0); y < std::min(area.Point2.Y, HEIGHT); ++y)
        for (int32_t x = std::max(area.Point1.X, 0); x < std::min(area.Point2.X, WIDTH); ++x)
            if (Rgb(x, y) == rgb)
                return true;
    return false;
}

// Compares red, green and blue, not alpha. Just the part that both pictures cover counts, so a
// difference in size alone is no difference.
bool WidgetBench::Differs(const KitPngImage& a, const KitPngImage& b, KitRect area)
{
    const KitRect inside = KitIntersectRect(area, EwNewRect(0, 0, std::min(a.Width, b.Width), std::min(a.Height, b.Height)));
    for (int32_t y = inside.Point1.Y; y < inside.Point2.Y; ++y)
        for (int32_t x = inside.Point1.X; x < inside.Point2.X; ++x)
            if (a.At(x, y)[0] != b.At(x, y)[0] || a.At(x, y)[1] != b.At(x, y)[1] || a.At(x, y)[2] != b.At(x, y)[2])
                return true;
    return false;
}

std::string WidgetBench::GalleryPath(const std::string& strName)
{
    // Tests run in both display programs' builds keep a picture of each.
    const std::string strFile = strName + (kSystemDisplayBuild ? "-system-display" : "") + ".png";
    return (std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery" / strFile).string();
}

const KitPngImage& WidgetBench::Gallery(const std::string& strName)
{
    const std::string strPath = GalleryPath(strName);
    // The error code is not looked at here: without the folder the PNG cannot be written, and
    // renderTo marks the test failed with the path.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path(), ec);
    renderTo(strPath);
    return m_Image;
}

int32_t WidgetBench::TextAdvance(const KitFontResource& font, const KitString& text)
{
    FT_Library pLibrary = nullptr;
    FT_Face pFace = nullptr;
    if (FT_Init_FreeType(&pLibrary) != 0)
    {
        ADD_FAILURE() << "FreeType did not start";
        return -1;
    }
    // Stays -1 when the face cannot be opened or sized, which keeps a failure apart from an empty
    // text's 0.
    int32_t iAdvance = -1;
    if (FT_New_Face(pLibrary, KitFontFile(font.Face), 0, &pFace) == 0 &&
        FT_Set_Pixel_Sizes(pFace, 0, static_cast<FT_UInt>(font.PixelSize)) == 0)
    {
        iAdvance = 0;
        // Advances are in 1/64 pixel and are rounded one by one: 480 is 7.5 px, and (480 + 32) >>
        // 6 = 8, so three such glyphs give 24, where rounding the sum would give 23. A character
        // that fails to load adds nothing.
        for (const char16_t ch : text.View())
            if (FT_Load_Char(pFace, static_cast<FT_ULong>(ch), FT_LOAD_DEFAULT) == 0)
                iAdvance += static_cast<int32_t>((pFace->glyph->advance.x + 32) >> 6);
    }
    else
        ADD_FAILURE() << "FreeType cannot open " << KitFontFile(font.Face) << " at " << font.PixelSize << " px";
    // Null when FT_New_Face failed. The face is released before the library that owns it.
    if (pFace)
        FT_Done_Face(pFace);
    FT_Done_FreeType(pLibrary);
    return iAdvance;
}
}  // namespace displaytest
