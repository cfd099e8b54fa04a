/*
 * Builds the list of wideband level types that goes into a level-meter setup, and converts the
 * user's selection between its parameters and the form the displays use. The measurement function
 * decides first: sound insulation has a fixed list, otherwise a parameter chooses between the
 * loggable levels as a whole and the user's selection. The fill methods append through addSignal,
 * which drops what does not belong, so they hand over candidates unchecked and the order of the
 * calls is the order in the list. CSlmWbRecordingSignals::get keeps the finished list and copies
 * it out until it is cleared or the function changes.
 */
#include "Core/Recording/SlmRecordingSignals.h"

#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"

#include <algorithm>

namespace Qor_Engine
{
namespace
{
// The parameter reads inverted: 0 means all signals, any other value means the user's selection.
bool isAllSignals()
{
    return ParamData.getValue(CParams::SLM_RECORDING_ALL_SIGNALS) == 0;
}
}  // namespace

bool CSlmSignalList::isSignalAlreadyInTable(const CRecordingSlmSetup::SData& setup, uint32_t u32Type)
{
    // NumOfSignals is clamped, so a count beyond the array cannot make the search read past its
    // end.
    const uint32_t u32Count = std::min<uint32_t>(setup.NumOfSignals, CRecordingSlmSetup::SIGNALS_N);
    return std::find(setup.Signals, setup.Signals + u32Count, u32Type) != setup.Signals + u32Count;
}

// Drops an unknown type, OFF_STD, a duplicate and anything beyond SIGNALS_N without telling the
// caller. The fill methods rely on this: the OFF_STD from fixedPair, for instance, simply vanishes
// here.
void CSlmSignalList::addSignal(CRecordingSlmSetup::SData& setup, uint32_t u32Type)
{
    if (u32Type >= CSlmLevelType::ENUM_N || u32Type == CSlmLevelType::OFF_STD ||
        setup.NumOfSignals >= CRecordingSlmSetup::SIGNALS_N || isSignalAlreadyInTable(setup, u32Type))
        return;
    setup.Signals[setup.NumOfSignals++] = u32Type;
}

bool CSlmSignalList::isLoggable(uint32_t u32Type)
{
    // The range check must stay in front, as it guards the table index. The class test is a span,
    // so it depends on the order of the values from RUNNING to RUNNING_AND_INTERVAL.
    return u32Type < CSlmLevelType::ENUM_N && CSlmLevelType::m_eLogTypeTable[u32Type] >= CLogTypes::RUNNING &&
           CSlmLevelType::m_eLogTypeTable[u32Type] <= CLogTypes::RUNNING_AND_INTERVAL;
}

bool CSlmSignalList::isLoggableWithAll(uint32_t u32Type)
{
    return u32Type < CSlmLevelType::ENUM_N && CSlmLevelType::m_eLogAllTypeTable[u32Type] >= CLogTypes::RUNNING &&
           CSlmLevelType::m_eLogAllTypeTable[u32Type] <= CLogTypes::RUNNING_AND_INTERVAL;
}

CSlmLevelType::EDxRequired CSlmSignalList::requiredClass(uint32_t u32Type)
{
    return u32Type < CSlmLevelType::ENUM_N ? CSlmLevelType::m_eDxRequiredTable[u32Type] : CSlmLevelType::DX_NONE;
}

void CSlmSignalList::fixedPair(CSlmLevelType::EDxRequired eClass, uint32_t& u32First, uint32_t& u32Second)
{
    // DX_NONE, DX_PREVIOUS and DX_NEXT end in the default branch and leave both at OFF_STD; the
    // neighbour classes are handled by fillSelectedWbSignals itself.
    u32First = u32Second = CSlmLevelType::OFF_STD;
    switch (eClass)
    {
    case CSlmLevelType::DX_LAEQ: u32First = CSlmLevelType::LAEQ; break;
    case CSlmLevelType::DX_LCEQ: u32First = CSlmLevelType::LCEQ; break;
    case CSlmLevelType::DX_LAFMAX: u32First = CSlmLevelType::LAFMAX; break;
    case CSlmLevelType::DX_LAFMAX_LAEQ:
        u32First = CSlmLevelType::LAFMAX;
        u32Second = CSlmLevelType::LAEQ;
        break;
    case CSlmLevelType::DX_LAIEQ_LAEQ:
        u32First = CSlmLevelType::LAIEQ;
        u32Second = CSlmLevelType::LAEQ;
        break;
    case CSlmLevelType::DX_LCEQ_LAEQ:
        u32First = CSlmLevelType::LCEQ;
        u32Second = CSlmLevelType::LAEQ;
        break;
    case CSlmLevelType::DX_IMPULSE:
        u32First = CSlmLevelType::IMP_OSR;
        u32Second = CSlmLevelType::IMP_LVL_DIF;
        break;
    default: break;
    }
}

uint32_t CSlmSignalList::selection(unsigned i)
{
    return ParamData.getValue(CSlmWbSelectedSignals::getSelectParam(i));
}

// The list of the recording setup.

void CSlmWbRecordingSignals::get(CRecordingSlmSetup::SData& setup)
{
    const uint32_t u32Function = ParamData.getValue(CParams::MEAS_FUNCTION);
    if (u32Function != m_u32MeasFunction)
    {
        m_u32MeasFunction = u32Function;
        m_u32Count = 0;
    }
    // A count of 0 is the only mark for rebuilding, so a list that came out empty is built again
    // at each call. A changed selection does not show here: the kept list stays until clear().
    if (m_u32Count == 0)
    {
        setup.NumOfSignals = 0;
        fillWbSignals(setup);
        m_u32Count = setup.NumOfSignals;
        std::copy(setup.Signals, setup.Signals + m_u32Count, m_au32Signals);
    }
    // Runs after a rebuild too, so both ways give the same setup, with the unused tail zeroed.
    setup.NumOfSignals = m_u32Count;
    std::copy(m_au32Signals, m_au32Signals + m_u32Count, setup.Signals);
    std::fill(setup.Signals + m_u32Count, setup.Signals + CRecordingSlmSetup::SIGNALS_N, 0u);
}

void CSlmWbRecordingSignals::fillWbSignals(CRecordingSlmSetup::SData& setup)
{
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        fillSoundInsulationWbSignals(setup);
    else if (isAllSignals())
        fillAllWbSignals(setup);
    else
        fillSelectedWbSignals(setup);
}

void CSlmWbRecordingSignals::fillSoundInsulationWbSignals(CRecordingSlmSetup::SData& setup)
{
    // A rubber ball is judged by its maxima.
    if (SiAverageManager().isRubberBall())
        CSlmSignalList::addSignal(setup, CSlmLevelType::LZFMAX);
    else
    {
        CSlmSignalList::addSignal(setup, CSlmLevelType::LZEQ);
        CSlmSignalList::addSignal(setup, CSlmLevelType::LZEQ_LOG_ABS);
    }
    CSlmSignalList::addSignal(setup, CSlmLevelType::LAEQ);
    CSlmSignalList::addSignal(setup, CSlmLevelType::LAEQ_LOG_ABS);
}

void CSlmWbRecordingSignals::fillAllWbSignals(CRecordingSlmSetup::SData& setup)
{
    for (uint32_t m = 0; m < CSlmLevelType::ENUM_N; ++m)
        if (CSlmSignalList::isLoggableWithAll(m))
            CSlmSignalList::addSignal(setup, m);
}

// Appends to what the setup already holds; the caller sets NumOfSignals to 0 first. Both passes
// share the SIGNALS_N places, and the chosen levels get theirs before the fixed companions.
void CSlmWbRecordingSignals::fillSelectedWbSignals(CRecordingSlmSetup::SData& setup)
{
    for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
    {
        const uint32_t u32Type = CSlmSignalList::selection(i);
        if (!CSlmSignalList::isLoggable(u32Type))
            continue;
        switch (CSlmSignalList::requiredClass(u32Type))
        {
        case CSlmLevelType::DX_PREVIOUS:
            // The neighbour goes in first, so that the pair stands in type order: a chosen type 12
            // of this class gives 11, 12. Type 0 has no predecessor, and the subtraction would
            // wrap.
            if (u32Type > 0)
                CSlmSignalList::addSignal(setup, u32Type - 1);
            CSlmSignalList::addSignal(setup, u32Type);
            break;
        case CSlmLevelType::DX_NEXT:
            CSlmSignalList::addSignal(setup, u32Type);
            if (u32Type + 1 < CSlmLevelType::ENUM_N)
                CSlmSignalList::addSignal(setup, u32Type + 1);
            break;
        default: CSlmSignalList::addSignal(setup, u32Type); break;
        }
    }
    // The fixed companions go after every chosen level.
    const uint32_t u32Chosen = setup.NumOfSignals;
    // The bound is taken before the loop because addSignal raises NumOfSignals; companions
    // therefore bring no companions of their own. With a DX_LAIEQ_LAEQ level and LAEQ chosen,
    // LAIEQ is appended and the second LAEQ is dropped.
    for (uint32_t i = 0; i < u32Chosen; ++i)
    {
        uint32_t u32First = 0;
        uint32_t u32Second = 0;
        CSlmSignalList::fixedPair(CSlmSignalList::requiredClass(setup.Signals[i]), u32First, u32Second);
        CSlmSignalList::addSignal(setup, u32First);
        CSlmSignalList::addSignal(setup, u32Second);
    }
}

// The user's selection.

CParams::Enum CSlmWbSelectedSignals::getSelectParam(unsigned i)
{
    // Needs the ten selection parameters to have consecutive ids: i = 3 gives
    // SLM_RECORDING_SIGNAL_SEL_4.
    return static_cast<CParams::Enum>(CParams::SLM_RECORDING_SIGNAL_SEL_1 +
                                      (i < CRecordingSelectedSignals::SIGNALS_N ? i : 0));
}

void CSlmWbSelectedSignals::get(CRecordingSelectedSignals::SData& selection)
{
    uint32_t au32[CRecordingSelectedSignals::SIGNALS_N];
    for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
        au32[i] = CSlmSignalList::selection(i);
    selection = CRecordingSelectedSignals::fromSelection(au32);
}

void CSlmWbSelectedSignals::set(const CRecordingSelectedSignals::SData& selection)
{
    uint32_t au32[CRecordingSelectedSignals::SIGNALS_N];
    CRecordingSelectedSignals::toSelection(selection, au32);
    // Each parameter is written, unused ones included, so nothing of a longer earlier selection
    // remains.
    for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
        ParamData.setValue(getSelectParam(i), &au32[i], sizeof(au32[i]));
}
}  // namespace Qor_Engine
