/*
 * Gives parameters their built-in start values as constant objects that hand out an untyped
 * pointer and a byte count. A value enters as a template argument, a shape template stores it as a
 * static constant, and a thin final class ties it to one parameter. Code that holds only a
 * CDefaultValBase reaches the value through the two virtual methods and needs both, since the
 * pointer tells neither length nor type. Nothing stored here changes at run time, so the calls may
 * come in any order. Parameters with the same shape and value inherit from the same template
 * instance and share one stored value, while their objects stay separate.
 */
#pragma once
// The default-value objects: one class per member below CParams::DFLT_N,
// named CDvo followed by the parameter's name in words, each with one global
// constant instance (the name without the C) and its value in m_Data and size
// in m_Size. Members of enumerated and unit sets are written by their names in
// the set, so each default reads as the member it means.
//
// The reserved members (RESERVED_70, RESERVED_71, RESERVED_356) hold a 4-byte
// zero so that every entry of CParams::m_peDefaultValueObjTable is valid.

#include "BasicDataTypes.h"
#include "CParams.h"
#include "DefaultValue.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// The shapes of the values: a word (numbers, members of sets, unit-set choices,
// parameters, time words), a float, a double, a 64-bit integer, a zero-filled
// record and a zero-filled text of the parameter's text size.
template <class T, T VALUE>
class TDvoScalar : public CDefaultValBase
{
public:
    // A static constexpr member is implicitly inline, so the program holds one copy per template
    // instance however many sources include the header. Its lifetime is that of the program, which
    // is why getpData may hand out its address without any ownership passing to the caller.
    static constexpr T m_Data = VALUE;
    // Taken from the type and not written by hand, so it cannot drift from the value: 4 for a
    // uint32_t, 8 for an int64_t.
    static constexpr unsigned int m_Size = sizeof(T);
    // The object has no data members of its own, so there is nothing to set here. Being constexpr,
    // the constructor lets the global instances be initialised at compile time, which keeps them
    // independent of the order in which source files run their start-up code.
    constexpr TDvoScalar() = default;
    // Drops the type: the caller gets an address and must already know from the parameter whether
    // a word or a 64-bit integer lies there. The value is a constant, so writing through a cast of
    // this pointer is undefined behaviour.
    const void* getpData() const override { return &m_Data; }
    // The number of bytes readable from getpData. Copying more than this runs past the single
    // stored value.
    unsigned int getSize() const override { return m_Size; }
};
// The argument must convert to uint32_t without narrowing, so a negative constant such as -1 does
// not compile. Two parameters given the same number name the same class: all users of TDvoWord<0>
// return the same address from getpData. That address therefore cannot serve to tell parameters
// apart; use the object's own address for that.
template <uint32_t VALUE>
using TDvoWord = TDvoScalar<uint32_t, VALUE>;
// Eight bytes and signed. A reader that assumes the usual 4-byte word would pick up only half of
// the value, so the size from getSize has to be respected.
template <int64_t VALUE>
using TDvoInt64 = TDvoScalar<int64_t, VALUE>;

// Floating-point values travel as their bit patterns: not every compiler
// takes a float or double as a template argument. The value is still written
// once, as a number (TDvoFloat<floatBits(0.02f)>); the bits keep -0.0, which
// means "undefined", apart from 0.0.
consteval uint32_t floatBits(float f)
{
    // Runs only in the compiler, since it is consteval, and keeps every bit: 0.02f becomes
    // 0x3CA3D70A, 0.0f becomes 0 and -0.0f becomes 0x80000000. A numeric conversion to an integer
    // would instead turn 0.02f into 0 and lose the sign of -0.0f.
    return std::bit_cast<uint32_t>(f);
}
consteval uint64_t doubleBits(double d)
{
    // The 64-bit counterpart: -0.0 becomes 0x8000000000000000 and 0.0 becomes 0, so the two lead
    // to different template instances.
    return std::bit_cast<uint64_t>(d);
}
// BITS is the raw pattern of a T and not a number to be converted. T and TBits must have the same
// size, or std::bit_cast does not compile; the two aliases below fix the matching pairs.
template <class T, class TBits, TBits BITS>
class TDvoFloating : public CDefaultValBase
{
public:
    // Turns the pattern back into the number, so m_Data is a true float or double with exactly the
    // bits that were given. A stored -0.0 still compares equal to 0.0 with ==, so a reader that
    // looks for the undefined mark has to test the sign as well, for example with std::signbit.
    static constexpr T m_Data = std::bit_cast<T>(BITS);
    // Size of the floating type, 4 for float and 8 for double. A float and a word have the same
    // size, so the size alone does not tell a reader which of the two it has.
    static constexpr unsigned int m_Size = sizeof(T);
    constexpr TDvoFloating() = default;
    // Points to the rebuilt number and not to the template's integer argument, so the bytes can be
    // read directly as a T.
    const void* getpData() const override { return &m_Data; }
    unsigned int getSize() const override { return m_Size; }
};
// Always pass the value through floatBits. An integer written directly would compile but be taken
// as a pattern: TDvoFloat<100> would hold about 1.4e-43 and not 100. A float literal written
// directly is refused, since turning it into an integer is a narrowing conversion.
template <uint32_t BITS>
using TDvoFloat = TDvoFloating<float, uint32_t, BITS>;
// Needs doubleBits in the same way. The pattern of a float is not a valid shortcut, because the
// two formats place exponent and fraction differently.
template <uint64_t BITS>
using TDvoDouble = TDvoFloating<double, uint64_t, BITS>;

// For records whose default is all zero bytes, without the record's type being known here. SIZE
// has to equal the size of the record, since the compiler has nothing to check it against.
template <unsigned int SIZE>
class TDvoZeros : public CDefaultValBase
{
public:
    // The empty braces set every byte to zero. An array of bytes promises only byte alignment, so
    // a reader should copy the bytes into its own record and not cast this address to a type with
    // stricter alignment.
    static constexpr std::array<uint8_t, SIZE> m_Data{};
    static constexpr unsigned int m_Size = SIZE;
    constexpr TDvoZeros() = default;
    // Address of the first byte, which matches getSize in the same way as for the single values:
    // m_Size bytes follow it.
    const void* getpData() const override { return m_Data.data(); }
    unsigned int getSize() const override { return m_Size; }
};

// A text literal as a template argument, zero-padded to the text size; a
// text that leaves no room for its terminating zero does not compile.
template <unsigned int SIZE>
struct STextDefault
{
    // The braces do the padding: the whole array is zero before the constructor copies the text,
    // so the bytes behind the text are defined. The member has to stay public, because a class
    // type used as a template argument may not have private members.
    std::array<char, SIZE> m_aText{};
    // N is deduced from the literal and counts its terminating zero, so "MyProject" gives N = 10
    // for nine characters.
    template <std::size_t N>
    consteval STextDefault(const char (&pszText)[N])  // implicit: the literal itself is the argument
    {
        // N already contains the terminating zero, so N equal to SIZE still fits: a text of 115
        // characters fills a size of 116 exactly, and one of 116 characters is refused.
        static_assert(N <= SIZE, "default text longer than the parameter's text");
        // Copies the terminating zero along with the text. For "unknown" in 116 bytes the loop
        // writes 8 bytes and leaves the other 108 at the zero they already have.
        for (std::size_t i = 0; i < N; ++i)
            m_aText[i] = pszText[i];
    }
};

// SIZE comes first because the type of TEXT depends on it. A literal in second place is converted
// by the constructor of STextDefault<SIZE> before the class is formed. Instances are compared by
// the array's contents, so the same text with the same size gives the same class and one shared
// array.
template <unsigned int SIZE, STextDefault<SIZE> TEXT>
class TDvoText : public CDefaultValBase
{
public:
    // Holds the text together with its padding, so the array may be copied as a block and the copy
    // is zero-terminated.
    static constexpr std::array<char, SIZE> m_Data = TEXT.m_aText;
    // The full size of the field and not the length of the text. Copying this many bytes over a
    // longer earlier text also clears that text's tail.
    static constexpr unsigned int m_Size = SIZE;
    constexpr TDvoText() = default;
    // May be read as a zero-terminated string, since the constructor of STextDefault guarantees
    // the terminator within SIZE.
    const void* getpData() const override { return m_Data.data(); }
    unsigned int getSize() const override { return m_Size; }
};

// clang-format off
class CDvoUnitsNone final : public TDvoWord<CUnitSetNone::NONE> {};
// The template keeps only the number of the chosen unit, not the set it came from. Whoever reads
// the word must look it up in the same set that is named here, because equal numbers in two sets
// need not mean the same unit.
class CDvoUnitsLevel final : public TDvoWord<CUnitSetLevel::DBV> {};
// DBSPL is taken from CUnitSetLevelSpectrum here and from CUnitSetSpl in the next class. The names
// agree but the sets are different, so the two should not be swapped for one another.
class CDvoUnitsLevelSlmSpectrum final : public TDvoWord<CUnitSetLevelSpectrum::DBSPL> {};
class CDvoUnitsLevelSlm final : public TDvoWord<CUnitSetSpl::DBSPL> {};
class CDvoUnitsLevelRt60 final : public TDvoWord<CUnitSetSpl::DBSPL> {};
class CDvoUnitsTimeRt60 final : public TDvoWord<CUnitSetTime::SECONDS> {};
// Has the same value as CDvoUnitsTimeRt60 but is a class of its own, so either default can be
// changed without touching the other.
class CDvoUnitsTimeSec final : public TDvoWord<CUnitSetTime::SECONDS> {};
class CDvoUnitsDb final : public TDvoWord<CUnitSetDb::DB_RELATIVE> {};
class CDvoUnitsProminence final : public TDvoWord<CUnitSetProminence::DB_PENALTY> {};
class CDvoUnitsPercentile final : public TDvoWord<CUnitSetPercentile::PERCENTILE> {};
class CDvoUnitsFrequency final : public TDvoWord<CUnitSetFrequency::HERTZ> {};
class CDvoUnitsSensitivity final : public TDvoWord<CUnitSetSensitivity::VOLT_PER_PA> {};
class CDvoUnitsCalibratorLevel final : public TDvoWord<CUnitSetCalibratorLevel::DB_CALIBRATOR> {};
class CDvoUnitsArea final : public TDvoWord<CUnitSetArea::SQUARE_METER> {};
class CDvoUnitsVolume final : public TDvoWord<CUnitSetVolume::CUBIC_METER> {};
class CDvoUnitsAngle final : public TDvoWord<CUnitSetAngleOfIncidence::DEGREE> {};
class CDvoUnitsDbTrigger final : public TDvoWord<CUnitSetDBTrigger::DB_TRIGGER> {};
class CDvoUnitsSti final : public TDvoWord<CUnitSetSti::STI> {};
// The hysteresis unit is a member of CUnitSetSpl, the set also used for the SLM level, and not of
// a set of its own. The member therefore has to be interpreted through CUnitSetSpl.
class CDvoUnitsLevelHysteresis final : public TDvoWord<CUnitSetSpl::DB_HYSTERESIS> {};
// The word is a parameter number from CParams and not a unit, although the constant's name starts
// with UNITS.
class CDvoUndef final : public TDvoWord<CParams::UNITS_LEVEL_HYSTERESIS> {};
class CDvoFwVersion final : public TDvoText<116, ""> {};
// The same text with the same size serves as default for CDvoFwVersionStrLoad, CDvoSerialNumberStr
// and CDvoSerialNumberStrLoad. All four return the address of one array, yet each literal is
// written separately, so editing one does not change the others.
class CDvoFwVersionStr final : public TDvoText<116, "unknown"> {};
class CDvoMeasFunction final : public TDvoWord<CMeasFunction::SLM> {};
// Also a parameter number used as a value: by default the request names SENSOR_MODEL_SELECT. It
// follows that constant if the numbering in CParams changes, which a number written out would not.
class CDvoParamRequest final : public TDvoWord<CParams::SENSOR_MODEL_SELECT> {};
// A plain 0.0 with all bits clear, thus a defined amount of zero and not the undefined mark -0.0.
class CDvoNmQorConnectTrafficTotalCurM final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoNmWebHideInLocalNetwork final : public TDvoWord<COffOn::OFF> {};
class CDvoNmConnectionWatchdogActive final : public TDvoWord<COffOn::OFF> {};
class CDvoProjectNameSave final : public TDvoText<116, "MyProject"> {};
// The nearest float to 0.02, not 0.02 exactly. A comparison with the double 0.02 fails, so compare
// with 0.02f. CDvoSensorSensitivityLoad repeats the number as its own literal; a change meant for
// both has to be made in both places.
class CDvoSensorSensitivity final : public TDvoFloat<floatBits(0.02f)> {};
class CDvoSensorManufacturerId final : public TDvoWord<0> {};
class CDvoSensorModelNumber final : public TDvoWord<0> {};
// The largest positive value of a signed 32-bit integer, 2147483647, so the word reads the same
// whether it is taken as signed or unsigned. CDvoSensorSerialNumberLoad starts at 0 instead, so
// the two defaults are not equal.
class CDvoSensorSerialNumber final : public TDvoWord<0x7FFFFFFF> {};
// A time is split over two words, each a parameter of its own. With the upper half 0x7FFFFFFF and
// this lower half 0, the joined 64-bit value is 0x7FFFFFFF00000000, which is still positive as a
// signed number. Change both halves together, since one alone gives a different time.
class CDvoSensorCalibTimeLower final : public TDvoWord<0> {};
class CDvoSensorCalibTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoSensorCalibStat final : public TDvoWord<CSensorCalibStat::NONE> {};
class CDvoSensorSensitivitySource final : public TDvoWord<CSensitivitySource::NOT_CALIBRATED> {};
// Undefined until a value is stored, unlike CDvoSensorSensitivity, which starts with a usable
// number. A test with == 0.0f would also catch a true zero; the sign tells them apart.
class CDvoSensorFactorySensitivity final : public TDvoFloat<floatBits(-0.0f)> {};
// Lower half of a time pair with the same two defaults as the pair for the sensor calibration
// above; the upper half follows in the next class.
class CDvoSensorFactoryCalibTimeLower final : public TDvoWord<0> {};
class CDvoSensorFactoryCalibTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoSensorFactorySensitivitySource final : public TDvoWord<CSensitivitySource::NOT_CALIBRATED> {};
class CDvoSensorFactoryCalibStatus final : public TDvoWord<CSensorCalibStat::NONE> {};
// Only the source of the user sensitivity is found here. The sensitivity and its two time words
// are declared further down, as CDvoSensorUserSensitivity and CDvoSensorUserCalibTimeLower and
// Upper, and belong to the same group when defaults are changed.
class CDvoSensorUserSensitivitySource final : public TDvoWord<CSensitivitySource::NOT_CALIBRATED> {};
class CDvoSensorAccessoryCorrection final : public TDvoWord<CSensorAccessoryCorrections::OFF> {};
class CDvoSensorSoundFieldCorrections final : public TDvoWord<CSensorSoundFieldCorrections::OFF> {};
// For a difference, 0.0 is a perfectly good result meaning no change, so the missing value has to
// be marked with -0.0.
class CDvoSensorCalibDeltaLastMem final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSensorModelSelect final : public TDvoWord<CSensorModelSelect::OTHER> {};
// 114 is exact in binary, so this value can be compared without rounding concerns; its pattern is
// 0x42E40000.
class CDvoSensorCalibratorLevel final : public TDvoFloat<floatBits(114.0f)> {};
class CDvoDisplayBrightness final : public TDvoWord<CDisplayBrightness::LEVEL_5> {};
// The trailing underscore in TRUE_ and FALSE_ keeps the members clear of the TRUE and FALSE macros
// that some platform headers define.
class CDvoDisplayBrightnessAuto final : public TDvoWord<CBoolean::TRUE_> {};
// A member of CDisplayOffTimes, whose number is whatever that set assigns to it and need not be 5.
class CDvoDisplayOffTimeValue final : public TDvoWord<CDisplayOffTimes::MINUTES5> {};
// Here the word is the plain number 5 and not a member of CDisplayOffTimes. The two off-time
// values therefore must not be passed through the same conversion.
class CDvoRemoteUiOffTimeValue final : public TDvoWord<5> {};
class CDvoWebAdminPwdHash final : public TDvoText<116, ""> {};
// The default is a real text of seven characters. A test for an empty string does not recognise
// the unset state; the text itself has to be compared. CDvoCloudId uses the same text.
class CDvoGatewayServer final : public TDvoText<116, "not_set"> {};
class CDvoCloudId final : public TDvoText<116, "not_set"> {};
class CDvoWebOffOn final : public TDvoWord<COffOn::OFF> {};
class CDvoPhantomPower final : public TDvoWord<COffOn::ON> {};
class CDvoPhantomPowerAtStartup final : public TDvoWord<CPhantomPwrAtStartup::RESTORE_LAST> {};
class CDvoDecimalSeparator final : public TDvoWord<CDecimalSeparator::DOT> {};
class CDvoTimeZone final : public TDvoWord<CTimeZone::ET_UTC> {};
class CDvoApperanceLanguage final : public TDvoWord<CApperanceLanguage::ENGLISH> {};
class CDvoApperanceColorScheme final : public TDvoWord<CApperanceColorScheme::BLUE_LIGHT> {};
// The one default made of zero bytes, and 8 of them, so it is neither a word nor a 64-bit number
// by type. The reader supplies the layout.
class CDvoRemoteSetResponse final : public TDvoZeros<8> {};
class CDvoSaveButtonState final : public TDvoWord<CSaveButtonState::SAVE> {};
class CDvoSaveButtonSubtitleState final : public TDvoWord<CSaveButtonSubtitleState::EMPTY> {};
class CDvoAutoSaveMode final : public TDvoWord<CAutoSaveMode::ASSISTED> {};
class CDvoMeasurementNamePrefix final : public TDvoText<116, "MyTest"> {};
class CDvoTriggerPowerLossMeasResume final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoSerialNumberStr final : public TDvoText<116, "unknown"> {};
// Differs from the "unknown" of CDvoSerialNumberStr, so the two serial number texts need separate
// comparisons to detect their defaults.
class CDvoSerialNoString final : public TDvoText<116, "B7R-XXXXX-YY"> {};
class CDvoVoiceNotePlaybackGain final : public TDvoWord<50> {};
class CDvoReserved70 final : public TDvoWord<0> {};
class CDvoReserved71 final : public TDvoWord<0> {};
class CDvoUserName final : public TDvoText<116, "My Name"> {};
class CDvoDeviceName final : public TDvoText<116, "My Zel"> {};
class CDvoCurrentConfig final : public TDvoText<116, ""> {};
class CDvoConfigDescription final : public TDvoText<116, ""> {};
// Identifies the generated parameter tables; the same in the three programs of one build.
class CDvoGeneratedCodeVersion final : public TDvoText<116, "985eb06eb439318f34592e42568d8fde"> {};
class CDvoFwUpdateStatus final : public TDvoWord<CFirmwareUpdateStatus::OFFLINE> {};
class CDvoFwUpdateNewFwVersion final : public TDvoText<116, ""> {};
class CDvoUnitSystem final : public TDvoWord<CUnitSystem::SYSTEM_0> {};
// Despite the name this is a yes/no word of 4 bytes and not a text, so it holds no password.
class CDvoLockPassword final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoOnboardingCompleted final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoGpsState final : public TDvoWord<CGpsStatusUI::NO_GPS> {};
// Both coordinates use -0.0 because 0.0 is a real position, on the equator or on the prime
// meridian. They are doubles of 8 bytes, and a reader has to check the sign bit before it treats a
// zero as a place.
class CDvoGpsLatitude final : public TDvoDouble<doubleBits(-0.0)> {};
class CDvoGpsLongitude final : public TDvoDouble<doubleBits(-0.0)> {};
class CDvoKeyboardLayout final : public TDvoWord<CKeyboardLayout::QWERTY> {};
class CDvoSohClockSourceStatus final : public TDvoWord<CSohClockSource::INTERNAL> {};
class CDvoM8DigiIoPin2 final : public TDvoWord<CM8DigiIoPin2::SDI12> {};
class CDvoM8DigiIoPin4 final : public TDvoWord<CM8DigiIoPin4::ONE_WIRE> {};
class CDvoAnlgOutInterfaceType final : public TDvoWord<CAnlgOutInterfaceType::UNBALANCED> {};
// Zero here and in the XLR gain below is an ordinary value with a clear sign bit, so it is not
// read as undefined.
class CDvoAnlgOutPeakMaxLevelDbu final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoAnlgOutXlrinScaleSlct final : public TDvoWord<CAnlgOutXlrinScaleSlct::GAIN> {};
class CDvoAnlgOutXlrinScaleGain final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoAnlgOutXlrinScaleFixSplRef final : public TDvoFloat<floatBits(126.0f)> {};
class CDvoAnlgOutXlrinScaleFilter final : public TDvoWord<CAnlgOutXlrinFilter::HIGH_PASS_20HZ> {};
class CDvoSlmAutoRun final : public TDvoWord<COffOn::OFF> {};
// The screen defaults of the measuring functions, such as CDvoRt60Screen, CDvoSiScreen,
// CDvoStipaScreen and CDvoNcScreen, all draw on the one set CScreens. A member that fits one
// function would compile for another as well, so the right choice is not checked by the compiler.
class CDvoSlmScreen final : public TDvoWord<CScreens::SLM_NUMERICAL> {};
// The seven percentiles rise from 1 to 99: 1, 5, 10, 50, 90, 95, 99. They are floats, so they have
// to be read as such although the defaults are whole numbers.
class CDvoSlmPercentile1 final : public TDvoFloat<floatBits(1.0f)> {};
class CDvoSlmPercentile2 final : public TDvoFloat<floatBits(5.0f)> {};
class CDvoSlmPercentile3 final : public TDvoFloat<floatBits(10.0f)> {};
class CDvoSlmPercentile4 final : public TDvoFloat<floatBits(50.0f)> {};
class CDvoSlmPercentile5 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmPercentile6 final : public TDvoFloat<floatBits(95.0f)> {};
class CDvoSlmPercentile7 final : public TDvoFloat<floatBits(99.0f)> {};
class CDvoSlmWbPercentileSourceSelection final : public TDvoWord<CSlmWBPercentileSourceSelection::A_FAST> {};
// The four gliding times are selections from CGlidingTime and not durations. SECONDS_5 and
// MINUTES_10 mix units in their names, so a length of time must be derived through the set and not
// by using the word as a number.
class CDvoSlmGlidleq1 final : public TDvoWord<CGlidingTime::SECONDS_5> {};
class CDvoSlmGlidleq2 final : public TDvoWord<CGlidingTime::MINUTES_10> {};
class CDvoSlmGlidleq3 final : public TDvoWord<CGlidingTime::MINUTES_15> {};
class CDvoSlmGlidleq4 final : public TDvoWord<CGlidingTime::MINUTES_60> {};
// The set is CTwelfthSpectrumOctRes, while the RT60 and SI resolutions come from
// CRt60SpectrumOctRes. OCT_1_3 exists in both, so take care to name the set that belongs to the
// parameter.
class CDvoSlmSpectrumOctres final : public TDvoWord<CTwelfthSpectrumOctRes::OCT_1_3> {};
class CDvoSlmSpectrumHoldTime final : public TDvoWord<CSlmSpectrumHoldTime::SECONDS_3> {};
// Dash and bar choose from the same set but start with different signals, EQ here and LIVE for the
// bar, so by default the two do not show the same thing.
class CDvoSlmSpectrumSignalSelectDash final : public TDvoWord<CSlmSpectrumSignalSelect::EQ> {};
class CDvoSlmSpectrumSignalSelectBar final : public TDvoWord<CSlmSpectrumSignalSelect::LIVE> {};
class CDvoSlmSpectrumFwtw final : public TDvoWord<CSlmSpectrumFwtw::Z_FAST> {};
// Start index, stop index and cursor position form a group: the defaults 0, 35 and 22 put the
// cursor inside the window. They are separate parameters and nothing in the classes enforces this,
// so check all three when one changes.
class CDvoSlmSpectrumZoomXStartIdx final : public TDvoWord<0> {};
class CDvoSlmSpectrumZoomXStopIdx final : public TDvoWord<35> {};
class CDvoSlmSpectrumCursorMode final : public TDvoWord<CCursorMode::AUTOMATIC> {};
class CDvoSlmSpectrumCursorPosition final : public TDvoWord<22> {};
// The start of the Y axis is a float while its resolution, in the next class, is a member of
// CZoomResolution. The pair describes one axis but has to be read as two different types.
class CDvoSlmSpectrumZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoSlmSpectrumZoomYResolution final : public TDvoWord<CZoomResolution::ZOOM_10> {};
// Panels 1 to 5 show LAF, LAEQ, LCPEAK, LAFMIN and LAFMAX by default. The limit signals 1 to 5
// below list the same levels in the same order, written out a second time, so a changed panel
// signal does not carry over to the limit with the same number.
class CDvoSlmPanel1Signal final : public TDvoWord<CSlmLevelType::LAF> {};
class CDvoSlmPanel1LimitOn final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel2Signal final : public TDvoWord<CSlmLevelType::LAEQ> {};
class CDvoSlmPanel2LimitOn final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel3Signal final : public TDvoWord<CSlmLevelType::LCPEAK> {};
class CDvoSlmPanel3LimitOn final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel4Signal final : public TDvoWord<CSlmLevelType::LAFMIN> {};
class CDvoSlmPanel4LimitOn final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel5Signal final : public TDvoWord<CSlmLevelType::LAFMAX> {};
class CDvoSlmPanel5LimitOn final : public TDvoWord<COffOn::OFF> {};
// Each limit is a group of signal, red value and amber value with the same number. In all five
// groups amber is 90 and red is 100, so amber lies 10 below red; keep that order when one of the
// values is changed.
class CDvoSlmLimitDbSignal1 final : public TDvoWord<CSlmLevelType::LAF> {};
class CDvoSlmLimitDbRedVal1 final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmLimitDbAmberVal1 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmLimitDbSignal2 final : public TDvoWord<CSlmLevelType::LAEQ> {};
class CDvoSlmLimitDbRedVal2 final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmLimitDbAmberVal2 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmLimitDbSignal3 final : public TDvoWord<CSlmLevelType::LCPEAK> {};
class CDvoSlmLimitDbRedVal3 final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmLimitDbAmberVal3 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmLimitDbSignal4 final : public TDvoWord<CSlmLevelType::LAFMIN> {};
class CDvoSlmLimitDbRedVal4 final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmLimitDbAmberVal4 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmLimitDbSignal5 final : public TDvoWord<CSlmLevelType::LAFMAX> {};
class CDvoSlmLimitDbRedVal5 final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmLimitDbAmberVal5 final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmTrafficLightOn final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanelLayout final : public TDvoWord<CSlmPanelLayout::LAYOUT_2> {};
class CDvoSlmXtChartGraph1Signal final : public TDvoWord<CSlmLevelType::LAF> {};
// Off is a member of CSlmLevelType itself, so a graph is switched off through its signal choice
// and not through a separate flag. Code that handles a signal word has to expect OFF_STD among the
// levels.
class CDvoSlmXtChartGraph2Signal final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmXtChartZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoSlmXtChartZoomYResolution final : public TDvoWord<CZoomResolution::ZOOM_10> {};
class CDvoSlmXtChartZoomXScale final : public TDvoWord<CXtChartScale::ZOOM_1> {};
// SECONDS_5 of CKSetMeasTime is not interchangeable with SECONDS_5 of CGlidingTime, although both
// end up as a plain word.
class CDvoSlmKSetMeasTime final : public TDvoWord<CKSetMeasTime::SECONDS_5> {};
// The three audience levels, like the three measure levels below, begin undefined. With 0.0 they
// would pass for measured levels of zero decibels, which is a possible reading.
class CDvoSlmKSetAudienceLaeq final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSlmKSetAudienceLceq final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSlmKSetAudienceLcpeak final : public TDvoFloat<floatBits(-0.0f)> {};
// The time pairs of this group follow the sensor pattern, lower half 0 and upper half 0x7FFFFFFF.
// Each pair must be read and written as a unit to give a meaningful time.
class CDvoSlmKSetAudienceTimeLower final : public TDvoWord<0> {};
class CDvoSlmKSetAudienceTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoSlmKSetMeasureLaeq final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSlmKSetMeasureLceq final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSlmKSetMeasureLcpeak final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSlmKSetMeasureTimeLower final : public TDvoWord<0> {};
class CDvoSlmKSetMeasureTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoSlmKSetDateTimeLower final : public TDvoWord<0> {};
class CDvoSlmKSetDateTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
// Starts at an ordinary 0.0, in contrast to the -0.0 of the levels above. The value alone
// therefore does not show whether a result exists; the status word that follows starts at CLEARED.
class CDvoSlmK1 final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoSlmK2 final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoSlmKSetValueStatus final : public TDvoWord<CKSetValueStatus::CLEARED> {};
class CDvoSlmKSetK2Select final : public TDvoWord<CKSetK2Select::LC_PEAK> {};
class CDvoSlmRecordingOn final : public TDvoWord<COffOn::ON> {};
// DAILY is a selection, and the matching lengths are held as numbers in
// CDvoSlmFileSplitIntervalSeconds and CDvoSlmMeasSplitIntervalSeconds: 24 * 60 * 60 = 86400. The
// three are written separately, so a new default here calls for new numbers there.
class CDvoSlmSplitInterval final : public TDvoWord<CMeasSplitInterval::DAILY> {};
class CDvoSlmRecordingUtcInTextFiles final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmSplitTimeSinceMidnight final : public TDvoWord<0> {};
// The same interval as the selection SEC1 in the next class, given as a number: 1000 milliseconds
// make the one second. If one of the two defaults changes, the other has to follow, or number and
// selection disagree from the start.
class CDvoSlmRecordingInterval final : public TDvoWord<1000> {};
class CDvoSlmRecordingIntervalUi final : public TDvoWord<CRecordingInterval::SEC1> {};
class CDvoSlmRecordingLogfileFormat final : public TDvoWord<CRecordingLogFileFormat::TEXT_TSV> {};
class CDvoSlmRecordingFolderStructure final : public TDvoWord<CRecordingFolderStructure::STANDARD> {};
class CDvoSlmRecordingFolderStructureComm final : public TDvoWord<CRecordingFolderStructure::STANDARD> {};
// The first four of ten signal slots are filled, with LAEQ, LCPEAKMAX, LAFMAX and LAFMIN. The
// remaining six hold OFF_STD, so every slot has a defined value and an unused one is recognised by
// that member.
class CDvoSlmRecordingSignalSel1 final : public TDvoWord<CSlmLevelType::LAEQ> {};
class CDvoSlmRecordingSignalSel2 final : public TDvoWord<CSlmLevelType::LCPEAKMAX> {};
class CDvoSlmRecordingSignalSel3 final : public TDvoWord<CSlmLevelType::LAFMAX> {};
class CDvoSlmRecordingSignalSel4 final : public TDvoWord<CSlmLevelType::LAFMIN> {};
class CDvoSlmRecordingSignalSel5 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingSignalSel6 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingSignalSel7 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingSignalSel8 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingSignalSel9 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingSignalSel10 final : public TDvoWord<CSlmLevelType::OFF_STD> {};
class CDvoSlmRecordingAllSignals final : public TDvoWord<CRecordingAllSignals::ALL> {};
class CDvoSlmRecordingSpectra final : public TDvoWord<CRecordingSpectrum::LEQ> {};
// The audio mode is a member of CRecordingAudioMode, whereas CDvoRt60RecordingAudioMode is a plain
// on/off word from COffOn. The similar names hide two sets, so code written for one cannot simply
// be reused for the other.
class CDvoSlmRecordingAudioMode final : public TDvoWord<CRecordingAudioMode::OFF> {};
class CDvoSlmRecordingAudioFormat final : public TDvoWord<CRecordingAudioFormat::COMPRESSED_ADPCM> {};
// Stands for 24 kHz as a member of its set and is not the number 24000. Arithmetic on sample
// counts needs the rate looked up first.
class CDvoSlmRecordingAudioSampleRate final : public TDvoWord<CRecordingAudioSampleRate::KHZ_24> {};
class CDvoSlmRecordingAudioAdpcm0dbfs final : public TDvoWord<CRecordingAudioAdpcm0dBFS::AGC> {};
class CDvoSlmTimerMode final : public TDvoWord<CTimerMode::CONTINUOUS> {};
// Selection and number go together for both timers. SINGLE_30_SEC matches 30 * 1000 = 30000 in the
// next class, and REPEAT_30_MIN matches 30 * 60 * 1000 = 1800000 two classes further. Each pair
// has to be changed together.
class CDvoSlmTimerSetSingleUi final : public TDvoWord<CTimerSetSingle::SINGLE_30_SEC> {};
class CDvoSlmTimerSetSingle final : public TDvoWord<30000> {};
class CDvoSlmTimerSetRepeatUi final : public TDvoWord<CTimerSetRepeat::REPEAT_30_MIN> {};
class CDvoSlmTimerSetRepeat final : public TDvoWord<1800000> {};
class CDvoSlmMeasSeriesEnabled final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmWeatherRecordingInterval final : public TDvoWord<CSlmWeatherLogInterval::SECONDS_60> {};
class CDvoSlmLegacyEvtPreRecTime final : public TDvoWord<0> {};
// Equal to CDvoSlmLegacyEvtKeyMinDuration, 10000 in both, so the maximum is not below the minimum.
// Raising the minimum alone would reverse that relation.
class CDvoSlmLegacyEvtKeyMaxDuration final : public TDvoWord<10000> {};
class CDvoSlmLegacyEvtStartTrigger final : public TDvoWord<CLegacyEvtStartTrigger::OFF> {};
class CDvoSlmLegacyEvtKeyStopTrigger final : public TDvoWord<CMarkerStopTrigger::NEXT_KEY_PRESS> {};
class CDvoSlmLegacyEvtKeyMinDuration final : public TDvoWord<10000> {};
class CDvoSlmMarkerAudioPreRecTime final : public TDvoWord<0> {};
class CDvoSlmMarkerAudioMinDuration final : public TDvoWord<10000> {};
// The longest button marker, 300000, is thirty times the 10000 used as the shortest audio duration
// in the class before last.
class CDvoSlmMarkerButtonMaxDuration final : public TDvoWord<300000> {};
class CDvoSlmMarkerButtonTreatAllAsOne final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerButtonMode final : public TDvoWord<CSlmMarkerButtonMode::TOGGLE> {};
class CDvoSlmMarkerButtonSource final : public TDvoWord<CSlmMarkerButtonSource::KEYPAD> {};
// Each of the six marker buttons has a name, an active flag and a count under its own number.
// Buttons 1 to 4 start active and 5 and 6 inactive, but all six have names, so an inactive button
// is recognised by its flag and not by a missing name.
class CDvoSlmMarkerButton1Name final : public TDvoText<116, "Zel Marker 1"> {};
class CDvoSlmMarkerButton1Active final : public TDvoWord<COffOn::ON> {};
class CDvoSlmMarkerButton1Count final : public TDvoWord<0> {};
class CDvoSlmMarkerButton2Name final : public TDvoText<116, "Zel Marker 2"> {};
class CDvoSlmMarkerButton2Active final : public TDvoWord<COffOn::ON> {};
class CDvoSlmMarkerButton2Count final : public TDvoWord<0> {};
class CDvoSlmMarkerButton3Name final : public TDvoText<116, "Zel Marker 3"> {};
class CDvoSlmMarkerButton3Active final : public TDvoWord<COffOn::ON> {};
class CDvoSlmMarkerButton3Count final : public TDvoWord<0> {};
class CDvoSlmMarkerButton4Name final : public TDvoText<116, "Zel Marker 4"> {};
class CDvoSlmMarkerButton4Active final : public TDvoWord<COffOn::ON> {};
class CDvoSlmMarkerButton4Count final : public TDvoWord<0> {};
class CDvoSlmMarkerButton5Name final : public TDvoText<116, "Zel Marker 5"> {};
class CDvoSlmMarkerButton5Active final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerButton5Count final : public TDvoWord<0> {};
class CDvoSlmMarkerButton6Name final : public TDvoText<116, "Zel Marker 6"> {};
class CDvoSlmMarkerButton6Active final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerButton6Count final : public TDvoWord<0> {};
// Groups the settings of the level marker down to CDvoSlmMarkerLvlCount. The marker itself starts
// off through CDvoSlmMarkerLvlActive, so the limits and times below are filled in even though it
// is not active.
class CDvoSlmMarkerLvlTrigMaxRecording final : public TDvoWord<10000> {};
class CDvoSlmMarkerLvlActive final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerLvlTrigEvaluation final : public TDvoWord<CMarkerLevelEvaluation::LEVEL> {};
// The level evaluation and the difference evaluation have signals and thresholds of their own: LAF
// with 60.0 for the level, LAEQ as the second signal with 10.0 for the difference. A change to one
// threshold leaves the other as it is.
class CDvoSlmMarkerLvlTrigSignal final : public TDvoWord<CSlmLevelType::LAF> {};
class CDvoSlmMarkerLvlTrigSignalDiff final : public TDvoWord<CSlmLevelType::LAEQ> {};
class CDvoSlmMarkerLvlTrigOperation final : public TDvoWord<CMarkerThrsLvlOperation::LEVEL_ABOVE> {};
class CDvoSlmMarkerLvlTrigSignalThreshValue final : public TDvoFloat<floatBits(60.0f)> {};
// Hold times are floats, unlike the maximum recording of this marker, which is a word. Read as a
// word, the bytes of 1.0f would give 0x3F800000, that is 1065353216, so the type matters although
// both take 4 bytes.
class CDvoSlmMarkerLvlTrigSignalThreshTimeHold final : public TDvoFloat<floatBits(1.0f)> {};
class CDvoSlmMarkerLvlTrigSigDiffThreshValue final : public TDvoFloat<floatBits(10.0f)> {};
class CDvoSlmMarkerLvlTrigSignalHystValue final : public TDvoFloat<floatBits(10.0f)> {};
class CDvoSlmMarkerLvlTrigSignalHystTimeHold final : public TDvoFloat<floatBits(1.0f)> {};
class CDvoSlmMarkerLvlCount final : public TDvoWord<0> {};
// Interval and duration are separate numbers, 600000 and 10000 by default, so one marker takes a
// sixtieth of its interval. The offset further down starts at 0.
class CDvoSlmMarkerPeriodicInterval final : public TDvoWord<600000> {};
class CDvoSlmMarkerPeriodicActive final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerPeriodicDuration final : public TDvoWord<10000> {};
class CDvoSlmMarkerPeriodicCount final : public TDvoWord<0> {};
class CDvoSlmMarkerPeriodicOffset final : public TDvoWord<0> {};
// The three reuse parameters are ordinary on/off words, so a reader finds a defined OFF here and
// not arbitrary bytes.
class CDvoReuse4 final : public TDvoWord<COffOn::OFF> {};
class CDvoReuse5 final : public TDvoWord<COffOn::OFF> {};
class CDvoReuse6 final : public TDvoWord<COffOn::OFF> {};
// In spite of the ending On, the value is a member of CSlmSchedulerMode and not of COffOn. A test
// that treats it as a two-way switch may miss other modes.
class CDvoSlmDailyMeasOn final : public TDvoWord<CSlmSchedulerMode::OFF> {};
// Start and end are split into hour and minute words: 11 and 0, 12 and 0, which gives a window
// from 11:00 to 12:00. The end lies after the start on the same day. Comparing the hours alone
// ignores the minutes, so combine both, for example 11 * 60 + 0 = 660 and 12 * 60 + 0 = 720.
class CDvoSlmDailyMeasStartHour final : public TDvoWord<11> {};
class CDvoSlmDailyMeasStartMinute final : public TDvoWord<0> {};
class CDvoSlmDailyMeasEndHour final : public TDvoWord<12> {};
class CDvoSlmDailyMeasEndMinute final : public TDvoWord<0> {};
class CDvoSlmDailyMeasPowerSave final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmDailyMeasPowerSaveDelayMinutes final : public TDvoWord<0> {};
class CDvoSlmCicAutoMeasOn final : public TDvoWord<COffOn::OFF> {};
class CDvoRt60Screen final : public TDvoWord<CScreens::RT_MAIN_SCREEN> {};
// OFF belongs to CRT60TMeas, so the dash is hidden by its choice of result and not by a flag of
// its own. The bar starts with T20.
class CDvoRt60TMeasDash final : public TDvoWord<CRT60TMeas::OFF> {};
class CDvoRt60TMeasBar final : public TDvoWord<CRT60TMeas::T20> {};
class CDvoRt60OctaveResolution final : public TDvoWord<CRt60SpectrumOctRes::OCT_1_1> {};
class CDvoRt60ZoomXStartIdx final : public TDvoWord<9> {};
class CDvoRt60ZoomXStopIdx final : public TDvoWord<32> {};
class CDvoRt60CursorPosition final : public TDvoWord<7> {};
class CDvoRt60MinimumTriggerLevel final : public TDvoFloat<floatBits(80.0f)> {};
// Of the four result switches only T20 is on, which agrees with the T20 chosen for the bar in
// CDvoRt60TMeasBar. The switches are independent words, so several results may be on at once.
class CDvoRt60ResultSelectT30 final : public TDvoWord<COffOn::OFF> {};
class CDvoRt60ResultSelectT20 final : public TDvoWord<COffOn::ON> {};
class CDvoRt60ResultSelectT15 final : public TDvoWord<COffOn::OFF> {};
class CDvoRt60ResultSelectEdt final : public TDvoWord<COffOn::OFF> {};
class CDvoRt60RecordingAudioMode final : public TDvoWord<COffOn::OFF> {};
class CDvoRt60LevelZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoRt60LevelZoomYResolution final : public TDvoWord<CZoomResolution::ZOOM_10> {};
class CDvoRt60MeasSeriesEnabled final : public TDvoWord<COffOn::OFF> {};
class CDvoSiScreen final : public TDvoWord<CScreens::SOUND_INS_SETTINGS_SLM> {};
class CDvoSiTopMenuSelect final : public TDvoWord<CSiTopMenuSelect::L1_1> {};
// Ten counts follow, one for each group of positions, and all start at 0. They are plain numbers,
// in contrast to the number of speaker positions below.
class CDvoSiNumOfPositionsL11 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL12 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL13 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL14 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL21 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL22 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL23 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsL24 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsB2 final : public TDvoWord<0> {};
class CDvoSiNumOfPositionsT2 final : public TDvoWord<0> {};
class CDvoSiStandard final : public TDvoWord<CSiStandard::ISO_16283> {};
// POS_2 is a member of CNumOfSpeakerPositions. Its number is set there and should not be assumed
// to be 2 when a loop over the positions is written.
class CDvoSiNumOfSpeakerPositions final : public TDvoWord<CNumOfSpeakerPositions::POS_2> {};
class CDvoSiMeasDuration final : public TDvoWord<CSiMeasDuration::SEC_15> {};
class CDvoSiRtMode final : public TDvoWord<CSiRtMode::T20> {};
// Volumes, area and angle begin with positive numbers, 50, 50, 15 and 45, and not with the
// undefined mark. A reader therefore cannot tell from them whether the user has entered the real
// sizes of the rooms.
class CDvoSiReceivingRoomVolume final : public TDvoFloat<floatBits(50.0f)> {};
class CDvoSiSendingRoomVolume final : public TDvoFloat<floatBits(50.0f)> {};
class CDvoSiPartitionAreaSize final : public TDvoFloat<floatBits(15.0f)> {};
class CDvoSiAngleOfIncidence final : public TDvoFloat<floatBits(45.0f)> {};
class CDvoSiMinimumTriggerLevel final : public TDvoFloat<floatBits(80.0f)> {};
class CDvoSiImpactSource final : public TDvoWord<CSiImpactSource::RUBBER_BALL> {};
class CDvoSiFacadeMethod final : public TDvoWord<CSiFacadeMethod::ELEMENT_SPEAKERS> {};
class CDvoSiSpectrumZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoSiSpectrumZoomYResolution final : public TDvoWord<CZoomResolution::ZOOM_10> {};
class CDvoSiRtLevelZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoSiRtLevelZoomYResolution final : public TDvoWord<CZoomResolution::ZOOM_10> {};
class CDvoSiPartitionType final : public TDvoWord<CSiPartitionType::AIRBORNE> {};
// Uses the same set as CDvoRt60OctaveResolution but starts with OCT_1_3 where that one starts with
// OCT_1_1. Band indices chosen for one resolution do not point to the same frequencies in the
// other.
class CDvoSiOctaveResolution final : public TDvoWord<CRt60SpectrumOctRes::OCT_1_3> {};
// The window runs from index 9 to 29 and the cursor starts at 19, its middle: (9 + 29) / 2 = 19.
// The cursor mode is MANUAL, where the SLM spectrum starts with AUTOMATIC.
class CDvoSiSpectrumZoomXStartIdx final : public TDvoWord<9> {};
class CDvoSiSpectrumZoomXStopIdx final : public TDvoWord<29> {};
class CDvoSiSpectrumCursorMode final : public TDvoWord<CCursorMode::MANUAL> {};
class CDvoSiCursorPosition final : public TDvoWord<19> {};
// Each kind of result keeps its own start of the Y axis, 10 for airborne and facade and 20 for
// impact, so moving one axis does not move the others.
class CDvoSiResultAirborneZoomYStart final : public TDvoFloat<floatBits(10.0f)> {};
class CDvoSiResultFacadeZoomYStart final : public TDvoFloat<floatBits(10.0f)> {};
class CDvoSiResultImpactZoomYStart final : public TDvoFloat<floatBits(20.0f)> {};
class CDvoStipaScreen final : public TDvoWord<CScreens::STIPA_NUMERICAL> {};
class CDvoStipaMeasSeriesEnabled final : public TDvoWord<COffOn::OFF> {};
class CDvoStipaEdition final : public TDvoWord<CStipaEdition::EDITION_5> {};
class CDvoStipaNoiseAdded final : public TDvoWord<COffOn::OFF> {};
// The seven noise levels are declared from 8k down to 125, high band first. From 8k to 500 each
// step adds 6: 56, 62, 68, 74, 80; then come 80.5 and 77.5. Anyone who fills an array by frequency
// must not rely on the order of declaration.
class CDvoStipaAnSpec8k final : public TDvoFloat<floatBits(56.0f)> {};
class CDvoStipaAnSpec4k final : public TDvoFloat<floatBits(62.0f)> {};
class CDvoStipaAnSpec2k final : public TDvoFloat<floatBits(68.0f)> {};
class CDvoStipaAnSpec1k final : public TDvoFloat<floatBits(74.0f)> {};
class CDvoStipaAnSpec500 final : public TDvoFloat<floatBits(80.0f)> {};
class CDvoStipaAnSpec250 final : public TDvoFloat<floatBits(80.5f)> {};
class CDvoStipaAnSpec125 final : public TDvoFloat<floatBits(77.5f)> {};
// Says that the levels above are the built-in ones. It is a word of its own, so code that stores
// other levels has to set the source as well to keep the two consistent.
class CDvoStipaAmbientNoiseSource final : public TDvoWord<CAmbientNoiseSource::DEFAULT_VALUES> {};
// The upper half is declared before the lower here, the reverse of the other time pairs. Go by the
// names and not by the position when the two halves are joined.
class CDvoStipaAnTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoStipaAnTimeLower final : public TDvoWord<0> {};
class CDvoStipaAnMeasureTime final : public TDvoWord<CStipaAnMeasureTime::REPEAT_15_SEC> {};
// The text equals the one in CDvoProjectNameSave, and both classes share its array. The literals
// are still separate, so another default project name has to be entered in both places if they are
// to stay equal.
class CDvoStipaAmbientNoiseImportFolder final : public TDvoText<116, "MyProject"> {};
class CDvoStipaAmbientNoiseFilename final : public TDvoText<116, "MyAmbientNoise"> {};
// UNDEFINED is a regular member of CScreens, so the word is valid to read, but code that switches
// on the screen has to handle this case.
class CDvoNcScreen final : public TDvoWord<CScreens::UNDEFINED> {};
class CDvoNcMeasureMethod final : public TDvoWord<CNoiseCurvesMeasure::NR_ISO_1996> {};
class CDvoFwVersionStrLoad final : public TDvoText<116, "unknown"> {};
class CDvoProgramLost final : public TDvoWord<CProgramLostState::NORMAL> {};
class CDvoGlobalStateSetA final : public TDvoWord<0> {};
class CDvoGlobalStateSetB final : public TDvoWord<0> {};
class CDvoWifiPermanentlyDisabled final : public TDvoWord<COffOn::OFF> {};
class CDvoStorageNameForPopup final : public TDvoText<116, ""> {};
class CDvoSensorDetected final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoSensorSensitivityLoad final : public TDvoFloat<floatBits(0.02f)> {};
// Manufacturer, model and serial number are all 0 in this group. For the first two that agrees
// with the defaults without Load in the name; for the serial number it does not, as that one is
// 0x7FFFFFFF.
class CDvoSensorManufacturerIdLoad final : public TDvoWord<0> {};
class CDvoSensorModelNumberLoad final : public TDvoWord<0> {};
class CDvoSensorSerialNumberLoad final : public TDvoWord<0> {};
// The user sensitivity begins undefined like the factory one, and the two time words after it
// repeat the far-off time with 0 below and 0x7FFFFFFF above.
class CDvoSensorUserSensitivity final : public TDvoFloat<floatBits(-0.0f)> {};
class CDvoSensorUserCalibTimeLower final : public TDvoWord<0> {};
class CDvoSensorUserCalibTimeUpper final : public TDvoWord<0x7FFFFFFF> {};
class CDvoSensorAccessoryCorrectionLoad final : public TDvoWord<CSensorAccessoryCorrections::OFF> {};
class CDvoSensorSoundFieldCorrectionsLoad final : public TDvoWord<CSensorSoundFieldCorrections::OFF> {};
class CDvoSensorWasteVisible final : public TDvoWord<COffOn::OFF> {};
class CDvoRunStatus final : public TDvoWord<CRunStatus::STOP> {};
class CDvoMeasurementOverload final : public TDvoWord<CMeasurementOverload::IN_RANGE> {};
class CDvoSlmExtendedPrecision final : public TDvoWord<COffOn::OFF> {};
class CDvoInputControlStatus final : public TDvoWord<CInputControlStatus::MF> {};
class CDvoSerialNumberStrLoad final : public TDvoText<116, "unknown"> {};
class CDvoFileExplorerSelectedIdx final : public TDvoWord<0> {};
class CDvoFileSwitch final : public TDvoWord<0> {};
class CDvoAudioRecPermanentlyDisabled final : public TDvoWord<COffOn::OFF> {};
class CDvoVoiceNoteRec final : public TDvoWord<COffOn::OFF> {};
class CDvoVoiceNotePlay final : public TDvoWord<COffOn::OFF> {};
class CDvoReserved356 final : public TDvoWord<0> {};
class CDvoHeadphoneJackStatus final : public TDvoWord<CHPJackStatus::DETACHED> {};
class CDvoConfigLoadError final : public TDvoWord<CRemoteResponseError::OK> {};
// The default text is the letter X and not empty, while the error word before it starts at OK.
// Whether loading failed should therefore be read from the error word and not from the presence of
// a text.
class CDvoConfigLoadParserErrorText final : public TDvoText<116, "X"> {};
class CDvoWebsocketClientCount final : public TDvoWord<0> {};
// Both halves of this time are 0, so the joined value is 0 as well. The other time pairs have
// 0x7FFFFFFF in the upper half, so a check for their default does not work here.
class CDvoMeasStartTimeLowerLoad final : public TDvoWord<0> {};
class CDvoMeasStartTimeUpperLoad final : public TDvoWord<0> {};
class CDvoMsgQLostCounter final : public TDvoWord<0> {};
// Comes from CFirmwareUpdateStatusUI and not from the CFirmwareUpdateStatus used by
// CDvoFwUpdateStatus. Copying the word from one parameter to the other without a conversion
// assumes that the sets are numbered alike.
class CDvoFwUpdateStatusUi final : public TDvoWord<CFirmwareUpdateStatusUI::OFFLINE> {};
class CDvoFwUpdateDownloadProgress final : public TDvoFloat<floatBits(0.0f)> {};
class CDvoFwUpdateButtonStatus final : public TDvoWord<CFirmwareUpdateButtonStatus::INVISIBLE> {};
// The sense is negative: FALSE_ means that the button is not disabled. It is independent of the
// visibility before it, so by default the button is invisible and yet enabled.
class CDvoFwUpdateButtonDisable final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoReportingErrorPath final : public TDvoText<116, ""> {};
class CDvoWeatherSensorConnectionStatus final : public TDvoWord<CWeatherSensorConnectionStatus::NONE> {};
// Status word and status text are separate defaults that say the same thing, OFFLINE and
// "Offline". The compiler does not link them, so a new start state needs both.
class CDvoDotnetsvrStatus final : public TDvoWord<CDotNetSvrStatus::OFFLINE> {};
class CDvoDotnetsvrStatusString final : public TDvoText<116, "Offline"> {};
class CDvoMfPopupPending final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoBackupExport final : public TDvoWord<COffOn::OFF> {};
class CDvoUsbEthInvalidAdapter final : public TDvoText<116, ""> {};
// The only 64-bit integer among the defaults, set to the largest signed value,
// 9223372036854775807. Adding a positive amount to it overflows, which is undefined for signed
// integers, so compare against it or subtract from it and do not add to it.
class CDvoPushLockTime final : public TDvoInt64<0x7FFFFFFFFFFFFFFF> {};
class CDvoNoiselocConnectionStatus final : public TDvoWord<COffOn::OFF> {};
// Another group of signal, red and amber with the 100 and 90 of the numbered limits above. It is
// held separately, so changes to those limits do not reach it.
class CDvoSlmWbLimitSignal final : public TDvoWord<CSlmLevelType::LAF> {};
class CDvoSlmWbLimitRedLvl final : public TDvoFloat<floatBits(100.0f)> {};
class CDvoSlmWbLimitAmberLvl final : public TDvoFloat<floatBits(90.0f)> {};
class CDvoSlmWbLimitLvlScale final : public TDvoWord<CUnitScale::X1> {};
class CDvoSlmPanel1Visible final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel2Visible final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel3Visible final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel4Visible final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmPanel5Visible final : public TDvoWord<COffOn::OFF> {};
// One day in seconds, 24 * 60 * 60, and thus in another unit than the recording interval, which
// counts milliseconds.
class CDvoSlmFileSplitIntervalSeconds final : public TDvoWord<86400> {};
class CDvoSlmMeasSplitIntervalSeconds final : public TDvoWord<86400> {};
class CDvoSlmTimerVal final : public TDvoWord<0> {};
class CDvoSlmMeasSeriesNumOfPositions final : public TDvoWord<0> {};
class CDvoSlmMeasSeriesVisiblePosition final : public TDvoWord<0> {};
class CDvoSlmLumexLiveDataActive final : public TDvoWord<COffOn::OFF> {};
// The status words differ from the active flags declared earlier: buttons 1 to 4 start active and
// yet have the status OFF. The one must not be used in place of the other.
class CDvoSlmMarkerUiButton1Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerUiButton2Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerUiButton3Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerUiButton4Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerUiButton5Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerUiButton6Status final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerLvlStatus final : public TDvoWord<COffOn::OFF> {};
class CDvoSlmMarkerPeriodicStatus final : public TDvoWord<COffOn::OFF> {};
// Only a 4-byte word starting at 0, not storage for a decay.
class CDvoRt60DecayBuffer final : public TDvoWord<0> {};
class CDvoRt60NumOfCycles final : public TDvoWord<0> {};
class CDvoRt60VisibleCycle final : public TDvoWord<0> {};
// Shares the set CRT60TMeas with the dash and the bar, so its OFF is again a choice among the
// results.
class CDvoRt60TGuide final : public TDvoWord<CRT60TMeas::OFF> {};
class CDvoRt60MeasSeriesNumOfPositions final : public TDvoWord<0> {};
class CDvoRt60MeasSeriesVisiblePosition final : public TDvoWord<0> {};
// The calculation has a status set of its own, CDotNetSvrNXRCalcStatus. Its OFFLINE is not the
// same constant as the OFFLINE in CDvoDotnetsvrStatus.
class CDvoDotnetsvrNxrCalcStatus final : public TDvoWord<CDotNetSvrNXRCalcStatus::OFFLINE> {};
class CDvoDotnetsvrNxrVersionString final : public TDvoText<116, ""> {};
// The only text with a size of 500; the others have 116. A buffer laid out for the usual text is
// too small for it, so take the length from getSize.
class CDvoDotnetsvrNxrStatusString final : public TDvoText<500, ""> {};
class CDvoSiImportOverwriteRequest final : public TDvoWord<CSiImportDataExisting::L1> {};
class CDvoStipaNumericScreenVisible final : public TDvoWord<COffOn::OFF> {};
class CDvoStipaMtfScreenVisible final : public TDvoWord<COffOn::OFF> {};
class CDvoStipaAmbientNoiseScreenVisible final : public TDvoWord<COffOn::OFF> {};
// This flag and the next use CBoolean, whereas the visibility flags just before use COffOn. Write
// each with the members of its own set.
class CDvoStipaMeasAvrgActive final : public TDvoWord<CBoolean::FALSE_> {};
class CDvoStipaResultIsAverage final : public TDvoWord<CBoolean::FALSE_> {};
// clang-format on

extern const CDvoUnitsNone DvoUnitsNone;
// The word extern is needed: a const object at namespace scope is otherwise private to each source
// file, and every file would get its own copy at its own address. With it, each object must be
// defined in exactly one source file, or linking fails. A new default thus needs its class, its
// declaration and one definition.
extern const CDvoUnitsLevel DvoUnitsLevel;
extern const CDvoUnitsLevelSlmSpectrum DvoUnitsLevelSlmSpectrum;
extern const CDvoUnitsLevelSlm DvoUnitsLevelSlm;
extern const CDvoUnitsLevelRt60 DvoUnitsLevelRt60;
extern const CDvoUnitsTimeRt60 DvoUnitsTimeRt60;
extern const CDvoUnitsTimeSec DvoUnitsTimeSec;
extern const CDvoUnitsDb DvoUnitsDb;
extern const CDvoUnitsProminence DvoUnitsProminence;
extern const CDvoUnitsPercentile DvoUnitsPercentile;
extern const CDvoUnitsFrequency DvoUnitsFrequency;
extern const CDvoUnitsSensitivity DvoUnitsSensitivity;
extern const CDvoUnitsCalibratorLevel DvoUnitsCalibratorLevel;
extern const CDvoUnitsArea DvoUnitsArea;
extern const CDvoUnitsVolume DvoUnitsVolume;
extern const CDvoUnitsAngle DvoUnitsAngle;
extern const CDvoUnitsDbTrigger DvoUnitsDbTrigger;
extern const CDvoUnitsSti DvoUnitsSti;
extern const CDvoUnitsLevelHysteresis DvoUnitsLevelHysteresis;
// Its type is known in full here, so code can also use CDvoUndef::m_Data directly as a typed
// compile-time constant, without a virtual call or a cast. The same holds for the other objects.
extern const CDvoUndef DvoUndef;
extern const CDvoFwVersion DvoFwVersion;
extern const CDvoFwVersionStr DvoFwVersionStr;
extern const CDvoMeasFunction DvoMeasFunction;
extern const CDvoParamRequest DvoParamRequest;
extern const CDvoNmQorConnectTrafficTotalCurM DvoNmQorConnectTrafficTotalCurM;
extern const CDvoNmWebHideInLocalNetwork DvoNmWebHideInLocalNetwork;
extern const CDvoNmConnectionWatchdogActive DvoNmConnectionWatchdogActive;
extern const CDvoProjectNameSave DvoProjectNameSave;
extern const CDvoSensorSensitivity DvoSensorSensitivity;
extern const CDvoSensorManufacturerId DvoSensorManufacturerId;
extern const CDvoSensorModelNumber DvoSensorModelNumber;
extern const CDvoSensorSerialNumber DvoSensorSerialNumber;
extern const CDvoSensorCalibTimeLower DvoSensorCalibTimeLower;
extern const CDvoSensorCalibTimeUpper DvoSensorCalibTimeUpper;
extern const CDvoSensorCalibStat DvoSensorCalibStat;
extern const CDvoSensorSensitivitySource DvoSensorSensitivitySource;
extern const CDvoSensorFactorySensitivity DvoSensorFactorySensitivity;
extern const CDvoSensorFactoryCalibTimeLower DvoSensorFactoryCalibTimeLower;
extern const CDvoSensorFactoryCalibTimeUpper DvoSensorFactoryCalibTimeUpper;
extern const CDvoSensorFactorySensitivitySource DvoSensorFactorySensitivitySource;
extern const CDvoSensorFactoryCalibStatus DvoSensorFactoryCalibStatus;
extern const CDvoSensorUserSensitivitySource DvoSensorUserSensitivitySource;
extern const CDvoSensorAccessoryCorrection DvoSensorAccessoryCorrection;
extern const CDvoSensorSoundFieldCorrections DvoSensorSoundFieldCorrections;
extern const CDvoSensorCalibDeltaLastMem DvoSensorCalibDeltaLastMem;
extern const CDvoSensorModelSelect DvoSensorModelSelect;
extern const CDvoSensorCalibratorLevel DvoSensorCalibratorLevel;
extern const CDvoDisplayBrightness DvoDisplayBrightness;
extern const CDvoDisplayBrightnessAuto DvoDisplayBrightnessAuto;
extern const CDvoDisplayOffTimeValue DvoDisplayOffTimeValue;
extern const CDvoRemoteUiOffTimeValue DvoRemoteUiOffTimeValue;
extern const CDvoWebAdminPwdHash DvoWebAdminPwdHash;
extern const CDvoGatewayServer DvoGatewayServer;
extern const CDvoCloudId DvoCloudId;
extern const CDvoWebOffOn DvoWebOffOn;
extern const CDvoPhantomPower DvoPhantomPower;
extern const CDvoPhantomPowerAtStartup DvoPhantomPowerAtStartup;
extern const CDvoDecimalSeparator DvoDecimalSeparator;
extern const CDvoTimeZone DvoTimeZone;
extern const CDvoApperanceLanguage DvoApperanceLanguage;
extern const CDvoApperanceColorScheme DvoApperanceColorScheme;
extern const CDvoRemoteSetResponse DvoRemoteSetResponse;
extern const CDvoSaveButtonState DvoSaveButtonState;
extern const CDvoSaveButtonSubtitleState DvoSaveButtonSubtitleState;
extern const CDvoAutoSaveMode DvoAutoSaveMode;
extern const CDvoMeasurementNamePrefix DvoMeasurementNamePrefix;
extern const CDvoTriggerPowerLossMeasResume DvoTriggerPowerLossMeasResume;
extern const CDvoSerialNumberStr DvoSerialNumberStr;
extern const CDvoSerialNoString DvoSerialNoString;
extern const CDvoVoiceNotePlaybackGain DvoVoiceNotePlaybackGain;
// The two reserved objects have different addresses, although getpData returns the same pointer
// for both because they share TDvoWord<0>.
extern const CDvoReserved70 DvoReserved70;
extern const CDvoReserved71 DvoReserved71;
extern const CDvoUserName DvoUserName;
extern const CDvoDeviceName DvoDeviceName;
extern const CDvoCurrentConfig DvoCurrentConfig;
extern const CDvoConfigDescription DvoConfigDescription;
extern const CDvoGeneratedCodeVersion DvoGeneratedCodeVersion;
extern const CDvoFwUpdateStatus DvoFwUpdateStatus;
extern const CDvoFwUpdateNewFwVersion DvoFwUpdateNewFwVersion;
extern const CDvoUnitSystem DvoUnitSystem;
extern const CDvoLockPassword DvoLockPassword;
extern const CDvoOnboardingCompleted DvoOnboardingCompleted;
extern const CDvoGpsState DvoGpsState;
extern const CDvoGpsLatitude DvoGpsLatitude;
extern const CDvoGpsLongitude DvoGpsLongitude;
extern const CDvoKeyboardLayout DvoKeyboardLayout;
extern const CDvoSohClockSourceStatus DvoSohClockSourceStatus;
extern const CDvoM8DigiIoPin2 DvoM8DigiIoPin2;
extern const CDvoM8DigiIoPin4 DvoM8DigiIoPin4;
extern const CDvoAnlgOutInterfaceType DvoAnlgOutInterfaceType;
extern const CDvoAnlgOutPeakMaxLevelDbu DvoAnlgOutPeakMaxLevelDbu;
extern const CDvoAnlgOutXlrinScaleSlct DvoAnlgOutXlrinScaleSlct;
extern const CDvoAnlgOutXlrinScaleGain DvoAnlgOutXlrinScaleGain;
extern const CDvoAnlgOutXlrinScaleFixSplRef DvoAnlgOutXlrinScaleFixSplRef;
extern const CDvoAnlgOutXlrinScaleFilter DvoAnlgOutXlrinScaleFilter;
extern const CDvoSlmAutoRun DvoSlmAutoRun;
extern const CDvoSlmScreen DvoSlmScreen;
extern const CDvoSlmPercentile1 DvoSlmPercentile1;
extern const CDvoSlmPercentile2 DvoSlmPercentile2;
extern const CDvoSlmPercentile3 DvoSlmPercentile3;
extern const CDvoSlmPercentile4 DvoSlmPercentile4;
extern const CDvoSlmPercentile5 DvoSlmPercentile5;
extern const CDvoSlmPercentile6 DvoSlmPercentile6;
extern const CDvoSlmPercentile7 DvoSlmPercentile7;
extern const CDvoSlmWbPercentileSourceSelection DvoSlmWbPercentileSourceSelection;
extern const CDvoSlmGlidleq1 DvoSlmGlidleq1;
extern const CDvoSlmGlidleq2 DvoSlmGlidleq2;
extern const CDvoSlmGlidleq3 DvoSlmGlidleq3;
extern const CDvoSlmGlidleq4 DvoSlmGlidleq4;
extern const CDvoSlmSpectrumOctres DvoSlmSpectrumOctres;
extern const CDvoSlmSpectrumHoldTime DvoSlmSpectrumHoldTime;
extern const CDvoSlmSpectrumSignalSelectDash DvoSlmSpectrumSignalSelectDash;
extern const CDvoSlmSpectrumSignalSelectBar DvoSlmSpectrumSignalSelectBar;
extern const CDvoSlmSpectrumFwtw DvoSlmSpectrumFwtw;
extern const CDvoSlmSpectrumZoomXStartIdx DvoSlmSpectrumZoomXStartIdx;
extern const CDvoSlmSpectrumZoomXStopIdx DvoSlmSpectrumZoomXStopIdx;
extern const CDvoSlmSpectrumCursorMode DvoSlmSpectrumCursorMode;
extern const CDvoSlmSpectrumCursorPosition DvoSlmSpectrumCursorPosition;
extern const CDvoSlmSpectrumZoomYStart DvoSlmSpectrumZoomYStart;
extern const CDvoSlmSpectrumZoomYResolution DvoSlmSpectrumZoomYResolution;
extern const CDvoSlmPanel1Signal DvoSlmPanel1Signal;
extern const CDvoSlmPanel1LimitOn DvoSlmPanel1LimitOn;
extern const CDvoSlmPanel2Signal DvoSlmPanel2Signal;
extern const CDvoSlmPanel2LimitOn DvoSlmPanel2LimitOn;
extern const CDvoSlmPanel3Signal DvoSlmPanel3Signal;
extern const CDvoSlmPanel3LimitOn DvoSlmPanel3LimitOn;
extern const CDvoSlmPanel4Signal DvoSlmPanel4Signal;
extern const CDvoSlmPanel4LimitOn DvoSlmPanel4LimitOn;
extern const CDvoSlmPanel5Signal DvoSlmPanel5Signal;
extern const CDvoSlmPanel5LimitOn DvoSlmPanel5LimitOn;
extern const CDvoSlmLimitDbSignal1 DvoSlmLimitDbSignal1;
extern const CDvoSlmLimitDbRedVal1 DvoSlmLimitDbRedVal1;
extern const CDvoSlmLimitDbAmberVal1 DvoSlmLimitDbAmberVal1;
extern const CDvoSlmLimitDbSignal2 DvoSlmLimitDbSignal2;
extern const CDvoSlmLimitDbRedVal2 DvoSlmLimitDbRedVal2;
extern const CDvoSlmLimitDbAmberVal2 DvoSlmLimitDbAmberVal2;
extern const CDvoSlmLimitDbSignal3 DvoSlmLimitDbSignal3;
extern const CDvoSlmLimitDbRedVal3 DvoSlmLimitDbRedVal3;
extern const CDvoSlmLimitDbAmberVal3 DvoSlmLimitDbAmberVal3;
extern const CDvoSlmLimitDbSignal4 DvoSlmLimitDbSignal4;
extern const CDvoSlmLimitDbRedVal4 DvoSlmLimitDbRedVal4;
extern const CDvoSlmLimitDbAmberVal4 DvoSlmLimitDbAmberVal4;
extern const CDvoSlmLimitDbSignal5 DvoSlmLimitDbSignal5;
extern const CDvoSlmLimitDbRedVal5 DvoSlmLimitDbRedVal5;
extern const CDvoSlmLimitDbAmberVal5 DvoSlmLimitDbAmberVal5;
extern const CDvoSlmTrafficLightOn DvoSlmTrafficLightOn;
extern const CDvoSlmPanelLayout DvoSlmPanelLayout;
extern const CDvoSlmXtChartGraph1Signal DvoSlmXtChartGraph1Signal;
extern const CDvoSlmXtChartGraph2Signal DvoSlmXtChartGraph2Signal;
extern const CDvoSlmXtChartZoomYStart DvoSlmXtChartZoomYStart;
extern const CDvoSlmXtChartZoomYResolution DvoSlmXtChartZoomYResolution;
extern const CDvoSlmXtChartZoomXScale DvoSlmXtChartZoomXScale;
extern const CDvoSlmKSetMeasTime DvoSlmKSetMeasTime;
extern const CDvoSlmKSetAudienceLaeq DvoSlmKSetAudienceLaeq;
extern const CDvoSlmKSetAudienceLceq DvoSlmKSetAudienceLceq;
extern const CDvoSlmKSetAudienceLcpeak DvoSlmKSetAudienceLcpeak;
extern const CDvoSlmKSetAudienceTimeLower DvoSlmKSetAudienceTimeLower;
extern const CDvoSlmKSetAudienceTimeUpper DvoSlmKSetAudienceTimeUpper;
extern const CDvoSlmKSetMeasureLaeq DvoSlmKSetMeasureLaeq;
extern const CDvoSlmKSetMeasureLceq DvoSlmKSetMeasureLceq;
extern const CDvoSlmKSetMeasureLcpeak DvoSlmKSetMeasureLcpeak;
extern const CDvoSlmKSetMeasureTimeLower DvoSlmKSetMeasureTimeLower;
extern const CDvoSlmKSetMeasureTimeUpper DvoSlmKSetMeasureTimeUpper;
extern const CDvoSlmKSetDateTimeLower DvoSlmKSetDateTimeLower;
extern const CDvoSlmKSetDateTimeUpper DvoSlmKSetDateTimeUpper;
extern const CDvoSlmK1 DvoSlmK1;
extern const CDvoSlmK2 DvoSlmK2;
extern const CDvoSlmKSetValueStatus DvoSlmKSetValueStatus;
extern const CDvoSlmKSetK2Select DvoSlmKSetK2Select;
extern const CDvoSlmRecordingOn DvoSlmRecordingOn;
extern const CDvoSlmSplitInterval DvoSlmSplitInterval;
extern const CDvoSlmRecordingUtcInTextFiles DvoSlmRecordingUtcInTextFiles;
extern const CDvoSlmSplitTimeSinceMidnight DvoSlmSplitTimeSinceMidnight;
// The object is constant and has no state of its own, so several threads may read from it at the
// same time without a lock.
extern const CDvoSlmRecordingInterval DvoSlmRecordingInterval;
extern const CDvoSlmRecordingIntervalUi DvoSlmRecordingIntervalUi;
extern const CDvoSlmRecordingLogfileFormat DvoSlmRecordingLogfileFormat;
extern const CDvoSlmRecordingFolderStructure DvoSlmRecordingFolderStructure;
extern const CDvoSlmRecordingFolderStructureComm DvoSlmRecordingFolderStructureComm;
extern const CDvoSlmRecordingSignalSel1 DvoSlmRecordingSignalSel1;
extern const CDvoSlmRecordingSignalSel2 DvoSlmRecordingSignalSel2;
extern const CDvoSlmRecordingSignalSel3 DvoSlmRecordingSignalSel3;
extern const CDvoSlmRecordingSignalSel4 DvoSlmRecordingSignalSel4;
extern const CDvoSlmRecordingSignalSel5 DvoSlmRecordingSignalSel5;
extern const CDvoSlmRecordingSignalSel6 DvoSlmRecordingSignalSel6;
extern const CDvoSlmRecordingSignalSel7 DvoSlmRecordingSignalSel7;
extern const CDvoSlmRecordingSignalSel8 DvoSlmRecordingSignalSel8;
extern const CDvoSlmRecordingSignalSel9 DvoSlmRecordingSignalSel9;
extern const CDvoSlmRecordingSignalSel10 DvoSlmRecordingSignalSel10;
extern const CDvoSlmRecordingAllSignals DvoSlmRecordingAllSignals;
extern const CDvoSlmRecordingSpectra DvoSlmRecordingSpectra;
extern const CDvoSlmRecordingAudioMode DvoSlmRecordingAudioMode;
extern const CDvoSlmRecordingAudioFormat DvoSlmRecordingAudioFormat;
extern const CDvoSlmRecordingAudioSampleRate DvoSlmRecordingAudioSampleRate;
extern const CDvoSlmRecordingAudioAdpcm0dbfs DvoSlmRecordingAudioAdpcm0dbfs;
extern const CDvoSlmTimerMode DvoSlmTimerMode;
extern const CDvoSlmTimerSetSingleUi DvoSlmTimerSetSingleUi;
extern const CDvoSlmTimerSetSingle DvoSlmTimerSetSingle;
extern const CDvoSlmTimerSetRepeatUi DvoSlmTimerSetRepeatUi;
extern const CDvoSlmTimerSetRepeat DvoSlmTimerSetRepeat;
extern const CDvoSlmMeasSeriesEnabled DvoSlmMeasSeriesEnabled;
extern const CDvoSlmWeatherRecordingInterval DvoSlmWeatherRecordingInterval;
extern const CDvoSlmLegacyEvtPreRecTime DvoSlmLegacyEvtPreRecTime;
extern const CDvoSlmLegacyEvtKeyMaxDuration DvoSlmLegacyEvtKeyMaxDuration;
extern const CDvoSlmLegacyEvtStartTrigger DvoSlmLegacyEvtStartTrigger;
extern const CDvoSlmLegacyEvtKeyStopTrigger DvoSlmLegacyEvtKeyStopTrigger;
extern const CDvoSlmLegacyEvtKeyMinDuration DvoSlmLegacyEvtKeyMinDuration;
extern const CDvoSlmMarkerAudioPreRecTime DvoSlmMarkerAudioPreRecTime;
extern const CDvoSlmMarkerAudioMinDuration DvoSlmMarkerAudioMinDuration;
extern const CDvoSlmMarkerButtonMaxDuration DvoSlmMarkerButtonMaxDuration;
extern const CDvoSlmMarkerButtonTreatAllAsOne DvoSlmMarkerButtonTreatAllAsOne;
extern const CDvoSlmMarkerButtonMode DvoSlmMarkerButtonMode;
extern const CDvoSlmMarkerButtonSource DvoSlmMarkerButtonSource;
extern const CDvoSlmMarkerButton1Name DvoSlmMarkerButton1Name;
extern const CDvoSlmMarkerButton1Active DvoSlmMarkerButton1Active;
extern const CDvoSlmMarkerButton1Count DvoSlmMarkerButton1Count;
extern const CDvoSlmMarkerButton2Name DvoSlmMarkerButton2Name;
extern const CDvoSlmMarkerButton2Active DvoSlmMarkerButton2Active;
extern const CDvoSlmMarkerButton2Count DvoSlmMarkerButton2Count;
extern const CDvoSlmMarkerButton3Name DvoSlmMarkerButton3Name;
extern const CDvoSlmMarkerButton3Active DvoSlmMarkerButton3Active;
extern const CDvoSlmMarkerButton3Count DvoSlmMarkerButton3Count;
extern const CDvoSlmMarkerButton4Name DvoSlmMarkerButton4Name;
extern const CDvoSlmMarkerButton4Active DvoSlmMarkerButton4Active;
extern const CDvoSlmMarkerButton4Count DvoSlmMarkerButton4Count;
extern const CDvoSlmMarkerButton5Name DvoSlmMarkerButton5Name;
extern const CDvoSlmMarkerButton5Active DvoSlmMarkerButton5Active;
extern const CDvoSlmMarkerButton5Count DvoSlmMarkerButton5Count;
extern const CDvoSlmMarkerButton6Name DvoSlmMarkerButton6Name;
extern const CDvoSlmMarkerButton6Active DvoSlmMarkerButton6Active;
extern const CDvoSlmMarkerButton6Count DvoSlmMarkerButton6Count;
extern const CDvoSlmMarkerLvlTrigMaxRecording DvoSlmMarkerLvlTrigMaxRecording;
extern const CDvoSlmMarkerLvlActive DvoSlmMarkerLvlActive;
extern const CDvoSlmMarkerLvlTrigEvaluation DvoSlmMarkerLvlTrigEvaluation;
extern const CDvoSlmMarkerLvlTrigSignal DvoSlmMarkerLvlTrigSignal;
extern const CDvoSlmMarkerLvlTrigSignalDiff DvoSlmMarkerLvlTrigSignalDiff;
extern const CDvoSlmMarkerLvlTrigOperation DvoSlmMarkerLvlTrigOperation;
extern const CDvoSlmMarkerLvlTrigSignalThreshValue DvoSlmMarkerLvlTrigSignalThreshValue;
extern const CDvoSlmMarkerLvlTrigSignalThreshTimeHold DvoSlmMarkerLvlTrigSignalThreshTimeHold;
extern const CDvoSlmMarkerLvlTrigSigDiffThreshValue DvoSlmMarkerLvlTrigSigDiffThreshValue;
extern const CDvoSlmMarkerLvlTrigSignalHystValue DvoSlmMarkerLvlTrigSignalHystValue;
extern const CDvoSlmMarkerLvlTrigSignalHystTimeHold DvoSlmMarkerLvlTrigSignalHystTimeHold;
extern const CDvoSlmMarkerLvlCount DvoSlmMarkerLvlCount;
extern const CDvoSlmMarkerPeriodicInterval DvoSlmMarkerPeriodicInterval;
extern const CDvoSlmMarkerPeriodicActive DvoSlmMarkerPeriodicActive;
extern const CDvoSlmMarkerPeriodicDuration DvoSlmMarkerPeriodicDuration;
extern const CDvoSlmMarkerPeriodicCount DvoSlmMarkerPeriodicCount;
extern const CDvoSlmMarkerPeriodicOffset DvoSlmMarkerPeriodicOffset;
extern const CDvoReuse4 DvoReuse4;
extern const CDvoReuse5 DvoReuse5;
extern const CDvoReuse6 DvoReuse6;
extern const CDvoSlmDailyMeasOn DvoSlmDailyMeasOn;
extern const CDvoSlmDailyMeasStartHour DvoSlmDailyMeasStartHour;
extern const CDvoSlmDailyMeasStartMinute DvoSlmDailyMeasStartMinute;
extern const CDvoSlmDailyMeasEndHour DvoSlmDailyMeasEndHour;
extern const CDvoSlmDailyMeasEndMinute DvoSlmDailyMeasEndMinute;
extern const CDvoSlmDailyMeasPowerSave DvoSlmDailyMeasPowerSave;
extern const CDvoSlmDailyMeasPowerSaveDelayMinutes DvoSlmDailyMeasPowerSaveDelayMinutes;
extern const CDvoSlmCicAutoMeasOn DvoSlmCicAutoMeasOn;
extern const CDvoRt60Screen DvoRt60Screen;
extern const CDvoRt60TMeasDash DvoRt60TMeasDash;
extern const CDvoRt60TMeasBar DvoRt60TMeasBar;
extern const CDvoRt60OctaveResolution DvoRt60OctaveResolution;
extern const CDvoRt60ZoomXStartIdx DvoRt60ZoomXStartIdx;
extern const CDvoRt60ZoomXStopIdx DvoRt60ZoomXStopIdx;
extern const CDvoRt60CursorPosition DvoRt60CursorPosition;
extern const CDvoRt60MinimumTriggerLevel DvoRt60MinimumTriggerLevel;
extern const CDvoRt60ResultSelectT30 DvoRt60ResultSelectT30;
extern const CDvoRt60ResultSelectT20 DvoRt60ResultSelectT20;
extern const CDvoRt60ResultSelectT15 DvoRt60ResultSelectT15;
extern const CDvoRt60ResultSelectEdt DvoRt60ResultSelectEdt;
extern const CDvoRt60RecordingAudioMode DvoRt60RecordingAudioMode;
extern const CDvoRt60LevelZoomYStart DvoRt60LevelZoomYStart;
extern const CDvoRt60LevelZoomYResolution DvoRt60LevelZoomYResolution;
extern const CDvoRt60MeasSeriesEnabled DvoRt60MeasSeriesEnabled;
extern const CDvoSiScreen DvoSiScreen;
extern const CDvoSiTopMenuSelect DvoSiTopMenuSelect;
extern const CDvoSiNumOfPositionsL11 DvoSiNumOfPositionsL11;
extern const CDvoSiNumOfPositionsL12 DvoSiNumOfPositionsL12;
extern const CDvoSiNumOfPositionsL13 DvoSiNumOfPositionsL13;
extern const CDvoSiNumOfPositionsL14 DvoSiNumOfPositionsL14;
extern const CDvoSiNumOfPositionsL21 DvoSiNumOfPositionsL21;
extern const CDvoSiNumOfPositionsL22 DvoSiNumOfPositionsL22;
extern const CDvoSiNumOfPositionsL23 DvoSiNumOfPositionsL23;
extern const CDvoSiNumOfPositionsL24 DvoSiNumOfPositionsL24;
extern const CDvoSiNumOfPositionsB2 DvoSiNumOfPositionsB2;
extern const CDvoSiNumOfPositionsT2 DvoSiNumOfPositionsT2;
extern const CDvoSiStandard DvoSiStandard;
extern const CDvoSiNumOfSpeakerPositions DvoSiNumOfSpeakerPositions;
extern const CDvoSiMeasDuration DvoSiMeasDuration;
extern const CDvoSiRtMode DvoSiRtMode;
extern const CDvoSiReceivingRoomVolume DvoSiReceivingRoomVolume;
extern const CDvoSiSendingRoomVolume DvoSiSendingRoomVolume;
extern const CDvoSiPartitionAreaSize DvoSiPartitionAreaSize;
extern const CDvoSiAngleOfIncidence DvoSiAngleOfIncidence;
extern const CDvoSiMinimumTriggerLevel DvoSiMinimumTriggerLevel;
extern const CDvoSiImpactSource DvoSiImpactSource;
extern const CDvoSiFacadeMethod DvoSiFacadeMethod;
extern const CDvoSiSpectrumZoomYStart DvoSiSpectrumZoomYStart;
extern const CDvoSiSpectrumZoomYResolution DvoSiSpectrumZoomYResolution;
extern const CDvoSiRtLevelZoomYStart DvoSiRtLevelZoomYStart;
extern const CDvoSiRtLevelZoomYResolution DvoSiRtLevelZoomYResolution;
extern const CDvoSiPartitionType DvoSiPartitionType;
extern const CDvoSiOctaveResolution DvoSiOctaveResolution;
extern const CDvoSiSpectrumZoomXStartIdx DvoSiSpectrumZoomXStartIdx;
extern const CDvoSiSpectrumZoomXStopIdx DvoSiSpectrumZoomXStopIdx;
extern const CDvoSiSpectrumCursorMode DvoSiSpectrumCursorMode;
extern const CDvoSiCursorPosition DvoSiCursorPosition;
extern const CDvoSiResultAirborneZoomYStart DvoSiResultAirborneZoomYStart;
extern const CDvoSiResultFacadeZoomYStart DvoSiResultFacadeZoomYStart;
extern const CDvoSiResultImpactZoomYStart DvoSiResultImpactZoomYStart;
extern const CDvoStipaScreen DvoStipaScreen;
extern const CDvoStipaMeasSeriesEnabled DvoStipaMeasSeriesEnabled;
extern const CDvoStipaEdition DvoStipaEdition;
extern const CDvoStipaNoiseAdded DvoStipaNoiseAdded;
extern const CDvoStipaAnSpec8k DvoStipaAnSpec8k;
extern const CDvoStipaAnSpec4k DvoStipaAnSpec4k;
extern const CDvoStipaAnSpec2k DvoStipaAnSpec2k;
extern const CDvoStipaAnSpec1k DvoStipaAnSpec1k;
extern const CDvoStipaAnSpec500 DvoStipaAnSpec500;
extern const CDvoStipaAnSpec250 DvoStipaAnSpec250;
extern const CDvoStipaAnSpec125 DvoStipaAnSpec125;
extern const CDvoStipaAmbientNoiseSource DvoStipaAmbientNoiseSource;
// The order of the declarations has no effect on the values or on how the objects are found; it
// merely follows the order of the classes, here again with the upper half first.
extern const CDvoStipaAnTimeUpper DvoStipaAnTimeUpper;
extern const CDvoStipaAnTimeLower DvoStipaAnTimeLower;
extern const CDvoStipaAnMeasureTime DvoStipaAnMeasureTime;
extern const CDvoStipaAmbientNoiseImportFolder DvoStipaAmbientNoiseImportFolder;
extern const CDvoStipaAmbientNoiseFilename DvoStipaAmbientNoiseFilename;
extern const CDvoNcScreen DvoNcScreen;
extern const CDvoNcMeasureMethod DvoNcMeasureMethod;
extern const CDvoFwVersionStrLoad DvoFwVersionStrLoad;
extern const CDvoProgramLost DvoProgramLost;
extern const CDvoGlobalStateSetA DvoGlobalStateSetA;
extern const CDvoGlobalStateSetB DvoGlobalStateSetB;
extern const CDvoWifiPermanentlyDisabled DvoWifiPermanentlyDisabled;
extern const CDvoStorageNameForPopup DvoStorageNameForPopup;
extern const CDvoSensorDetected DvoSensorDetected;
extern const CDvoSensorSensitivityLoad DvoSensorSensitivityLoad;
extern const CDvoSensorManufacturerIdLoad DvoSensorManufacturerIdLoad;
extern const CDvoSensorModelNumberLoad DvoSensorModelNumberLoad;
extern const CDvoSensorSerialNumberLoad DvoSensorSerialNumberLoad;
extern const CDvoSensorUserSensitivity DvoSensorUserSensitivity;
extern const CDvoSensorUserCalibTimeLower DvoSensorUserCalibTimeLower;
extern const CDvoSensorUserCalibTimeUpper DvoSensorUserCalibTimeUpper;
extern const CDvoSensorAccessoryCorrectionLoad DvoSensorAccessoryCorrectionLoad;
extern const CDvoSensorSoundFieldCorrectionsLoad DvoSensorSoundFieldCorrectionsLoad;
extern const CDvoSensorWasteVisible DvoSensorWasteVisible;
extern const CDvoRunStatus DvoRunStatus;
extern const CDvoMeasurementOverload DvoMeasurementOverload;
extern const CDvoSlmExtendedPrecision DvoSlmExtendedPrecision;
extern const CDvoInputControlStatus DvoInputControlStatus;
extern const CDvoSerialNumberStrLoad DvoSerialNumberStrLoad;
extern const CDvoFileExplorerSelectedIdx DvoFileExplorerSelectedIdx;
extern const CDvoFileSwitch DvoFileSwitch;
extern const CDvoAudioRecPermanentlyDisabled DvoAudioRecPermanentlyDisabled;
extern const CDvoVoiceNoteRec DvoVoiceNoteRec;
extern const CDvoVoiceNotePlay DvoVoiceNotePlay;
extern const CDvoReserved356 DvoReserved356;
extern const CDvoHeadphoneJackStatus DvoHeadphoneJackStatus;
extern const CDvoConfigLoadError DvoConfigLoadError;
extern const CDvoConfigLoadParserErrorText DvoConfigLoadParserErrorText;
extern const CDvoWebsocketClientCount DvoWebsocketClientCount;
extern const CDvoMeasStartTimeLowerLoad DvoMeasStartTimeLowerLoad;
extern const CDvoMeasStartTimeUpperLoad DvoMeasStartTimeUpperLoad;
extern const CDvoMsgQLostCounter DvoMsgQLostCounter;
extern const CDvoFwUpdateStatusUi DvoFwUpdateStatusUi;
extern const CDvoFwUpdateDownloadProgress DvoFwUpdateDownloadProgress;
extern const CDvoFwUpdateButtonStatus DvoFwUpdateButtonStatus;
extern const CDvoFwUpdateButtonDisable DvoFwUpdateButtonDisable;
extern const CDvoReportingErrorPath DvoReportingErrorPath;
extern const CDvoWeatherSensorConnectionStatus DvoWeatherSensorConnectionStatus;
extern const CDvoDotnetsvrStatus DvoDotnetsvrStatus;
extern const CDvoDotnetsvrStatusString DvoDotnetsvrStatusString;
extern const CDvoMfPopupPending DvoMfPopupPending;
extern const CDvoBackupExport DvoBackupExport;
extern const CDvoUsbEthInvalidAdapter DvoUsbEthInvalidAdapter;
// Through the base class only the 8 bytes are visible; with this declaration the value is
// available as a signed 64-bit integer, which avoids a wrong cast.
extern const CDvoPushLockTime DvoPushLockTime;
extern const CDvoNoiselocConnectionStatus DvoNoiselocConnectionStatus;
extern const CDvoSlmWbLimitSignal DvoSlmWbLimitSignal;
extern const CDvoSlmWbLimitRedLvl DvoSlmWbLimitRedLvl;
extern const CDvoSlmWbLimitAmberLvl DvoSlmWbLimitAmberLvl;
extern const CDvoSlmWbLimitLvlScale DvoSlmWbLimitLvlScale;
extern const CDvoSlmPanel1Visible DvoSlmPanel1Visible;
extern const CDvoSlmPanel2Visible DvoSlmPanel2Visible;
extern const CDvoSlmPanel3Visible DvoSlmPanel3Visible;
extern const CDvoSlmPanel4Visible DvoSlmPanel4Visible;
extern const CDvoSlmPanel5Visible DvoSlmPanel5Visible;
extern const CDvoSlmFileSplitIntervalSeconds DvoSlmFileSplitIntervalSeconds;
extern const CDvoSlmMeasSplitIntervalSeconds DvoSlmMeasSplitIntervalSeconds;
extern const CDvoSlmTimerVal DvoSlmTimerVal;
extern const CDvoSlmMeasSeriesNumOfPositions DvoSlmMeasSeriesNumOfPositions;
extern const CDvoSlmMeasSeriesVisiblePosition DvoSlmMeasSeriesVisiblePosition;
extern const CDvoSlmLumexLiveDataActive DvoSlmLumexLiveDataActive;
extern const CDvoSlmMarkerUiButton1Status DvoSlmMarkerUiButton1Status;
extern const CDvoSlmMarkerUiButton2Status DvoSlmMarkerUiButton2Status;
extern const CDvoSlmMarkerUiButton3Status DvoSlmMarkerUiButton3Status;
extern const CDvoSlmMarkerUiButton4Status DvoSlmMarkerUiButton4Status;
extern const CDvoSlmMarkerUiButton5Status DvoSlmMarkerUiButton5Status;
extern const CDvoSlmMarkerUiButton6Status DvoSlmMarkerUiButton6Status;
extern const CDvoSlmMarkerLvlStatus DvoSlmMarkerLvlStatus;
extern const CDvoSlmMarkerPeriodicStatus DvoSlmMarkerPeriodicStatus;
extern const CDvoRt60DecayBuffer DvoRt60DecayBuffer;
extern const CDvoRt60NumOfCycles DvoRt60NumOfCycles;
extern const CDvoRt60VisibleCycle DvoRt60VisibleCycle;
extern const CDvoRt60TGuide DvoRt60TGuide;
extern const CDvoRt60MeasSeriesNumOfPositions DvoRt60MeasSeriesNumOfPositions;
extern const CDvoRt60MeasSeriesVisiblePosition DvoRt60MeasSeriesVisiblePosition;
extern const CDvoDotnetsvrNxrCalcStatus DvoDotnetsvrNxrCalcStatus;
extern const CDvoDotnetsvrNxrVersionString DvoDotnetsvrNxrVersionString;
// When this text is copied through the base class, the target needs room for all 500 bytes and not
// just for the characters in use.
extern const CDvoDotnetsvrNxrStatusString DvoDotnetsvrNxrStatusString;
extern const CDvoSiImportOverwriteRequest DvoSiImportOverwriteRequest;
extern const CDvoStipaNumericScreenVisible DvoStipaNumericScreenVisible;
extern const CDvoStipaMtfScreenVisible DvoStipaMtfScreenVisible;
extern const CDvoStipaAmbientNoiseScreenVisible DvoStipaAmbientNoiseScreenVisible;
extern const CDvoStipaMeasAvrgActive DvoStipaMeasAvrgActive;
extern const CDvoStipaResultIsAverage DvoStipaResultIsAverage;
}  // namespace Qor_Engine
