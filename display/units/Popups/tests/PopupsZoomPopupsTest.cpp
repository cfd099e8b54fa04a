// The chart zoom popups on the test clock, opened from their popup ids'
// rows as the root opens them: the level window in whole divisions, the
// resolution changes from the button and from the knob, the axis limits,
// what goes out when, and the band labels of the spectrum's band zoom.
#include "Popups/PopupsXZoom.h"
#include "Popups/PopupsYZoom.h"
#include "Popups/PopupsYZoomRightAligned.h"

#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Structs/Structs.h"
#include "Utils/UtilsHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace popups_zoom_popups_test
{
namespace
{
using namespace displaytest;

// Ids of the resolution in the zoom record, not decibels. With the spectrum's ten divisions they
// give windows of 200, 100, 50 and 25 dB.
constexpr int32_t k20 = 0, k10 = 1, k5 = 2, k2z5 = 3;

// Builds the eight bytes of a level zoom record: the bit pattern of the start, then the resolution
// id. The same bytes serve as received input and as expected output. For 20 dB at k10 the pattern
// 0x41A00000 goes first, then 1.
Bytes yZoom(float fStart, int32_t iResolution)
{
    uint32_t u32 = 0;
    // Copying the bytes keeps the float's bit pattern; a cast would convert 20.0f to the integer
    // 20.
    std::memcpy(&u32, &fStart, 4);
    Bytes b = le32(u32);
    const Bytes r = le32(static_cast<uint32_t>(iResolution));
    b.insert(b.end(), r.begin(), r.end());
    return b;
}

// The band zoom record is two indices, the start first and then the stop, both inclusive band
// numbers rather than frequencies.
Bytes xZoom(uint32_t u32Start, uint32_t u32Stop)
{
    Bytes b = le32(u32Start);
    const Bytes s = le32(u32Stop);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

class PopupsZoomPopupsTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        Settle();
    }
    void TearDown() override
    {
        // Some tests end with their popup still open, and a failed assertion can leave one behind
        // too, so all are closed before the bench is taken down.
        CloseAllPopups();
        PopupBench::TearDown();
    }
    // Builds the popup's data from the id's row in m_Table and opens it as T. The result is null
    // when there is no data for the id, so callers assert it before use.
    template <class T>
    T* open(uint16_t u16Id)
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(u16Id, 0, m_Table);
        if (!data)
            return nullptr;
        m_aKeep.push_back(data.get());
        // The parameters of the popup stay alive, values and all, as long as
        // the test looks at them.
        m_aKeep.push_back(data->PopupParameter.get());
        m_aKeep.push_back(data->PopupParameter1.get());
        T* pPopup = OpenShown<T>(data);
        // The popup is kept as well, so the returned raw pointer stays valid until the fixture
        // goes, even after the popup has been closed.
        m_aKeep.push_back(pPopup);
        return pPopup;
    }
    // Escape merely asks for the popup to close. The test then closes it here in the root's place,
    // so that the next case opens a new popup.
    void closeAsAsked()
    {
        m_pManager->ClosePopup(nullptr);
        Settle();
    }
    // Bounds are relative to the owner, so the origins of the owners are added on the way up. The
    // loop ends before the outermost group, whose own origin is left out.
    static KitPoint centreOf(CoreRectView* pView)
    {
        const KitRect r = pView->Bounds;
        KitPoint at{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2};
        for (CoreGroup* p = pView->Owner(); p && p->Owner(); p = p->Owner())
        {
            at.X += p->Bounds.Point1.X;
            at.Y += p->Bounds.Point1.Y;
        }
        return at;
    }
    // A finger from the point by the offset, in steps, and up again; what
    // went out while it moved.
    std::vector<SSent> drag(KitPoint from, KitPoint by)
    {
        Press(from);
        Settle();
        std::vector<SSent> during = Sent();
        for (int32_t k = 1; k <= 8; ++k)
        {
            // Multiplying before dividing makes the eighth step land exactly on the full offset:
            // 40 pixels go in steps of 5.
            MoveTo(KitPoint{from.X + by.X * k / 8, from.Y + by.Y * k / 8});
            RunFor(20);
            const std::vector<SSent> s = Sent();
            during.insert(during.end(), s.begin(), s.end());
        }
        Release();
        return during;
    }
    static std::vector<SSent> of(ParameterParameter* pParameter, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == static_cast<uint32_t>(pParameter->Pid))
                out.push_back(s);
        return out;
    }
    // A label as it reads, its markup undone and no-break spaces as spaces.
    static std::string shown(ComponentsPushButton& label)
    {
        std::u16string out;
        bool bEscaped = false;
        for (char16_t c : label.Label.View())
        {
            if (!bEscaped && c == u'%')
            {
                bEscaped = true;
                continue;
            }
            if (!bEscaped && c == u'^')
                continue;
            // The no-break space becomes a plain one, so the expected texts can be written as "20
            // dB".
            out += c == u'\u00A0' ? u' ' : c;
            bEscaped = false;
        }
        return KitString(std::u16string_view(out)).ToUtf8();
    }
    // This is the record the popup itself works on, so the tests see the start after the popup has
    // corrected it, not the value that was received.
    static StructsS_SPECTRUM_ZOOM_Y_RESPONSE* yRecord(UtilsPopup* pPopup)
    {
        return EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(pPopup->Parameter.get());
    }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_aKeep;
};

struct SYCase
{
    const char* pWhat;
    uint16_t Id;
    const char* pZoom;
    // Start and resolution as received, before the popup places the window.
    float fStart;
    int32_t iResolution;
    // What the popup shows at once.
    float fShownStart;
    const char* pLower;
    const char* pUpper;
};

TEST_F(PopupsZoomPopupsTest, TheLevelWindowIsPlacedInWholeStepsInsideTheAxis)
{
    // As a received start it must end up at the axis minimum. It is not used as an expected value,
    // since NaN equals nothing, itself included.
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The spectrum's axis is that of its dB unit, -100 to 200 dB; the
    // sound-insulation result's -20 to 120 dB over 12 labels.
    const SYCase aCases[] = {
        {"inside", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", 20.0f, k10, 20.0f, "20 dB", "120 dB"},
        {"cut to the step", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", 27.0f, k10, 20.0f, "20 dB", "120 dB"},
        {"cut toward zero", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", -27.0f, k10, -20.0f, "-20 dB", "80 dB"},
        {"above the maximum", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", 190.0f, k10, 100.0f, "100 dB", "200 dB"},
        {"below the minimum", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", -180.0f, k20, -100.0f, "-100 dB", "100 dB"},
        {"not a number", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", kNaN, k5, -100.0f, "-100 dB", "-50 dB"},
        {"far off", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", 1e30f, k2z5, 175.0f, "175 dB", "200 dB"},
        {"sound insulation", 110, "SI_RESULT_ZOOM_PAN_Y", 100.0f, k10, 0.0f, "0 dB", "120 dB"},
        {"sound insulation low", 110, "SI_RESULT_ZOOM_PAN_Y", -60.0f, k5, -20.0f, "-20 dB", "40 dB"},
    };
    // A start is cut toward zero to a step, so 27 gives 20 and -27 gives -20, not -30. It is then
    // held so that the whole window fits: at k10 the spectrum's 100 dB window can start no higher
    // than 200 - 100 = 100. The sound-insulation window has 12 divisions, so k10 spans 120 dB and
    // the latest start is 120 - 120 = 0.
    for (const SYCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        KitRef<ParameterParameter> zoom = ParametersObjectByName(c.pZoom);
        // The record is received before the popup opens, because the case is about how opening
        // places the window.
        Receive(zoom, yZoom(c.fStart, c.iResolution));
        Settle();
        auto* pPopup = open<PopupsYZoom>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(yRecord(pPopup)->Start, c.fShownStart);
        EXPECT_EQ(shown(pPopup->LowerLabel), c.pLower);
        EXPECT_EQ(shown(pPopup->UpperLabel), c.pUpper);
        // The window on the slider, in steps from the top.
        const int32_t iStep = pPopup->Step;
        EXPECT_EQ(pPopup->Slider.Divisions, static_cast<int32_t>((pPopup->AxisMax - pPopup->AxisMin) / iStep));
        // The slider counts downwards from AxisMax, so Val2 belongs to the lower edge. With a step
        // of 10 and a start of 20 dB on the -100 to 200 axis, there are 30 divisions and Val2 is
        // (200 - 20) / 10 = 18.
        EXPECT_EQ(pPopup->Slider.Val2, static_cast<int32_t>((pPopup->AxisMax - c.fShownStart) / iStep));
        // The popup may have moved the start to fit, yet that correction stays in the display
        // until the user changes something.
        EXPECT_TRUE(of(zoom, Sent()).empty()) << "placing sends nothing";
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        closeAsAsked();
    }
}

TEST_F(PopupsZoomPopupsTest, TheResolutionButtonAndTheUpperKnobKeepTheWindowWhereTheUserLooks)
{
    KitRef<ParameterParameter> zoom = ParametersObjectByName("SLM_SPECTRUM_ZOOM_PAN_Y");
    struct SCase
    {
        const char* pWhat;
        float fStart;
        int32_t iFrom;
        // True taps the resolution button, which keeps the middle of the window; false drags the
        // upper knob, which keeps one edge.
        bool bButton;   // else the upper knob, dragged towards the middle
        int32_t iTo;
        float fStartAfter;
    };
    const SCase aCases[] = {
        // 10 labels: 5 times the difference, rounded; then on the step.
        {"button 2.5 to 5", 20.0f, k2z5, true, k5, 10.0f},
        {"button 5 to 10", 20.0f, k5, true, k10, -10.0f},
        {"button 20 to 2.5", -20.0f, k20, true, k2z5, 70.0f},
        // The top stays: 10 divisions of the difference.
        {"knob 5 to 2.5", 20.0f, k5, false, k2z5, 45.0f},
    };
    // The button moves the start by five times the old minus the new division: 20 + 5 * (2.5 - 5)
    // = 7.5 is expected at 10, 20 + 5 * (5 - 10) = -5 at -10, and -20 + 5 * (20 - 2.5) = 67.5 at
    // 70. The knob gives 20 + 10 * (5 - 2.5) = 45, so the top stays at 70 dB.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        Receive(zoom, yZoom(c.fStart, c.iFrom));
        Settle();
        auto* pPopup = open<PopupsYZoom>(67);
        ASSERT_NE(pPopup, nullptr);
        std::vector<SSent> sent;
        if (c.bButton)
        {
            Tap(centreOf(&pPopup->ResolutionButton), 80);
            Settle();
            sent = Sent();
            // A touch beside the controls asks to close the zoom, so a tap on the button must not
            // be taken for one.
            EXPECT_TRUE(PopupRequests(sent).empty()) << "the button is no touch beside the controls";
        }
        else
        {
            const std::vector<SSent> during = drag(centreOf(&pPopup->Slider.FirstKnob), KitPoint{0, 40});
            EXPECT_TRUE(of(zoom, during).empty()) << "nothing before the drag ends";
            // The finger was lifted at the end of drag(), and settling lets that release take
            // effect before its message is read.
            Settle();
            sent = Sent();
        }
        EXPECT_EQ(yRecord(pPopup)->Resolution->ID, c.iTo);
        EXPECT_EQ(yRecord(pPopup)->Start, c.fStartAfter);
        // One message carries the new start and the new resolution together, so the receiver never
        // gets one without the other.
        EXPECT_EQ(of(zoom, sent), (std::vector<SSent>{{static_cast<uint32_t>(zoom->Pid), yZoom(c.fStartAfter, c.iTo)}}));
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        closeAsAsked();
    }
}

TEST_F(PopupsZoomPopupsTest, PanningGoesOutOnceAtTheEndOfTheDragAndStopsAtTheAxis)
{
    struct SCase
    {
        const char* pWhat;
        uint16_t Id;
        const char* pZoom;
        float fStart;
        int32_t iResolution;
        int32_t iDy;          // of the finger on the bar
        float fStartAfter;
        // Whether the popup offers the resolution button; it has to be both visible and enabled,
        // or neither.
        bool bButton;
        // Whether the slider's knobs may change the resolution, as opposed to panning alone.
        bool bZoom;
    };
    const SCase aCases[] = {
        {"spectrum down to the minimum", 67, "SLM_SPECTRUM_ZOOM_PAN_Y", 20.0f, k10, 400, -100.0f, true, true},
        {"sound insulation up to the maximum", 110, "SI_RESULT_ZOOM_PAN_Y", -20.0f, k5, -400, 60.0f, false, false},
        {"sound insulation down to the minimum", 110, "SI_RESULT_ZOOM_PAN_Y", 60.0f, k5, 400, -20.0f, false, false},
        {"level-time chart", 112, "SLM_XT_CHART_ZOOM_PAN_Y", 20.0f, k10, 400, -100.0f, false, true},
    };
    // Dragging down lowers the window and dragging up raises it, each time further than the axis
    // allows. The start then stops at the minimum, or at the maximum less the window: for sound
    // insulation at k5 that is 120 - 12 * 5 = 60.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        KitRef<ParameterParameter> zoom = ParametersObjectByName(c.pZoom);
        Receive(zoom, yZoom(c.fStart, c.iResolution));
        Settle();
        auto* pPopup = open<PopupsYZoom>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->ResolutionButton.Visible, c.bButton);
        EXPECT_EQ(pPopup->ResolutionButton.Enabled, c.bButton);
        EXPECT_EQ(pPopup->Slider.AllowZoom, c.bZoom);
        // The bar is dragged rather than a knob, so the window moves as a whole and the resolution
        // must come back unchanged in the record.
        const std::vector<SSent> during = drag(centreOf(&pPopup->Slider.Bar), KitPoint{0, c.iDy});
        EXPECT_TRUE(of(zoom, during).empty()) << "nothing while the finger moves";
        Settle();
        EXPECT_EQ(yRecord(pPopup)->Start, c.fStartAfter);
        EXPECT_EQ(of(zoom, Sent()), (std::vector<SSent>{{static_cast<uint32_t>(zoom->Pid), yZoom(c.fStartAfter, c.iResolution)}}));
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        closeAsAsked();
    }
}

TEST_F(PopupsZoomPopupsTest, TheLevelTimeChartsZoomStandsAtTheRightEdge)
{
    auto* pLeft = open<PopupsYZoom>(67);
    ASSERT_NE(pLeft, nullptr);
    EXPECT_EQ(pLeft->Slider.Bounds, EwNewRect(16, 170, 64, 580));
    EXPECT_EQ(pLeft->ZoomGraphic.Bounds, EwNewRect(20, 170, 60, 580));
    EXPECT_EQ(pLeft->ResolutionButton.Bounds, EwNewRect(70, 335, 170, 415));
    Gallery("PopupsYZoom-spectrum");
    Key(UtilsPopup::KEYCODE_ESCAPE);
    Settle();
    closeAsAsked();
    // The panning test opens the same id as a PopupsYZoom, so this class has to stay usable as
    // one.
    auto* pRight = open<PopupsYZoomRightAligned>(112);
    ASSERT_NE(pRight, nullptr);
    // Slider and graphic mirror the left-hand ones about x = 240, with the same height: 16 to 64
    // becomes 480 - 64 = 416 to 480 - 16 = 464.
    EXPECT_EQ(pRight->Slider.Bounds, EwNewRect(416, 170, 464, 580));
    EXPECT_EQ(pRight->ZoomGraphic.Bounds, EwNewRect(420, 170, 460, 580));
    EXPECT_EQ(pRight->LowerLabel.Bounds, EwNewRect(310, 551, 410, 601));
    EXPECT_EQ(pRight->UpperLabel.Bounds, EwNewRect(310, 149, 410, 199));
    Gallery("PopupsYZoomRightAligned-xt-chart");
    // A touch beside the controls closes the zoom.
    Tap(KitPoint{240, 400}, 80);
    Settle();
    // The popup has only asked to close and is still open here; TearDown closes it.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{112, 2, 0}}));
}

// The index of the band with the frequency in the resolution's table.
int32_t bandOf(int32_t iResolution, float fHz)
{
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    // The comparison is exact, so the frequency has to be written just as the table holds it. The
    // first index that matches is returned.
    for (int32_t i = 0; i < 200; ++i)
        if (pHelper->GetFrequencyLabelValSLM(iResolution, i) == fHz)
            return i;
    // The test is marked as failed but goes on with band 0, since a function that returns a value
    // cannot use a fatal gtest assertion.
    ADD_FAILURE() << fHz << " Hz is no band";
    return 0;
}

TEST_F(PopupsZoomPopupsTest, TheBandLabelsReadInHertzBelowAndKilohertzFrom1000)
{
    KitRef<ParameterParameter> resolution = ParametersObjectByName("SLM_SPECTRUM_OCTRES");
    KitRef<ParameterParameter> zoom = ParametersObjectByName("SLM_SPECTRUM_ZOOM_PAN_X");
    constexpr int32_t kThirds = 2;
    // The resolution selects the table of bands, so it is received before the popup opens and
    // matches the one bandOf() searches.
    Receive(resolution, le32(kThirds));
    Settle();
    struct SCase
    {
        float fLower;
        float fUpper;
        const char* pLower;
        const char* pUpper;
    };
    const SCase aCases[] = {
        {800.0f, 1250.0f, "800 Hz", "1.25 kHz"},
        {1000.0f, 12500.0f, "1 kHz", "12.5 kHz"},
        {31.5f, 100.0f, "31.5 Hz", "100 Hz"},
    };
    // One popup stays open for all the cases, so this checks that the labels follow a range
    // received later, not just the one found at opening.
    auto* pPopup = open<PopupsXZoom>(66);
    ASSERT_NE(pPopup, nullptr);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pLower);
        Receive(zoom, xZoom(static_cast<uint32_t>(bandOf(kThirds, c.fLower)), static_cast<uint32_t>(bandOf(kThirds, c.fUpper))));
        Settle();
        EXPECT_EQ(shown(pPopup->LowerLabel), c.pLower);
        EXPECT_EQ(shown(pPopup->UpperLabel), c.pUpper);
    }
    // A band past the table reads as band 0.
    Receive(zoom, xZoom(0, 5000));
    Settle();
    // The lower index is 0 itself, so equal labels show that 5000 fell back to band 0. The raw
    // labels are compared here, markup included.
    EXPECT_EQ(pPopup->UpperLabel.Label, pPopup->LowerLabel.Label);
    Gallery("PopupsXZoom-thirds");
}

TEST_F(PopupsZoomPopupsTest, TheBandSliderSendsEachRangeAsTheFingerMovesAndWithoutBandsHasNone)
{
    KitRef<ParameterParameter> result = ParametersObjectByName("SLM_SPECTRUM_RESULT");
    KitRef<ParameterParameter> zoom = ParametersObjectByName("SLM_SPECTRUM_ZOOM_PAN_X");
    // This raw pointer shares the object held by the reference above, so it is valid as long as
    // that reference is.
    auto* pResult = EwCastObject<StructsS_SPECTRUM_RESULTS>(result.get());
    ASSERT_NE(pResult, nullptr);
    struct SCase
    {
        const char* pWhat;
        uint32_t u32Bands;
        int32_t iMax;   // of the slider, -1 for no range
    };
    // The highest index is one less than the number of bands, so 36 bands give 35. The huge count
    // is limited to 144 bands and gives 143, and zero bands give the slider no range at all.
    const SCase aCases[] = {{"thirds", 36, 35}, {"none", 0, -1}, {"more than a record holds", 0xFFFFFFFF, 143}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        pResult->OnSetNumValidBands(c.u32Bands);
        // Each case starts again from bands 2 to 20, because the drag of the case before has moved
        // the range in the same parameter.
        Receive(zoom, xZoom(2, 20));
        Settle();
        auto* pPopup = open<PopupsXZoom>(66);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_FALSE(zoom->SendingLocked) << "the popup does not hold the range back";
        if (c.iMax < 0)
        {
            // Without bands the slider is not connected to the zoom parameter, so a drag has
            // nothing to write to.
            EXPECT_EQ(pPopup->Slider.Parameter.get(), nullptr);
        }
        else
        {
            EXPECT_EQ(pPopup->Slider.Parameter.get(), zoom.get());
            EXPECT_EQ(pPopup->Slider.MaxValue, c.iMax);
        }
        // A tap that moves nothing sends nothing.
        Tap(centreOf(&pPopup->Slider.Slider.LeftKnob), 80);
        Settle();
        EXPECT_TRUE(of(zoom, Sent()).empty());
        // Unlike the level zoom, which sends at the end of the drag, this slider is expected to
        // send while the finger moves; these are the messages from before the release is
        // processed.
        const std::vector<SSent> during = of(zoom, drag(centreOf(&pPopup->Slider.Slider.RightKnob), KitPoint{80, 0}));
        Settle();
        const std::vector<SSent> after = of(zoom, Sent());
        auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_X_RESPONSE>(zoom.get());
        if (c.iMax < 0)
        {
            EXPECT_TRUE(during.empty());
            EXPECT_TRUE(after.empty());
            // The drag took place in this case too, so unchanged indices show that it had no
            // effect on the record.
            EXPECT_EQ(pZoom->idxStart, 2u);
            EXPECT_EQ(pZoom->idxStop, 20u);
        }
        else
        {
            EXPECT_TRUE(pZoom->idxStart != 2u || pZoom->idxStop != 20u) << "the drag moved the range";
            // The steps of the finger went out while it moved, each range
            // once, the last the one the record holds; the release adds
            // nothing.
            ASSERT_GE(during.size(), 2u);
            for (size_t i = 1; i < during.size(); ++i)
                EXPECT_NE(during[i].Payload, during[i - 1].Payload) << "step " << i;
            // Neighbours differ and the last range sent equals the record, so the receiver ends up
            // with what the display shows.
            EXPECT_EQ(during.back().Payload, xZoom(pZoom->idxStart, pZoom->idxStop));
            EXPECT_NE(during.front().Payload, xZoom(pZoom->idxStart, pZoom->idxStop)) << "sent only at the end";
            EXPECT_TRUE(after.empty());
            EXPECT_FALSE(zoom->SendingLocked);
        }
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        closeAsAsked();
    }
}
}  // namespace
}  // namespace popups_zoom_popups_test
