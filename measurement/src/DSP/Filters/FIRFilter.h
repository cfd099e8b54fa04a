#pragma once
// The sound-field and accessory corrections of the level computation: FIR
// filters run in place on each 960-sample block before the weighting.
//
// Signal-processing thread only. All state is allocated at construction.

#include "DSP/Filters/FilterLib.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CFIRFilterBase
{
public:
    enum EFIRFilterSelection : uint32_t
    {
        DIFF_FIELD_CORR_1_4 = 0,
        DIFF_FIELD_CORR_1_2 = 1,
        WIND_SHIELD_CORR_50 = 2,
        WIND_SHIELD_CORR_90 = 3,
        WEATHER_CORR_RV12_H = 4,
        WEATHER_CORR_RV36_H = 5,
        WEATHER_CORR_RV24_V = 6,
        WEATHER_CORR_RV24_H = 7,
        WEATHER_CORR_RV24_RS9_H = 8,
        WEATHER_CORR_RV37_V = 9,
    };
    static constexpr unsigned SELECTION_N = 10;

    struct STable
    {
        const float* pf32Coefs;
        uint32_t u32Taps;
    };
    // By selection; a selection outside the set gives the unity filter.
    static STable getTable(EFIRFilterSelection eSelection);

    // b[0] weighs the newest sample (see FilterLib.h).
    static const float m_DiffFieldCorr_1_4_Coefs[5];
    static const float m_DiffFieldCorr_1_2_Coefs[5];
    static const float m_WindShieldCorr_50_Coefs[7];
    static const float m_WindShieldCorr_90_Coefs[7];
    static const float m_WeatherCorr_RV12_H_Coefs[63];
    static const float m_WeatherCorr_RV36_H_Coefs[50];
    static const float m_WeatherCorr_RV24_V_Coefs[85];
    static const float m_WeatherCorr_RV24_H_Coefs[63];
    static const float m_WeatherCorr_RV24_RS9_H_Coefs[64];
    static const float m_WeatherCorr_RV37_V_Coefs[1];
};

class CFIRFilter : public CNELib, public CFIRFilterBase
{
public:
    static constexpr unsigned BLOCK_SIZE = 960;
    static constexpr unsigned MAX_TAPS = 85;

    explicit CFIRFilter(EFIRFilterSelection eSelection);
    CFIRFilter(const CFIRFilter&) = delete;
    CFIRFilter& operator=(const CFIRFilter&) = delete;

    // Zeroes the state.
    void Reset();
    // Filters n samples in place (blocks longer than 960 in pieces).
    void Run(float* pf32Block, unsigned n);

    EFIRFilterSelection GetSelection() const { return m_eSelection; }
    uint32_t GetNumTaps() const { return m_Table.u32Taps; }

private:
    EFIRFilterSelection m_eSelection;
    STable m_Table;
    FilterLib::SFirInstance m_Instance;
    bool m_bInitOk = false;
    std::array<float, FilterLib::firStateSize(MAX_TAPS, BLOCK_SIZE)> m_af32State{};
};

// Diffuse-field corrections for the two microphone sizes.
class CSoundFieldFilters
{
public:
    CSoundFieldFilters();
    // The filter of a sound-field setting; nullptr for "Free Field" or a value
    // outside the set.
    CFIRFilter* GetFilter(CSensorSoundFieldCorrections::Enum eCorrection);
    // Filters the block in place with the setting's correction, if any.
    void Apply(CSensorSoundFieldCorrections::Enum eCorrection, float* pf32Block, unsigned n);

private:
    CFIRFilter m_Half;
    CFIRFilter m_Quarter;
};

// Windscreen and weather-protection corrections.
class CWeatherAndWindscreenFilters
{
public:
    CWeatherAndWindscreenFilters();
    // The filter of an accessory setting; nullptr for the accessories that need
    // no correction or a value outside the set.
    CFIRFilter* GetFilter(CSensorAccessoryCorrections::Enum eAccessory);
    void Apply(CSensorAccessoryCorrections::Enum eAccessory, float* pf32Block, unsigned n);

    // The filter selection that corrects an accessory; -1 for none.
    static int GetSelection(CSensorAccessoryCorrections::Enum eAccessory);

private:
    CFIRFilter m_RV12H;
    CFIRFilter m_RV36H;
    CFIRFilter m_RV24V;
    CFIRFilter m_RV24H;
    CFIRFilter m_RV24RS9H;
    CFIRFilter m_RV37V;
    CFIRFilter m_Wind90;
    CFIRFilter m_Wind50;
};
}  // namespace Qor_Engine
