#pragma once
// What the status bar, the spectrum charts and the debug views take from
// the platform: the battery symbol of a battery record, band frequencies
// and band ranges, and the global-state words as text. No state.

#include "kit/Kit.h"

#include <cstdint>

class StructsS_BATTERY_STATUS;

// What the battery symbol shows, made anew by every update.
class UtilsBatteryUIStatus : public KitObject
{
    KIT_CLASS(UtilsBatteryUIStatus, KitObject, "Utils::BatteryUIStatus")
public:
    // The frames of the battery bitmap: 1 + state of charge / 15 (1..7),
    // 8 a battery fault, 9 not known.
    static constexpr int32_t FRAME_FAULT = 8;
    static constexpr int32_t FRAME_UNKNOWN = 9;
    // How the symbol moves: steady, blinking, stepping through the charge
    // frames on each second's tick, stepping on every tick.
    static constexpr uint8_t STATE_NORMAL = 0;
    static constexpr uint8_t STATE_ALARM = 1;
    static constexpr uint8_t STATE_CHARGING = 2;
    static constexpr uint8_t STATE_FAST_CHARGING = 3;

    // The state of charge, a format string of a text view ("100%%" shows
    // as 100%); empty while not known.
    KitString Text;
    KitColor Color;
    int32_t ImageFrame = FRAME_UNKNOWN;
    uint8_t State = STATE_NORMAL;
};

// The first and last band a reverberation chart shows.
struct SUtilsBandRange
{
    int32_t Start = 0;
    int32_t Stop = 0;
    friend bool operator==(const SUtilsBandRange&, const SUtilsBandRange&) = default;
};

class UtilsHelperClass : public KitObject
{
    KIT_CLASS(UtilsHelperClass, KitObject, "Utils::HelperClass")
public:
    // The symbol of the battery record: a fault is red and blinks; a known
    // charge gives its frame and text, red while the temperature is out of
    // range, amber while charging is insufficient or low; the default colour
    // otherwise. A record with a field missing gives the unknown symbol.
    UtilsBatteryUIStatus* BatterySOCupdate(StructsS_BATTERY_STATUS* pBatteryStatus, KitColor defaultColor);
    // The charge frame of a percentage for the charging animation, 0..6.
    uint16_t getImageFrameByBatteryPercentage(int32_t iPercent);
    // Mid-band frequencies in hertz: resolution 0 octaves, else thirds.
    float GetFrequencyLabelValRT(int32_t iResolution, int32_t iIndex);
    // Resolution 0 octaves, 2 thirds, 3 sixths, any other twelfths.
    float GetFrequencyLabelValSLM(int32_t iResolution, int32_t iIndex);
    // Thirds 9..29 (50 Hz to 5 kHz) while the measurement function is
    // sound insulation; else octaves 3..10 for resolution 0, thirds 9..32.
    SUtilsBandRange GetStartStopIndexesRT60(int32_t iResolution);
    // 12 labels for the sound-insulation result's zoom, 10 for the others.
    int32_t NoOfYLabels_RTA(int32_t iPid);
    // "\nBit 0 is: 1\nBit 1 is: 0…" for bits 0..31 of the word.
    KitString PrintGlobalStateA();
    KitString PrintGlobalStateB();
};

extern const KitAutoObject<UtilsHelperClass> UtilsHelper;
