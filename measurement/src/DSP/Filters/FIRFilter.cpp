/*
 * Maps a sound-field or accessory setting to a coefficient table and runs the matching FIR filter
 * in place on the block. Each filter object owns its state, which carries the last samples of one
 * block into the next, so the blocks of a signal have to come in order. The two filter sets build
 * their filters at construction, so a change of setting only picks another object. A setting
 * without a correction leaves the block as it is.
 */
#include "DSP/Filters/FIRFilter.h"

#include "ZelLog.h"

namespace Qor_Engine
{
// The short tables are symmetric, so they delay all frequencies equally, by two samples with five
// taps and three with seven. Their coefficients add up to nearly 1 (0.9999 here), so low
// frequencies keep their level.
const float CFIRFilterBase::m_DiffFieldCorr_1_4_Coefs[5] = {-0.15281491f, 0.12454612f, 1.0564384f, 0.12454612f,
                                                            -0.15281491f};
const float CFIRFilterBase::m_DiffFieldCorr_1_2_Coefs[5] = {-0.4238261f, 0.4701575f, 0.9073068f, 0.4701575f,
                                                            -0.4238261f};
const float CFIRFilterBase::m_WindShieldCorr_50_Coefs[7] = {0.040073317f,   -0.069969304f, -0.0019903351f,
                                                            1.0603858f,     -0.0019903351f, -0.069969304f,
                                                            0.040073317f};
const float CFIRFilterBase::m_WindShieldCorr_90_Coefs[7] = {-0.012957058f, -0.06269089f, 0.005863891f, 1.1423464f,
                                                            0.005863891f,  -0.06269089f, -0.012957058f};
const float CFIRFilterBase::m_WeatherCorr_RV37_V_Coefs[1] = {1.0f};

CFIRFilterBase::STable CFIRFilterBase::getTable(EFIRFilterSelection eSelection)
{
    // The tap counts are written out and have to match the array sizes in the header. None may
    // exceed MAX_TAPS, now set by the 85 taps of RV24_V, because the state array is sized from it.
    switch (eSelection)
    {
    case DIFF_FIELD_CORR_1_4:
        return {m_DiffFieldCorr_1_4_Coefs, 5};
    case DIFF_FIELD_CORR_1_2:
        return {m_DiffFieldCorr_1_2_Coefs, 5};
    case WIND_SHIELD_CORR_50:
        return {m_WindShieldCorr_50_Coefs, 7};
    case WIND_SHIELD_CORR_90:
        return {m_WindShieldCorr_90_Coefs, 7};
    case WEATHER_CORR_RV12_H:
        return {m_WeatherCorr_RV12_H_Coefs, 63};
    case WEATHER_CORR_RV36_H:
        return {m_WeatherCorr_RV36_H_Coefs, 50};
    case WEATHER_CORR_RV24_V:
        return {m_WeatherCorr_RV24_V_Coefs, 85};
    case WEATHER_CORR_RV24_H:
        return {m_WeatherCorr_RV24_H_Coefs, 63};
    case WEATHER_CORR_RV24_RS9_H:
        return {m_WeatherCorr_RV24_RS9_H_Coefs, 64};
    case WEATHER_CORR_RV37_V:
        break;
    }
    // A single coefficient of 1 passes the samples unchanged, so a selection outside the set still
    // gets a valid table.
    return {m_WeatherCorr_RV37_V_Coefs, 1};
}

// m_Table is filled before the body runs, and Reset() relies on it.
CFIRFilter::CFIRFilter(EFIRFilterSelection eSelection) : m_eSelection(eSelection), m_Table(getTable(eSelection))
{
    if (static_cast<uint32_t>(eSelection) >= SELECTION_N)
        ZEL_ASSERT(false, "eSelection < SELECTION_N");
    Reset();
}

void CFIRFilter::Reset()
{
    // Setting the instance up again is also what clears the history. The outcome is kept, as Run()
    // depends on it.
    m_bInitOk = FilterLib::firInit(m_Instance, m_Table.u32Taps, m_Table.pf32Coefs, m_af32State.data(), BLOCK_SIZE) ==
                FilterLib::OK;
}

void CFIRFilter::Run(float* pf32Block, unsigned n)
{
    // If the library or this filter isn't ready, the block passes through uncorrected.
    if (!LibInitOK() || !m_bInitOk)
        return;
    FilterLib::fir(m_Instance, pf32Block, pf32Block, n);
}

CSoundFieldFilters::CSoundFieldFilters()
    : m_Half(CFIRFilterBase::DIFF_FIELD_CORR_1_2), m_Quarter(CFIRFilterBase::DIFF_FIELD_CORR_1_4)
{
}

CFIRFilter* CSoundFieldFilters::GetFilter(CSensorSoundFieldCorrections::Enum eCorrection)
{
    switch (eCorrection)
    {
    case CSensorSoundFieldCorrections::K3XXX_DIFFUSE_FIELD_HALF:
        return &m_Half;
    case CSensorSoundFieldCorrections::K7XXX_DIFFUSE_FIELD_QUARTER:
        return &m_Quarter;
    case CSensorSoundFieldCorrections::OFF:
        break;
    }
    return nullptr;
}

void CSoundFieldFilters::Apply(CSensorSoundFieldCorrections::Enum eCorrection, float* pf32Block, unsigned n)
{
    // No filter means no correction, and the samples stay untouched.
    if (CFIRFilter* pFilter = GetFilter(eCorrection))
        pFilter->Run(pf32Block, n);
}

CWeatherAndWindscreenFilters::CWeatherAndWindscreenFilters()
    : m_RV12H(CFIRFilterBase::WEATHER_CORR_RV12_H), m_RV36H(CFIRFilterBase::WEATHER_CORR_RV36_H),
      m_RV24V(CFIRFilterBase::WEATHER_CORR_RV24_V), m_RV24H(CFIRFilterBase::WEATHER_CORR_RV24_H),
      m_RV24RS9H(CFIRFilterBase::WEATHER_CORR_RV24_RS9_H), m_RV37V(CFIRFilterBase::WEATHER_CORR_RV37_V),
      m_Wind90(CFIRFilterBase::WIND_SHIELD_CORR_90), m_Wind50(CFIRFilterBase::WIND_SHIELD_CORR_50)
{
}

// Static and free of filter state, so the choice can be asked for without building the filters.
int CWeatherAndWindscreenFilters::GetSelection(CSensorAccessoryCorrections::Enum eAccessory)
{
    // The aircraft (vertical) variants of RV12 and RV36 are used uncorrected;
    // RV37 on the ground shares the RV36 correction.
    switch (eAccessory)
    {
    case CSensorAccessoryCorrections::WINDSCREEN_90:
        return CFIRFilterBase::WIND_SHIELD_CORR_90;
    case CSensorAccessoryCorrections::WINDSCREEN_50:
        return CFIRFilterBase::WIND_SHIELD_CORR_50;
    case CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_H:
        return CFIRFilterBase::WEATHER_CORR_RV12_H;
    case CSensorAccessoryCorrections::RV24_WEATHER_PROTECTION_H:
        return CFIRFilterBase::WEATHER_CORR_RV24_H;
    case CSensorAccessoryCorrections::RV24_WEATHER_PROTECTION_V:
        return CFIRFilterBase::WEATHER_CORR_RV24_V;
    case CSensorAccessoryCorrections::RV24_RS9_WEATHER_PROTECTION_H:
        return CFIRFilterBase::WEATHER_CORR_RV24_RS9_H;
    case CSensorAccessoryCorrections::RV36_WEATHER_PROTECTION_H:
    case CSensorAccessoryCorrections::RV37_WEATHER_PROTECTION_H:
        return CFIRFilterBase::WEATHER_CORR_RV36_H;
    case CSensorAccessoryCorrections::RV37_WEATHER_PROTECTION_V:
        // This setting has a filter, the one with the single unity tap, so GetFilter() returns an
        // object for it although the samples don't change.
        return CFIRFilterBase::WEATHER_CORR_RV37_V;
    case CSensorAccessoryCorrections::OFF:
    case CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_V:
    case CSensorAccessoryCorrections::RV36_WEATHER_PROTECTION_V:
        break;
    }
    // No selection has this value, so GetFilter() reaches its default and returns nullptr.
    return -1;
}

CFIRFilter* CWeatherAndWindscreenFilters::GetFilter(CSensorAccessoryCorrections::Enum eAccessory)
{
    // Going through the selection lets accessories share a filter: RV37 horizontal becomes
    // WEATHER_CORR_RV36_H and ends at m_RV36H, the same object and history that RV36 horizontal
    // uses.
    switch (GetSelection(eAccessory))
    {
    case CFIRFilterBase::WEATHER_CORR_RV12_H:
        return &m_RV12H;
    case CFIRFilterBase::WEATHER_CORR_RV36_H:
        return &m_RV36H;
    case CFIRFilterBase::WEATHER_CORR_RV24_V:
        return &m_RV24V;
    case CFIRFilterBase::WEATHER_CORR_RV24_H:
        return &m_RV24H;
    case CFIRFilterBase::WEATHER_CORR_RV24_RS9_H:
        return &m_RV24RS9H;
    case CFIRFilterBase::WEATHER_CORR_RV37_V:
        return &m_RV37V;
    case CFIRFilterBase::WIND_SHIELD_CORR_90:
        return &m_Wind90;
    case CFIRFilterBase::WIND_SHIELD_CORR_50:
        return &m_Wind50;
    default:
        return nullptr;
    }
}

void CWeatherAndWindscreenFilters::Apply(CSensorAccessoryCorrections::Enum eAccessory, float* pf32Block, unsigned n)
{
    if (CFIRFilter* pFilter = GetFilter(eAccessory))
        pFilter->Run(pf32Block, n);
}
}  // namespace Qor_Engine
