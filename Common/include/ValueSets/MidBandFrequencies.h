#pragma once
// The bands of the four spectrum resolutions and their nominal mid-band
// frequencies. Member i is band i, counted from the lowest band upwards, and
// its wire id is i; a band has no text, it is labelled by its frequency.

#include "CParams.h"
#include "ValueSet.h"

#include <cstdint>

namespace Qor_Engine
{
class CDataTypeMidBandFrequencies : public CDataTypeBase
{
public:
    // The nominal mid-band frequency of a band, in hertz.
    virtual float getValue(unsigned int band) const = 0;

protected:
    CDataTypeMidBandFrequencies() = default;
};

template <class TSet>
class TMidBandFrequencies : public TValueSet<TSet, CDataTypeMidBandFrequencies>
{
public:
    // Callers pass bands of the set only; anything beyond reads as undefined.
    float getValue(unsigned int band) const override
    {
        return band < TSet::ENUM_N ? TSet::m_f32ValueTable[band] : -0.0f;
    }

protected:
    TMidBandFrequencies() = default;
};

// The finer sets follow the base-ten rule for b bands per octave,
// 1000 Hz * 10^(0.3 * (2x + 1) / (2b)), rounded as nominal frequencies are:
// three significant digits below a leading 5, else two. Neither has a band at
// 1000 Hz.

// Whole octaves, 12 bands from 8 Hz to 16000 Hz.
class CMidBandFrequencies1_1 : public TMidBandFrequencies<CMidBandFrequencies1_1>
{
public:
    enum Enum : uint32_t
    {
        /*   0 */ HZ_8 = 0, HZ_16, HZ_31_5, HZ_63, HZ_125, HZ_250, HZ_500, HZ_1000, HZ_2000, HZ_4000, HZ_8000,
        /*  11 */ HZ_16000,
    };
    static constexpr unsigned ENUM_N = 12;
    static constexpr unsigned ID_N = 12;
    static constexpr Enum DEFAULT = HZ_8;
    static constexpr const char* CLASS_NAME = "CMidBandFrequencies1_1";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];
    // The A-weighting at the band's frequency; the ambient-noise measurement of
    // speech intelligibility weights its octave levels with it.
    static const float m_f32AWeighting_dB_OffsetTable[ENUM_N];
    // The parameter with the band's ambient-noise level for speech
    // intelligibility (125 Hz to 8 kHz); UNDEF for the other bands.
    static const CParams::Enum m_eStipaAmbientNoiseParamTable[ENUM_N];
};

// Third octaves, 36 bands from 6.3 Hz to 20000 Hz.
class CMidBandFrequencies1_3 : public TMidBandFrequencies<CMidBandFrequencies1_3>
{
public:
    enum Enum : uint32_t
    {
        /*   0 */ HZ_6_3 = 0, HZ_8, HZ_10, HZ_12_5, HZ_16, HZ_20, HZ_25, HZ_31_5, HZ_40, HZ_50, HZ_63, HZ_80,
        /*  12 */ HZ_100, HZ_125, HZ_160, HZ_200, HZ_250, HZ_315, HZ_400, HZ_500, HZ_630, HZ_800, HZ_1000, HZ_1250,
        /*  24 */ HZ_1600, HZ_2000, HZ_2500, HZ_3150, HZ_4000, HZ_5000, HZ_6300, HZ_8000, HZ_10000, HZ_12500,
        /*  34 */ HZ_16000, HZ_20000,
    };
    static constexpr unsigned ENUM_N = 36;
    static constexpr unsigned ID_N = 36;
    static constexpr Enum DEFAULT = HZ_6_3;
    static constexpr const char* CLASS_NAME = "CMidBandFrequencies1_3";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];
};

// Sixth octaves, 66 bands from 11.9 Hz to 21100 Hz.
class CMidBandFrequencies1_6 : public TMidBandFrequencies<CMidBandFrequencies1_6>
{
public:
    enum Enum : uint32_t
    {
        /*   0 */ HZ_11_9 = 0, HZ_13_3, HZ_15, HZ_16_8, HZ_18_8, HZ_21_1, HZ_23_7, HZ_26_6, HZ_29_9, HZ_33_5,
        /*  10 */ HZ_37_6, HZ_42_2, HZ_47_3, HZ_53, HZ_60, HZ_67, HZ_75, HZ_84, HZ_94, HZ_106, HZ_119, HZ_133,
        /*  22 */ HZ_150, HZ_168, HZ_188, HZ_211, HZ_237, HZ_266, HZ_299, HZ_335, HZ_376, HZ_422, HZ_473, HZ_530,
        /*  34 */ HZ_600, HZ_670, HZ_750, HZ_840, HZ_940, HZ_1060, HZ_1190, HZ_1330, HZ_1500, HZ_1680, HZ_1880,
        /*  45 */ HZ_2110, HZ_2370, HZ_2660, HZ_2990, HZ_3350, HZ_3760, HZ_4220, HZ_4730, HZ_5300, HZ_6000, HZ_6700,
        /*  56 */ HZ_7500, HZ_8400, HZ_9400, HZ_10600, HZ_11900, HZ_13300, HZ_15000, HZ_16800, HZ_18800, HZ_21100,
    };
    static constexpr unsigned ENUM_N = 66;
    static constexpr unsigned ID_N = 66;
    static constexpr Enum DEFAULT = HZ_11_9;
    static constexpr const char* CLASS_NAME = "CMidBandFrequencies1_6";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];
};

// Twelfth octaves, 132 bands from 11.5 Hz to 21800 Hz.
class CMidBandFrequencies1_12 : public TMidBandFrequencies<CMidBandFrequencies1_12>
{
public:
    enum Enum : uint32_t
    {
        /*   0 */ HZ_11_5 = 0, HZ_12_2, HZ_13, HZ_13_7, HZ_14_5, HZ_15_4, HZ_16_3, HZ_17_3, HZ_18_3, HZ_19_4,
        /*  10 */ HZ_20_5, HZ_21_8, HZ_23, HZ_24_4, HZ_25_9, HZ_27_4, HZ_29, HZ_30_7, HZ_32_5, HZ_34_5, HZ_36_5,
        /*  21 */ HZ_38_7, HZ_41, HZ_43_4, HZ_46, HZ_48_7, HZ_52, HZ_55, HZ_58, HZ_61, HZ_65, HZ_69, HZ_73, HZ_77,
        /*  34 */ HZ_82, HZ_87, HZ_92, HZ_97, HZ_103, HZ_109, HZ_115, HZ_122, HZ_130, HZ_137, HZ_145, HZ_154,
        /*  46 */ HZ_163, HZ_173, HZ_183, HZ_194, HZ_205, HZ_218, HZ_230, HZ_244, HZ_259, HZ_274, HZ_290, HZ_307,
        /*  58 */ HZ_325, HZ_345, HZ_365, HZ_387, HZ_410, HZ_434, HZ_460, HZ_487, HZ_520, HZ_550, HZ_580, HZ_610,
        /*  70 */ HZ_650, HZ_690, HZ_730, HZ_770, HZ_820, HZ_870, HZ_920, HZ_970, HZ_1030, HZ_1090, HZ_1150,
        /*  81 */ HZ_1220, HZ_1300, HZ_1370, HZ_1450, HZ_1540, HZ_1630, HZ_1730, HZ_1830, HZ_1940, HZ_2050, HZ_2180,
        /*  92 */ HZ_2300, HZ_2440, HZ_2590, HZ_2740, HZ_2900, HZ_3070, HZ_3250, HZ_3450, HZ_3650, HZ_3870, HZ_4100,
        /* 103 */ HZ_4340, HZ_4600, HZ_4870, HZ_5200, HZ_5500, HZ_5800, HZ_6100, HZ_6500, HZ_6900, HZ_7300, HZ_7700,
        /* 114 */ HZ_8200, HZ_8700, HZ_9200, HZ_9700, HZ_10300, HZ_10900, HZ_11500, HZ_12200, HZ_13000, HZ_13700,
        /* 124 */ HZ_14500, HZ_15400, HZ_16300, HZ_17300, HZ_18300, HZ_19400, HZ_20500, HZ_21800,
    };
    static constexpr unsigned ENUM_N = 132;
    static constexpr unsigned ID_N = 132;
    static constexpr Enum DEFAULT = HZ_11_5;
    static constexpr const char* CLASS_NAME = "CMidBandFrequencies1_12";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];
};

extern const CMidBandFrequencies1_1 MidBandFrequencies1_1;
extern const CMidBandFrequencies1_3 MidBandFrequencies1_3;
extern const CMidBandFrequencies1_6 MidBandFrequencies1_6;
extern const CMidBandFrequencies1_12 MidBandFrequencies1_12;
}  // namespace Qor_Engine
