// The sound-insulation update events: which outputs each parameter makes
// stale, read and cleared one byte at a time.

#include "DSP/PostProc/SIUpdateEvent.h"

#include <gtest/gtest.h>

namespace si_update_event_test
{

using namespace Qor_Engine;

namespace
{
// The expected outputs for one parameter, in the order in which the test takes them.
struct SRow
{
    CParams::Enum eId;
    bool bCalculation;
    bool bRating;
    bool bSpectrum;
    bool bCursorSpectrum;
};

TEST(SIUpdateEvent, EachParameterRaisesExactlyTheBytesOfItsRow)
{
    // Written out by hand and not read from the code under test, so a changed row there shows up
    // here. The last two parameters have no row and must leave the bytes alone.
    const SRow kaRows[] = {
        {CParams::SI_PARTITION_FINISH, false, true, true, true},
        {CParams::SI_PARTITION_START_RESPONSE, false, true, true, true},
        {CParams::SI_MEAS_AVERAGES, true, true, true, true},
        {CParams::SI_RATING_VISIBLE, false, true, false, true},
        {CParams::SI_SPECTRUM_VISIBLE, false, false, true, true},
        {CParams::CURSOR_POSITION, false, false, true, true},
        {CParams::SI_TOP_MENU_SELECT, false, true, true, true},
        {CParams::SI_PARTITION_AREA_SIZE, true, true, true, true},
        {CParams::SI_SENDING_ROOM_VOLUME, true, true, true, true},
        {CParams::SI_RECEIVING_ROOM_VOLUME, true, true, true, true},
        {CParams::SI_ANGLE_OF_INCIDENCE, true, true, true, true},
        // Without a row: nothing.
        {CParams::SI_SPECTRUM_ZOOM_X_START_IDX, false, false, false, false},
        {CParams::RT60_TIME_VISIBLE, false, false, false, false},
    };
    // One object serves the whole loop. This works because the four Take() calls clear what a row
    // raised, so the next row starts with nothing set.
    CSIUpdateEvent events;
    for (const SRow& row : kaRows)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[row.eId]);
        events.RaiseEvents(row.eId);
        EXPECT_EQ(events.Take(CSIUpdateEvent::CALCULATION), row.bCalculation);
        EXPECT_EQ(events.Take(CSIUpdateEvent::RATING), row.bRating);
        EXPECT_EQ(events.Take(CSIUpdateEvent::SPECTRUM), row.bSpectrum);
        EXPECT_EQ(events.Take(CSIUpdateEvent::CURSOR_SPECTRUM), row.bCursorSpectrum);
    }
}

// Two messages may arrive before an output is worked out, so the raised bytes have to add up, and
// a reader of one byte must not lose the others.
TEST(SIUpdateEvent, RaisingNeverClearsAndTakingClearsOneByte)
{
    CSIUpdateEvent events;
    events.RaiseEvents(CParams::SI_MEAS_AVERAGES);
    events.RaiseEvents(CParams::SI_RATING_VISIBLE);  // its zeros leave the calculation set
    EXPECT_TRUE(events.IsRaised(CSIUpdateEvent::CALCULATION));
    EXPECT_TRUE(events.Take(CSIUpdateEvent::CALCULATION));
    // The second Take() finds the byte already cleared by the first.
    EXPECT_FALSE(events.Take(CSIUpdateEvent::CALCULATION));
    EXPECT_TRUE(events.IsRaised(CSIUpdateEvent::SPECTRUM)) << "the other bytes stay";
}
}  // namespace
}  // namespace si_update_event_test
