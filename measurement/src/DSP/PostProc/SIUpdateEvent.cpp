/*
 * Maps a changed parameter to the output bytes it makes stale, through a constant table.
 * RaiseEvents sets the bytes of the matching row in the shared SIUpdateEvent object, and Take
 * reads and clears one of them, so several raises before a Take collapse into one update.
 */
#include "DSP/PostProc/SIUpdateEvent.h"

#include <iterator>

namespace Qor_Engine
{
CSIUpdateEvent SIUpdateEvent;

namespace
{
struct SRow
{
    CParams::Enum eId;
    bool bCalculation;
    bool bRating;
    bool bSpectrum;
    bool bCursorSpectrum;
};
constexpr SRow kaParamFwdMap[] = {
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
};
static_assert(std::size(kaParamFwdMap) == 11);
}  // namespace

// The rows hold each id once, so the search ends at the first match; SI_RATING_VISIBLE, for
// example, sets RATING and CURSOR_SPECTRUM and leaves SPECTRUM and CALCULATION as they were.
void CSIUpdateEvent::RaiseEvents(CParams::Enum eId)
{
    for (const SRow& row : kaParamFwdMap)
    {
        if (row.eId != eId)
            continue;
        if (row.bCalculation)
            m_au8Event[CALCULATION] = 1;
        if (row.bRating)
            m_au8Event[RATING] = 1;
        if (row.bSpectrum)
            m_au8Event[SPECTRUM] = 1;
        if (row.bCursorSpectrum)
            m_au8Event[CURSOR_SPECTRUM] = 1;
        return;
    }
}

bool CSIUpdateEvent::Take(EByte eByte)
{
    const bool bRaised = m_au8Event[eByte] != 0;
    m_au8Event[eByte] = 0;
    return bRaised;
}
}  // namespace Qor_Engine
