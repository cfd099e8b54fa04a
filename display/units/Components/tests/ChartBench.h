#pragma once
// What the chart data tests share: payloads of the three chart records as
// the measurement program sends them, and a small chart that owns drawers:
// it holds the four references a chart gives its drawers and draws them
// either as a view of the bench's root (for the gallery) or straight onto a
// frame of its own, written as PNG and read back.

#include "Components/ComponentsAreaWithRangesDrawer.h"
#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsBarMarkersChart.h"
#include "Components/ComponentsChartDataProvider.h"
#include "Components/ComponentsChartDrawerInterface.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsDottedLineChartDrawer.h"
#include "Components/ComponentsLineChartDrawer.h"
#include "Components/ComponentsLineWithRangesDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumToleranceDataProvider.h"
#include "Components/ComponentsTimelineChartDrawer.h"
#include "Components/ComponentsTimelineDataProvider.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace charttest
{
using namespace displaytest;

inline constexpr float kNaN = __builtin_nanf("");

// A series of the payload: the rows given, NaN for the rest.
struct SSeries
{
    std::vector<float> Rows;
    float Wb1 = kNaN;
    float Wb2 = kNaN;
};

inline void appendFloat(Bytes& bytes, float f)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, &f, 4);
    const Bytes word = le32(u32);
    bytes.insert(bytes.end(), word.begin(), word.end());
}

inline void appendRows(Bytes& bytes, const std::vector<float>& rows, size_t uCount)
{
    for (size_t i = 0; i < uCount; ++i)
        appendFloat(bytes, i < rows.size() ? rows[i] : kNaN);
}

inline void appendSeries(Bytes& bytes, const SSeries& series)
{
    appendRows(bytes, series.Rows, 144);
    appendFloat(bytes, series.Wb1);
    appendFloat(bytes, series.Wb2);
}

// StructsS_SPECTRUM_RESULTS: the count, bar, dash, line, a zero status and
// range violation.
inline Bytes SpectrumPayload(uint32_t u32Valid, const SSeries& bar, const SSeries& dash = {}, const SSeries& line = {})
{
    Bytes bytes = le32(u32Valid);
    for (const SSeries* p : {&bar, &dash, &line})
        appendSeries(bytes, *p);
    bytes.resize(StructsS_SPECTRUM_RESULTS::WIRE_SIZE, 0);
    return bytes;
}

// StructsS_SPECTRUM_TOLERANCE: the count, lower, middle, upper limit.
inline Bytes TolerancePayload(uint32_t u32Valid, const SSeries& lower, const SSeries& middle, const SSeries& upper)
{
    Bytes bytes = le32(u32Valid);
    for (const SSeries* p : {&lower, &middle, &upper})
        appendSeries(bytes, *p);
    return bytes;
}

// StructsS_XT_CHART: both lines and the validity flag.
inline Bytes TimelinePayload(const std::vector<float>& line1, const std::vector<float>& line2)
{
    Bytes bytes;
    appendRows(bytes, line1, 390);
    appendRows(bytes, line2, 390);
    const Bytes valid = le32(1);
    bytes.insert(bytes.end(), valid.begin(), valid.end());
    return bytes;
}

inline std::vector<float> Constant(size_t uCount, float f)
{
    return std::vector<float>(uCount, f);
}

// StructsS_SPECTRUM_ZOOM_X_RESPONSE: the first and last index of the window.
inline Bytes ZoomX(uint32_t u32Start, uint32_t u32Stop)
{
    Bytes bytes = le32(u32Start);
    const Bytes stop = le32(u32Stop);
    bytes.insert(bytes.end(), stop.begin(), stop.end());
    return bytes;
}

// StructsS_SPECTRUM_ZOOM_Y_RESPONSE: the bottom of the level axis and the
// resolution's enumeration id.
inline Bytes ZoomY(float fStart, int32_t iResolution)
{
    Bytes bytes;
    appendFloat(bytes, fStart);
    const Bytes resolution = le32(static_cast<uint32_t>(iResolution));
    bytes.insert(bytes.end(), resolution.begin(), resolution.end());
    return bytes;
}

// The chart side of a drawer: the references it reads on every draw.
class CChartOwner : public CoreRectView
{
    KIT_CLASS(CChartOwner, CoreRectView, "Test::ChartOwner")
public:
    float PixelPerValue = 1.0f;
    KitPoint DrawingSize{576, 200};
    float MinValue = 0.0f;
    KitRef<KitObject> Provider;

    float OnGetPixelPerValue() { return PixelPerValue; }
    void OnSetPixelPerValue(float f) { PixelPerValue = f; }
    KitPoint OnGetDrawingSize() { return DrawingSize; }
    void OnSetDrawingSize(KitPoint p) { DrawingSize = p; }
    float OnGetMinValue() { return MinValue; }
    void OnSetMinValue(float f) { MinValue = f; }
    KitObject* OnGetProvider() { return Provider; }
    void OnSetProvider(KitObject* p) { Provider = p; }

    void Attach(ComponentsChartDrawerInterface* pDrawer)
    {
        pDrawer->PixelPerValue =
            KitPropRef<float>(this, &CChartOwner::OnGetPixelPerValue, &CChartOwner::OnSetPixelPerValue);
        pDrawer->DrawingSize =
            KitPropRef<KitPoint>(this, &CChartOwner::OnGetDrawingSize, &CChartOwner::OnSetDrawingSize);
        pDrawer->MinValue = KitPropRef<float>(this, &CChartOwner::OnGetMinValue, &CChartOwner::OnSetMinValue);
        pDrawer->DataProvider = KitPropRef<KitObject*>(this, &CChartOwner::OnGetProvider, &CChartOwner::OnSetProvider);
    }

    // As a view: every drawer with its series over start..stop, the area
    // at the view's top-left corner.
    struct SLayer
    {
        KitRef<ComponentsChartDrawerInterface> Drawer;
        int32_t Series = 0;
    };
    std::vector<SLayer> Layers;  // kept alive by the test's references
    int32_t Start = 0;
    int32_t Stop = 0;
    int32_t Cursor = -1;

    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t, bool bBlend) override
    {
        const KitRect area = KitMoveRect(Bounds, offset);
        const KitRect inside = KitIntersectRect(clip, area);
        for (const SLayer& layer : Layers)
            layer.Drawer->Draw(layer.Series, Start, Stop, pCanvas, inside, bBlend, Cursor, area.Point1);
    }
};

class ChartBench : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Owner = KitNew<CChartOwner>();
    }

    CChartOwner* Owner() const { return m_Owner; }

    // The chart views' side: a record from the wire, a drawing pass, a tap.
    void ReceiveAndSettle(ParameterParameter* pParameter, const Bytes& payload)
    {
        Receive(pParameter, payload);
        Settle();
    }
    // The first drawing gives the bands or slots their x; the labels follow
    // in the pass after it.
    void DrawOnce()
    {
        Render();
        Settle();
    }
    // A tap that lasts past the touch area's shortest pressed look.
    std::vector<SPopupRequest> PopupsOfTap(KitPoint at)
    {
        Sent();
        Tap(at);
        RunFor(200);
        return PopupRequests(Sent());
    }

    template <class T>
    T* NewDrawer(ComponentsChartDataProvider* pProvider)
    {
        T* pDrawer = KitNew<T>();
        m_Owner->Attach(pDrawer);
        m_Owner->Provider = pProvider;
        m_aKeep.push_back(pDrawer);
        return pDrawer;
    }
    template <class P>
    P* NewProvider(KitObject* pRecord)
    {
        P* pProvider = KitNew<P>();
        pProvider->OnSetData(pRecord);
        m_aKeep.push_back(pProvider);
        return pProvider;
    }

    StructsS_SPECTRUM_RESULTS* Spectrum() { return EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT); }
    StructsS_SPECTRUM_TOLERANCE* Tolerance() { return EwGetAutoObject(ParametersRT60_LEVEL_MARKER); }
    StructsS_XT_CHART* Timeline() { return EwGetAutoObject(ParametersSLM_XT_CHART_DATA); }

    // One draw on a black frame of the owner's drawing size plus the
    // margin around it; the clip is the drawing area. Written as PNG and
    // read back.
    const KitPngImage& Paint(ComponentsChartDrawerInterface* pDrawer, int32_t iSeries, int32_t iStart, int32_t iStop,
                             int32_t iCursor = -1, bool bBlend = true, int32_t iMargin = 0)
    {
        const KitPoint size{m_Owner->DrawingSize.X + 2 * iMargin, m_Owner->DrawingSize.Y + 2 * iMargin};
        KitBitmap* pBitmap = KitCreateBitmap(size, 1);
        EXPECT_NE(pBitmap, nullptr);
        const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
        canvas->AttachBitmap(pBitmap);
        const KitRect frame = EwNewRect(0, 0, size.X, size.Y);
        canvas->FillRectangle(frame, frame, KitColors(KitColor::FromWord(0xFF000000)), false);
        const KitRect area =
            EwNewRect(iMargin, iMargin, iMargin + m_Owner->DrawingSize.X, iMargin + m_Owner->DrawingSize.Y);
        pDrawer->Draw(iSeries, iStart, iStop, canvas, area, bBlend, iCursor, area.Point1);
        const std::string strPath = (m_Root.path() / "chart.png").string();
        EXPECT_TRUE(KitWriteSurfacePng(KitGetFrame(pBitmap, 0), strPath.c_str()));
        canvas->DetachBitmap();
        KitFreeBitmap(pBitmap);
        EXPECT_TRUE(KitReadPng(strPath, m_Image));
        return m_Image;
    }
    SRgb At(int32_t x, int32_t y) const
    {
        const uint8_t* p = m_Image.At(x, y);
        return {p[0], p[1], p[2]};
    }
    uint8_t AlphaAt(int32_t x, int32_t y) const { return m_Image.At(x, y)[3]; }
    // Whether a pixel of the area is not black.
    bool Inked(KitRect area) const
    {
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (At(x, y) != SRgb{})
                    return true;
        return false;
    }

    KitPngImage m_Image;

private:
    KitRef<CChartOwner> m_Owner;
    std::vector<KitRef<KitObject>> m_aKeep;
};

inline SRgb ColorOf(KitColor (UtilsColorsHelperClass::*getter)())
{
    const KitColor color = (EwGetAutoObject(UtilsColors)->*getter)();
    return {color.Red, color.Green, color.Blue};
}
}  // namespace charttest
