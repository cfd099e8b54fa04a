/*
 * Builds the fixed configuration schema from two templates: a leaf answers with the key,
 * parameter, value kind and legacy flag given as template arguments, a branch with the table of
 * child addresses that its own class supplies. Code that walks the tree sees only the base
 * classes, asks a branch for its count and children, and goes down until it meets leaves. The
 * objects hold no data, so their methods can be called in any order. A new element needs its
 * class, its extern declaration, one definition of the object and an entry in its parent's table.
 */
#pragma once
// The elements of the configuration tree, one class and one instance each,
// named after the element's path below the root: "C", then every path
// component and every "_"-separated word of it with its first character in
// upper case and the rest in lower case, then "CfgLeaf" or "CfgBranch"; the
// instance is the class name without the "C".
//
// Children are declared before their branch: a branch's table of children is
// a constant array of their addresses that takes its size from its entries,
// so a branch can never report a child it does not have.

#include "ConfigTree/ConfigTree.h"

#include <cstddef>
#include <iterator>

namespace Qor_Engine
{
// A key as a template argument, so that the name is a constant of the class.
template <std::size_t N>
struct SCfgKey
{
    // Has to be public: a class type can serve as a template argument only if its members are
    // public. N counts the closing zero, so the key "dash" gives N = 5.
    char m_acText[N];

    // consteval forces the copy to happen during compilation. The constructor is not explicit, so
    // a plain literal converts by itself where a template asks for an SCfgKey, and N is deduced
    // from the length of the literal.
    consteval SCfgKey(const char (&acText)[N])
    {
        // Copies all N characters, the closing zero included. isValidCfgKey() searches for that
        // zero and getName() hands the array out as a C string, so both depend on it. The array
        // starts without values, and a template argument may not contain an unset element, so the
        // loop has to fill it completely.
        for (std::size_t i = 0; i < N; ++i)
            m_acText[i] = acText[i];
    }
};

// Only the root has an empty key, and a document key is at most 25
// characters long.
template <SCfgKey tKey>
constexpr bool isValidCfgKey()
{
    // Counts up to the first zero instead of taking N - 1, so a literal with a zero inside is
    // measured the way a user of the C string would see it.
    std::size_t uLength = 0;
    while (tKey.m_acText[uLength] != '\0')
        ++uLength;
    // "max_recording_duration_ms" has exactly 25 characters and passes; one more character would
    // stop the build in the static_assert of the templates. An empty literal gives length 0 and is
    // refused as well.
    return uLength > 0 && uLength <= 25;
}

// Marks an element that writers leave out and readers still accept.
inline constexpr bool kCfgLegacy = true;

// Base of the leaf classes; the arguments become the four constant answers, so the object stores
// nothing. The parameter assertion uses the same limit as CParams::getMemIdFromEnum(), so asking
// for the memory id of a leaf's parameter cannot run into its range exception. The kind is taken
// as given: nothing here compares it with the data type of eParam, so whoever adds a leaf has to
// pick the matching one.
template <SCfgKey tKey, CParams::Enum eParam, CConfigTreeLeaf::EElemDataType eKind, bool bLegacy = false>
class TConfigTreeLeaf : public CConfigTreeLeaf
{
    // Evaluated when a leaf class names this template as its base, so a bad key stops the build at
    // that very leaf and not at run time.
    static_assert(isValidCfgKey<tKey>(), "a key has 1 to 25 characters");
    // Only remembered settings can be part of a configuration.
    static_assert(eParam < CParams::RMBR_N, "a leaf binds a parameter with a memory id");

public:
    // The key is a template parameter object with static storage, so the pointer stays valid for
    // the whole run and must not be freed. Equal keys share one object: the leaves called "level"
    // return the same address. Neither the pointer nor the text identifies an element without its
    // path.
    const char* getName() const override { return tKey.m_acText; }
    // Answers for this element alone. The flag is not looked up in the parent, which a leaf does
    // not know.
    bool isLegacy() const override { return bLegacy; }
    CParams::Enum getParam() const override { return eParam; }
    EElemDataType getDataType() const override { return eKind; }

protected:
    // Protected, so that only a derived class can be created. constexpr lets the objects be
    // initialised as constants, before any start-up code that runs constructors, so such code can
    // already walk the tree.
    constexpr TConfigTreeLeaf() = default;
};

// TSelf supplies the static array m_ElementTable of its children.
template <class TSelf, SCfgKey tKey, bool bLegacy = false>
class TConfigTreeBranch : public CConfigTreeBranch
{
    // Only the key can be checked at this point. TSelf is still incomplete while its base is
    // instantiated, so an assertion about its table would not compile here. The functions below
    // may use TSelf::m_ElementTable because their bodies are instantiated later, when the class is
    // complete.
    static_assert(isValidCfgKey<tKey>(), "a key has 1 to 25 characters");

public:
    const char* getName() const override { return tKey.m_acText; }
    bool isLegacy() const override { return bLegacy; }
    // std::size takes the number of entries, not bytes, from the array type. The table therefore
    // has to stay a real array; with a pointer in its place this line would not compile. Adding a
    // line to a table changes the count with no second place to edit.
    uint32_t getNumOfElements() const override { return static_cast<uint32_t>(std::size(TSelf::m_ElementTable)); }
    const CConfigTreeElementBase* getpElement(unsigned index) const override
    {
        // Uses the same size as getNumOfElements(), so the two cannot disagree. With the six
        // entries of "system_settings", index 5 gives the analog output branch and index 6 gives
        // null. A negative number passed by a caller turns into a very large unsigned value and
        // gives null too.
        return index < std::size(TSelf::m_ElementTable) ? TSelf::m_ElementTable[index] : nullptr;
    }

protected:
    constexpr TConfigTreeBranch() = default;
};

// clang-format off
// "system_settings" and everything below it.

class CSystemSettingsConnectionsWatchdogCfgLeaf final
    : public TConfigTreeLeaf<"watchdog", CParams::NM_CONNECTION_WATCHDOG_ACTIVE, CConfigTreeLeaf::DT_ENUM> {};
// extern is needed because a const object at namespace level is otherwise private to each source
// file. Every file that included this header would then have its own object at its own address,
// and the addresses in the tables would differ from file to file.
extern const CSystemSettingsConnectionsWatchdogCfgLeaf SystemSettingsConnectionsWatchdogCfgLeaf;

// Passes itself as the first template argument, which is how the base reaches the table of this
// class without a stored pointer or a further virtual call. A leaf needs no such argument, as its
// answers come from the template arguments alone.
class CSystemSettingsConnectionsCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsConnectionsCfgBranch, "connections">
{
public:
    // Public, because the base template reads the table from outside as TSelf::m_ElementTable. A
    // static constexpr member is implicitly inline, so several source files may include the
    // definition. Turning the leaf's address into a base pointer needs the complete leaf class,
    // not just a forward declaration, which is why the leaf has to come first.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SystemSettingsConnectionsWatchdogCfgLeaf};
};
// Reached as index 0 of "system_settings". A pre-order walk then takes the leaf "watchdog" as
// index 0 of this branch, gets null or the end of the count at index 1, and goes on with "sensor".
extern const CSystemSettingsConnectionsCfgBranch SystemSettingsConnectionsCfgBranch;

// The path is system_settings/sensor/setup/accessory. The class name strings the words together
// and does not show where one path component ends, so the path has to be read from the keys and
// tables.
class CSystemSettingsSensorSetupAccessoryCfgLeaf final
    : public TConfigTreeLeaf<"accessory", CParams::SENSOR_ACCESSORY_CORRECTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsSensorSetupAccessoryCfgLeaf SystemSettingsSensorSetupAccessoryCfgLeaf;

// Key and parameter are independent arguments. Changing the text "sound_field" changes the
// configuration document but keeps the binding; changing the parameter keeps the document but
// sends the value to another setting.
class CSystemSettingsSensorSetupSoundFieldCfgLeaf final
    : public TConfigTreeLeaf<"sound_field", CParams::SENSOR_SOUND_FIELD_CORRECTIONS, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsSensorSetupSoundFieldCfgLeaf SystemSettingsSensorSetupSoundFieldCfgLeaf;

class CSystemSettingsSensorSetupCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsSensorSetupCfgBranch, "setup">
{
public:
    // Index 0 is "accessory" and index 1 is "sound_field". Swapping the two lines still compiles,
    // but it swaps the keys for whoever walks by index.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsSensorSetupAccessoryCfgLeaf,
        &SystemSettingsSensorSetupSoundFieldCfgLeaf,
    };
};
extern const CSystemSettingsSensorSetupCfgBranch SystemSettingsSensorSetupCfgBranch;

// EElemDataType has no kind of its own for two-state settings, so this one is DT_ENUM as well: the
// document holds the keyword of a member, not a number.
class CSystemSettingsSensorPhantomPowerOnOffCfgLeaf final
    : public TConfigTreeLeaf<"on_off", CParams::PHANTOM_POWER, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsSensorPhantomPowerOnOffCfgLeaf SystemSettingsSensorPhantomPowerOnOffCfgLeaf;

class CSystemSettingsSensorPhantomPowerCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsSensorPhantomPowerCfgBranch, "phantom_power">
{
public:
    // A branch with a single child still counts as a level of its own. The leaf is found under
    // phantom_power/on_off, and a walker must not fold the two keys into one.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SystemSettingsSensorPhantomPowerOnOffCfgLeaf};
};
extern const CSystemSettingsSensorPhantomPowerCfgBranch SystemSettingsSensorPhantomPowerCfgBranch;

class CSystemSettingsSensorCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsSensorCfgBranch, "sensor">
{
public:
    // Both children are branches. Pre-order gives setup, accessory, sound_field, phantom_power,
    // on_off, so the first subtree is finished before the second begins.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsSensorSetupCfgBranch,
        &SystemSettingsSensorPhantomPowerCfgBranch,
    };
};
extern const CSystemSettingsSensorCfgBranch SystemSettingsSensorCfgBranch;

// DT_ENUM rather than DT_TEXT: the document names a member of a value set, so a free character is
// not a valid value here.
class CSystemSettingsLocalizationDecimalSeparatorCfgLeaf final
    : public TConfigTreeLeaf<"decimal_separator", CParams::DECIMAL_SEPARATOR, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsLocalizationDecimalSeparatorCfgLeaf SystemSettingsLocalizationDecimalSeparatorCfgLeaf;

class CSystemSettingsLocalizationCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsLocalizationCfgBranch, "localization">
{
public:
    // The comma after the last entry adds nothing to the array, so the branch reports one child
    // and not two.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsLocalizationDecimalSeparatorCfgLeaf,
    };
};
extern const CSystemSettingsLocalizationCfgBranch SystemSettingsLocalizationCfgBranch;

class CSystemSettingsMeasurementSaveModeCfgLeaf final
    : public TConfigTreeLeaf<"save_mode", CParams::AUTO_SAVE_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsMeasurementSaveModeCfgLeaf SystemSettingsMeasurementSaveModeCfgLeaf;

// The only leaf in the tree with DT_TEXT. Code that switches on the value kind needs its string
// case for this setting alone, and the case is easily missed in a test that covers other branches
// only.
class CSystemSettingsMeasurementNamePrefixCfgLeaf final
    : public TConfigTreeLeaf<"name_prefix", CParams::MEASUREMENT_NAME_PREFIX, CConfigTreeLeaf::DT_TEXT> {};
extern const CSystemSettingsMeasurementNamePrefixCfgLeaf SystemSettingsMeasurementNamePrefixCfgLeaf;

class CSystemSettingsMeasurementCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsMeasurementCfgBranch, "measurement">
{
public:
    // A keyword leaf and a text leaf stand side by side, so the kind has to be asked of each leaf
    // and cannot be remembered from its sibling.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsMeasurementSaveModeCfgLeaf,
        &SystemSettingsMeasurementNamePrefixCfgLeaf,
    };
};
extern const CSystemSettingsMeasurementCfgBranch SystemSettingsMeasurementCfgBranch;

// "pin2" has no underscore and counts as one word, hence Pin2. "m8_dio" has two words and gives
// M8Dio.
class CSystemSettingsM8DioPin2CfgLeaf final
    : public TConfigTreeLeaf<"pin2", CParams::M8_DIGI_IO_PIN2, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsM8DioPin2CfgLeaf SystemSettingsM8DioPin2CfgLeaf;

class CSystemSettingsM8DioCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsM8DioCfgBranch, "m8_dio">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SystemSettingsM8DioPin2CfgLeaf};
};
extern const CSystemSettingsM8DioCfgBranch SystemSettingsM8DioCfgBranch;

class CSystemSettingsAnalogOutputInterfaceTypeCfgLeaf final
    : public TConfigTreeLeaf<"interface_type", CParams::ANLG_OUT_INTERFACE_TYPE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsAnalogOutputInterfaceTypeCfgLeaf SystemSettingsAnalogOutputInterfaceTypeCfgLeaf;

// "select" is the key of five leaves in this tree: here, under "stop_event" and "start_event",
// under "evaluation" and under "scheduler". Each is bound to a different parameter, so a search by
// key alone would be ambiguous.
class CSystemSettingsAnalogOutputSourceXlrInScalingSelectCfgLeaf final
    : public TConfigTreeLeaf<"select", CParams::ANLG_OUT_XLRIN_SCALE_SLCT, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingSelectCfgLeaf SystemSettingsAnalogOutputSourceXlrInScalingSelectCfgLeaf;

// A leaf with a number. The key "value" returns under the limits of screen "123", where it is a
// branch; getElementType() and not the key tells a walker whether to go down.
class CSystemSettingsAnalogOutputSourceXlrInScalingGainValueCfgLeaf final
    : public TConfigTreeLeaf<"value", CParams::ANLG_OUT_XLRIN_SCALE_GAIN, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingGainValueCfgLeaf SystemSettingsAnalogOutputSourceXlrInScalingGainValueCfgLeaf;

class CSystemSettingsAnalogOutputSourceXlrInScalingGainCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputSourceXlrInScalingGainCfgBranch, "gain">
{
public:
    // The leaf below is seven levels down: system_settings, analog_output, source, xlr_in,
    // scaling, gain, value. The number thus sits under "gain" and not directly beside "select".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsAnalogOutputSourceXlrInScalingGainValueCfgLeaf,
    };
};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingGainCfgBranch SystemSettingsAnalogOutputSourceXlrInScalingGainCfgBranch;

// A worked case of the naming rule: the underscore splits the key into "ref" and "0dBu". The digit
// has no upper case and the remaining letters go to lower case, which gives Ref0dbu. The document
// key keeps its capitals, since getName() returns the literal unchanged.
class CSystemSettingsAnalogOutputSourceXlrInScalingFixSplRef0dbuCfgLeaf final
    : public TConfigTreeLeaf<"ref_0dBu", CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingFixSplRef0dbuCfgLeaf SystemSettingsAnalogOutputSourceXlrInScalingFixSplRef0dbuCfgLeaf;

class CSystemSettingsAnalogOutputSourceXlrInScalingFixSplCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputSourceXlrInScalingFixSplCfgBranch, "fix_spl">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsAnalogOutputSourceXlrInScalingFixSplRef0dbuCfgLeaf,
    };
};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingFixSplCfgBranch SystemSettingsAnalogOutputSourceXlrInScalingFixSplCfgBranch;

class CSystemSettingsAnalogOutputSourceXlrInScalingCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputSourceXlrInScalingCfgBranch, "scaling">
{
public:
    // One leaf followed by two branches, five elements in all below this one: select, gain, value,
    // fix_spl, ref_0dBu. dynamic_cast of index 0 to CConfigTreeBranch gives null, so the element
    // type has to be tested before the result is used.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsAnalogOutputSourceXlrInScalingSelectCfgLeaf,
        &SystemSettingsAnalogOutputSourceXlrInScalingGainCfgBranch,
        &SystemSettingsAnalogOutputSourceXlrInScalingFixSplCfgBranch,
    };
};
extern const CSystemSettingsAnalogOutputSourceXlrInScalingCfgBranch SystemSettingsAnalogOutputSourceXlrInScalingCfgBranch;

// The parameter name contains SCALE, yet the leaf belongs beside "scaling" and not inside it. Its
// place in the tree comes solely from the table that lists its address.
class CSystemSettingsAnalogOutputSourceXlrInFilterCfgLeaf final
    : public TConfigTreeLeaf<"filter", CParams::ANLG_OUT_XLRIN_SCALE_FILTER, CConfigTreeLeaf::DT_ENUM> {};
extern const CSystemSettingsAnalogOutputSourceXlrInFilterCfgLeaf SystemSettingsAnalogOutputSourceXlrInFilterCfgLeaf;

class CSystemSettingsAnalogOutputSourceXlrInCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputSourceXlrInCfgBranch, "xlr_in">
{
public:
    // The branch stands before the leaf, so the whole "scaling" subtree is visited before
    // "filter". Handling the leaves of a branch first and the branches later would give another
    // key order.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsAnalogOutputSourceXlrInScalingCfgBranch,
        &SystemSettingsAnalogOutputSourceXlrInFilterCfgLeaf,
    };
};
extern const CSystemSettingsAnalogOutputSourceXlrInCfgBranch SystemSettingsAnalogOutputSourceXlrInCfgBranch;

class CSystemSettingsAnalogOutputSourceCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputSourceCfgBranch, "source">
{
public:
    // Holds one entry for now in a table like the others, so a second source would only take one
    // more address; the count follows from it.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SystemSettingsAnalogOutputSourceXlrInCfgBranch};
};
extern const CSystemSettingsAnalogOutputSourceCfgBranch SystemSettingsAnalogOutputSourceCfgBranch;

class CSystemSettingsAnalogOutputCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsAnalogOutputCfgBranch, "analog_output">
{
public:
    // "interface_type" is index 0, so it is delivered before any of the settings below "source".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsAnalogOutputInterfaceTypeCfgLeaf,
        &SystemSettingsAnalogOutputSourceCfgBranch,
    };
};
extern const CSystemSettingsAnalogOutputCfgBranch SystemSettingsAnalogOutputCfgBranch;

class CSystemSettingsCfgBranch final
    : public TConfigTreeBranch<CSystemSettingsCfgBranch, "system_settings">
{
public:
    // Six children, all of them branches. No table in this header lists this branch as a child: it
    // hangs directly below the root, whose class has an m_ElementTable of its own.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SystemSettingsConnectionsCfgBranch,
        &SystemSettingsSensorCfgBranch,
        &SystemSettingsLocalizationCfgBranch,
        &SystemSettingsMeasurementCfgBranch,
        &SystemSettingsM8DioCfgBranch,
        &SystemSettingsAnalogOutputCfgBranch,
    };
};
extern const CSystemSettingsCfgBranch SystemSettingsCfgBranch;

// "SLM" and everything below it.

class CSlmAutoRunCfgLeaf final
    : public TConfigTreeLeaf<"auto_run", CParams::SLM_AUTO_RUN, CConfigTreeLeaf::DT_ENUM> {};
// One of the leaves that sit directly below a top branch, two levels down at SLM/auto_run. A
// walker must therefore expect leaves at any level below the root's children.
extern const CSlmAutoRunCfgLeaf SlmAutoRunCfgLeaf;

// A key may consist of a digit. "1" is the name of a member, not a position in an array: this leaf
// has index 0, and the key stays one ahead of the index up to "7" at index 6.
class CSlmPercentile1CfgLeaf final
    : public TConfigTreeLeaf<"1", CParams::SLM_PERCENTILE_1, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile1CfgLeaf SlmPercentile1CfgLeaf;

class CSlmPercentile2CfgLeaf final
    : public TConfigTreeLeaf<"2", CParams::SLM_PERCENTILE_2, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile2CfgLeaf SlmPercentile2CfgLeaf;

class CSlmPercentile3CfgLeaf final
    : public TConfigTreeLeaf<"3", CParams::SLM_PERCENTILE_3, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile3CfgLeaf SlmPercentile3CfgLeaf;

class CSlmPercentile4CfgLeaf final
    : public TConfigTreeLeaf<"4", CParams::SLM_PERCENTILE_4, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile4CfgLeaf SlmPercentile4CfgLeaf;

// The number appears in the class name, the key, the parameter and the object name. The compiler
// accepts any remembered parameter in any leaf, so keeping the four in step is up to whoever edits
// them.
class CSlmPercentile5CfgLeaf final
    : public TConfigTreeLeaf<"5", CParams::SLM_PERCENTILE_5, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile5CfgLeaf SlmPercentile5CfgLeaf;

class CSlmPercentile6CfgLeaf final
    : public TConfigTreeLeaf<"6", CParams::SLM_PERCENTILE_6, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile6CfgLeaf SlmPercentile6CfgLeaf;

class CSlmPercentile7CfgLeaf final
    : public TConfigTreeLeaf<"7", CParams::SLM_PERCENTILE_7, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmPercentile7CfgLeaf SlmPercentile7CfgLeaf;

// A keyword leaf among number leaves: its seven numbered siblings are DT_FLOAT32, this one is
// DT_ENUM.
class CSlmPercentileSourceCfgLeaf final
    : public TConfigTreeLeaf<"source", CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmPercentileSourceCfgLeaf SlmPercentileSourceCfgLeaf;

class CSlmPercentileCfgBranch final
    : public TConfigTreeBranch<CSlmPercentileCfgBranch, "percentile">
{
public:
    // getNumOfElements() returns 8 here, not 7, because "source" follows the numbered leaves at
    // index 7. Code that wants only the percentiles has to leave that last child out.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmPercentile1CfgLeaf,
        &SlmPercentile2CfgLeaf,
        &SlmPercentile3CfgLeaf,
        &SlmPercentile4CfgLeaf,
        &SlmPercentile5CfgLeaf,
        &SlmPercentile6CfgLeaf,
        &SlmPercentile7CfgLeaf,
        &SlmPercentileSourceCfgLeaf,
    };
};
extern const CSlmPercentileCfgBranch SlmPercentileCfgBranch;

// The numbered keys look like those of "percentile", but the kind is DT_ENUM: the document carries
// a keyword from a value set and not a free number.
class CSlmGlidingEqAverageTime1CfgLeaf final
    : public TConfigTreeLeaf<"1", CParams::SLM_GLIDLEQ_1, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmGlidingEqAverageTime1CfgLeaf SlmGlidingEqAverageTime1CfgLeaf;

class CSlmGlidingEqAverageTime2CfgLeaf final
    : public TConfigTreeLeaf<"2", CParams::SLM_GLIDLEQ_2, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmGlidingEqAverageTime2CfgLeaf SlmGlidingEqAverageTime2CfgLeaf;

class CSlmGlidingEqAverageTime3CfgLeaf final
    : public TConfigTreeLeaf<"3", CParams::SLM_GLIDLEQ_3, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmGlidingEqAverageTime3CfgLeaf SlmGlidingEqAverageTime3CfgLeaf;

class CSlmGlidingEqAverageTime4CfgLeaf final
    : public TConfigTreeLeaf<"4", CParams::SLM_GLIDLEQ_4, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmGlidingEqAverageTime4CfgLeaf SlmGlidingEqAverageTime4CfgLeaf;

class CSlmGlidingEqAverageTimeCfgBranch final
    : public TConfigTreeBranch<CSlmGlidingEqAverageTimeCfgBranch, "average_time">
{
public:
    // Keys "1" to "4" at index 0 to 3, each with a parameter of its own. Nothing but keywords is
    // found here, unlike in the percentile table.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmGlidingEqAverageTime1CfgLeaf,
        &SlmGlidingEqAverageTime2CfgLeaf,
        &SlmGlidingEqAverageTime3CfgLeaf,
        &SlmGlidingEqAverageTime4CfgLeaf,
    };
};
extern const CSlmGlidingEqAverageTimeCfgBranch SlmGlidingEqAverageTimeCfgBranch;

class CSlmGlidingEqCfgBranch final
    : public TConfigTreeBranch<CSlmGlidingEqCfgBranch, "gliding_eq">
{
public:
    // "average_time" is the only child, which puts the four leaves at
    // SLM/gliding_eq/average_time/1 to 4.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmGlidingEqAverageTimeCfgBranch};
};
extern const CSlmGlidingEqCfgBranch SlmGlidingEqCfgBranch;

class CSlmSpectrumOctresCfgLeaf final
    : public TConfigTreeLeaf<"octres", CParams::SLM_SPECTRUM_OCTRES, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmSpectrumOctresCfgLeaf SlmSpectrumOctresCfgLeaf;

class CSlmSpectrumHoldTimeCfgLeaf final
    : public TConfigTreeLeaf<"hold_time", CParams::SLM_SPECTRUM_HOLD_TIME, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmSpectrumHoldTimeCfgLeaf SlmSpectrumHoldTimeCfgLeaf;

class CSlmSpectrumFwtwCfgLeaf final
    : public TConfigTreeLeaf<"fwtw", CParams::SLM_SPECTRUM_FWTW, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmSpectrumFwtwCfgLeaf SlmSpectrumFwtwCfgLeaf;

// "spectrum" is also a key below "screen" and below SI/slm. The three branches have different
// children, so code written for one of them does not fit the others.
class CSlmSpectrumCfgBranch final
    : public TConfigTreeBranch<CSlmSpectrumCfgBranch, "spectrum">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmSpectrumOctresCfgLeaf,
        &SlmSpectrumHoldTimeCfgLeaf,
        &SlmSpectrumFwtwCfgLeaf,
    };
};
extern const CSlmSpectrumCfgBranch SlmSpectrumCfgBranch;

// Has its own kind because its keywords come from SlmSpectrumSignalSelect. The "dash" and "bar"
// leaves below "RT" use the same keys with DT_ENUM, so the key does not tell which set of keywords
// applies.
class CSlmScreenSpectrumReadingDashCfgLeaf final
    : public TConfigTreeLeaf<"dash", CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL> {};
extern const CSlmScreenSpectrumReadingDashCfgLeaf SlmScreenSpectrumReadingDashCfgLeaf;

class CSlmScreenSpectrumReadingBarCfgLeaf final
    : public TConfigTreeLeaf<"bar", CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR, CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL> {};
extern const CSlmScreenSpectrumReadingBarCfgLeaf SlmScreenSpectrumReadingBarCfgLeaf;

class CSlmScreenSpectrumReadingCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumReadingCfgBranch, "reading">
{
public:
    // "dash" is index 0 and "bar" index 1, the same order as in the result graph of "RT".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumReadingDashCfgLeaf,
        &SlmScreenSpectrumReadingBarCfgLeaf,
    };
};
extern const CSlmScreenSpectrumReadingCfgBranch SlmScreenSpectrumReadingCfgBranch;

// Unsigned, as the bound parameter is an index. The "start" of the y axis has the same key with
// DT_FLOAT32, so a reader has to take the kind from the leaf and cannot attach it to the key.
class CSlmScreenSpectrumAxisXStartCfgLeaf final
    : public TConfigTreeLeaf<"start", CParams::SLM_SPECTRUM_ZOOM_X_START_IDX, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmScreenSpectrumAxisXStartCfgLeaf SlmScreenSpectrumAxisXStartCfgLeaf;

class CSlmScreenSpectrumAxisXStopCfgLeaf final
    : public TConfigTreeLeaf<"stop", CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmScreenSpectrumAxisXStopCfgLeaf SlmScreenSpectrumAxisXStopCfgLeaf;

class CSlmScreenSpectrumAxisXCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumAxisXCfgBranch, "x">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumAxisXStartCfgLeaf,
        &SlmScreenSpectrumAxisXStopCfgLeaf,
    };
};
extern const CSlmScreenSpectrumAxisXCfgBranch SlmScreenSpectrumAxisXCfgBranch;

// Unlike the "start" of the x axis, this one is a number with a fraction. Treating both alike
// would cut a value such as 20.5 down to 20.
class CSlmScreenSpectrumAxisYStartCfgLeaf final
    : public TConfigTreeLeaf<"start", CParams::SLM_SPECTRUM_ZOOM_Y_START, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreenSpectrumAxisYStartCfgLeaf SlmScreenSpectrumAxisYStartCfgLeaf;

class CSlmScreenSpectrumAxisYResolutionCfgLeaf final
    : public TConfigTreeLeaf<"resolution", CParams::SLM_SPECTRUM_ZOOM_Y_RESOLUTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreenSpectrumAxisYResolutionCfgLeaf SlmScreenSpectrumAxisYResolutionCfgLeaf;

class CSlmScreenSpectrumAxisYCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumAxisYCfgBranch, "y">
{
public:
    // The y axis is given by a start and a resolution, the x axis above by a start and a stop. The
    // two branches are not interchangeable although both have two children and share the key
    // "start".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumAxisYStartCfgLeaf,
        &SlmScreenSpectrumAxisYResolutionCfgLeaf,
    };
};
extern const CSlmScreenSpectrumAxisYCfgBranch SlmScreenSpectrumAxisYCfgBranch;

class CSlmScreenSpectrumAxisCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumAxisCfgBranch, "axis">
{
public:
    // "x" comes before "y" here; the axis table of the xt chart has them the other way round.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumAxisXCfgBranch,
        &SlmScreenSpectrumAxisYCfgBranch,
    };
};
extern const CSlmScreenSpectrumAxisCfgBranch SlmScreenSpectrumAxisCfgBranch;

class CSlmScreenSpectrumCursorModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::SLM_SPECTRUM_CURSOR_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreenSpectrumCursorModeCfgLeaf SlmScreenSpectrumCursorModeCfgLeaf;

// One of two signed leaves in the tree, the other being the "offset" of "splitting". The value may
// be negative: read as an unsigned 32-bit number, -1 would become 4294967295.
class CSlmScreenSpectrumCursorPositionCfgLeaf final
    : public TConfigTreeLeaf<"position", CParams::SLM_SPECTRUM_CURSOR_POSITION, CConfigTreeLeaf::DT_SINT32> {};
extern const CSlmScreenSpectrumCursorPositionCfgLeaf SlmScreenSpectrumCursorPositionCfgLeaf;

class CSlmScreenSpectrumCursorCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumCursorCfgBranch, "cursor">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumCursorModeCfgLeaf,
        &SlmScreenSpectrumCursorPositionCfgLeaf,
    };
};
extern const CSlmScreenSpectrumCursorCfgBranch SlmScreenSpectrumCursorCfgBranch;

class CSlmScreenSpectrumCfgBranch final
    : public TConfigTreeBranch<CSlmScreenSpectrumCfgBranch, "spectrum">
{
public:
    // A complete pre-order walk from here gives thirteen elements: reading, dash, bar, axis, x,
    // start, stop, y, start, resolution, cursor, mode, position. "start" appears twice, which
    // shows why a walker has to keep the path.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumReadingCfgBranch,
        &SlmScreenSpectrumAxisCfgBranch,
        &SlmScreenSpectrumCursorCfgBranch,
    };
};
extern const CSlmScreenSpectrumCfgBranch SlmScreenSpectrumCfgBranch;

// The kind makes this the keyword of an SlmLevelType member. The document thus names a signal
// under "level" and does not give a number.
class CSlmScreen123Panel1LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_PANEL_1_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Panel1LevelCfgLeaf SlmScreen123Panel1LevelCfgLeaf;

class CSlmScreen123Panel1LimitOnCfgLeaf final
    : public TConfigTreeLeaf<"limit_on", CParams::SLM_PANEL_1_LIMIT_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123Panel1LimitOnCfgLeaf SlmScreen123Panel1LimitOnCfgLeaf;

class CSlmScreen123Panel1CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Panel1CfgBranch, "1">
{
public:
    // The shape of panels 1 to 5 is the same, so code can handle them in a loop over the index.
    // Each still needs classes of its own, because the parameter is fixed in the type of the leaf.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel1LevelCfgLeaf,
        &SlmScreen123Panel1LimitOnCfgLeaf,
    };
};
extern const CSlmScreen123Panel1CfgBranch SlmScreen123Panel1CfgBranch;

class CSlmScreen123Panel2LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_PANEL_2_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Panel2LevelCfgLeaf SlmScreen123Panel2LevelCfgLeaf;

class CSlmScreen123Panel2LimitOnCfgLeaf final
    : public TConfigTreeLeaf<"limit_on", CParams::SLM_PANEL_2_LIMIT_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123Panel2LimitOnCfgLeaf SlmScreen123Panel2LimitOnCfgLeaf;

class CSlmScreen123Panel2CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Panel2CfgBranch, "2">
{
public:
    // The keys equal those of panel 1, but the addresses are those of panel 2's own leaves. An
    // entry copied from another panel would compile and bind two panels to one setting, so check
    // the number in each line when adding a panel.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel2LevelCfgLeaf,
        &SlmScreen123Panel2LimitOnCfgLeaf,
    };
};
extern const CSlmScreen123Panel2CfgBranch SlmScreen123Panel2CfgBranch;

class CSlmScreen123Panel3LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_PANEL_3_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Panel3LevelCfgLeaf SlmScreen123Panel3LevelCfgLeaf;

class CSlmScreen123Panel3LimitOnCfgLeaf final
    : public TConfigTreeLeaf<"limit_on", CParams::SLM_PANEL_3_LIMIT_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123Panel3LimitOnCfgLeaf SlmScreen123Panel3LimitOnCfgLeaf;

class CSlmScreen123Panel3CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Panel3CfgBranch, "3">
{
public:
    // The names returned for panel 3 are the same pointers as for panel 2, since equal keys share
    // their text. The objects and getParam() differ.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel3LevelCfgLeaf,
        &SlmScreen123Panel3LimitOnCfgLeaf,
    };
};
extern const CSlmScreen123Panel3CfgBranch SlmScreen123Panel3CfgBranch;

class CSlmScreen123Panel4LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_PANEL_4_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Panel4LevelCfgLeaf SlmScreen123Panel4LevelCfgLeaf;

class CSlmScreen123Panel4LimitOnCfgLeaf final
    : public TConfigTreeLeaf<"limit_on", CParams::SLM_PANEL_4_LIMIT_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123Panel4LimitOnCfgLeaf SlmScreen123Panel4LimitOnCfgLeaf;

class CSlmScreen123Panel4CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Panel4CfgBranch, "4">
{
public:
    // Children of panel "4", which itself has index 3 in the table of "panel".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel4LevelCfgLeaf,
        &SlmScreen123Panel4LimitOnCfgLeaf,
    };
};
extern const CSlmScreen123Panel4CfgBranch SlmScreen123Panel4CfgBranch;

class CSlmScreen123Panel5LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_PANEL_5_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Panel5LevelCfgLeaf SlmScreen123Panel5LevelCfgLeaf;

class CSlmScreen123Panel5LimitOnCfgLeaf final
    : public TConfigTreeLeaf<"limit_on", CParams::SLM_PANEL_5_LIMIT_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123Panel5LimitOnCfgLeaf SlmScreen123Panel5LimitOnCfgLeaf;

// The key "5" is a branch here and a leaf under "percentile" and "level_sel"; a digit as key says
// nothing about the element type.
class CSlmScreen123Panel5CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Panel5CfgBranch, "5">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel5LevelCfgLeaf,
        &SlmScreen123Panel5LimitOnCfgLeaf,
    };
};
extern const CSlmScreen123Panel5CfgBranch SlmScreen123Panel5CfgBranch;

class CSlmScreen123PanelCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123PanelCfgBranch, "panel">
{
public:
    // Panel "1" is index 0 and panel "5" is index 4. To find a panel from its number, subtract one
    // or compare getName(); using the number as the index gives the next panel, and null for 5.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Panel1CfgBranch,
        &SlmScreen123Panel2CfgBranch,
        &SlmScreen123Panel3CfgBranch,
        &SlmScreen123Panel4CfgBranch,
        &SlmScreen123Panel5CfgBranch,
    };
};
extern const CSlmScreen123PanelCfgBranch SlmScreen123PanelCfgBranch;

// The limit parameters carry their number at the end of the name, the panel parameters in the
// middle. A search and replace made for one group does not catch the other.
class CSlmScreen123Limit1LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_LIMIT_DB_SIGNAL_1, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Limit1LevelCfgLeaf SlmScreen123Limit1LevelCfgLeaf;

// The tree knows the kind of a value but no range, and no relation between leaves. That a red and
// an amber value fit together cannot be learned from here.
class CSlmScreen123Limit1ValueRedCfgLeaf final
    : public TConfigTreeLeaf<"red", CParams::SLM_LIMIT_DB_RED_VAL_1, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit1ValueRedCfgLeaf SlmScreen123Limit1ValueRedCfgLeaf;

class CSlmScreen123Limit1ValueAmberCfgLeaf final
    : public TConfigTreeLeaf<"amber", CParams::SLM_LIMIT_DB_AMBER_VAL_1, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit1ValueAmberCfgLeaf SlmScreen123Limit1ValueAmberCfgLeaf;

class CSlmScreen123Limit1ValueCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit1ValueCfgBranch, "value">
{
public:
    // Two DT_FLOAT32 leaves, "red" before "amber". This order is repeated in the five limits.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit1ValueRedCfgLeaf,
        &SlmScreen123Limit1ValueAmberCfgLeaf,
    };
};
extern const CSlmScreen123Limit1ValueCfgBranch SlmScreen123Limit1ValueCfgBranch;

class CSlmScreen123Limit1CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit1CfgBranch, "1">
{
public:
    // The second child is a branch, so limits go one level deeper than panels:
    // 123/limit/1/value/red against 123/panel/1/limit_on. A loop written for the flat panels does
    // not reach the two numbers.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit1LevelCfgLeaf,
        &SlmScreen123Limit1ValueCfgBranch,
    };
};
extern const CSlmScreen123Limit1CfgBranch SlmScreen123Limit1CfgBranch;

class CSlmScreen123Limit2LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_LIMIT_DB_SIGNAL_2, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Limit2LevelCfgLeaf SlmScreen123Limit2LevelCfgLeaf;

class CSlmScreen123Limit2ValueRedCfgLeaf final
    : public TConfigTreeLeaf<"red", CParams::SLM_LIMIT_DB_RED_VAL_2, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit2ValueRedCfgLeaf SlmScreen123Limit2ValueRedCfgLeaf;

class CSlmScreen123Limit2ValueAmberCfgLeaf final
    : public TConfigTreeLeaf<"amber", CParams::SLM_LIMIT_DB_AMBER_VAL_2, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit2ValueAmberCfgLeaf SlmScreen123Limit2ValueAmberCfgLeaf;

class CSlmScreen123Limit2ValueCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit2ValueCfgBranch, "value">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit2ValueRedCfgLeaf,
        &SlmScreen123Limit2ValueAmberCfgLeaf,
    };
};
extern const CSlmScreen123Limit2ValueCfgBranch SlmScreen123Limit2ValueCfgBranch;

class CSlmScreen123Limit2CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit2CfgBranch, "2">
{
public:
    // Repeats the shape of limit 1 with limit 2's own leaf and branch. The leaves under "value"
    // are reached only through this branch object, so this table and the one above both have to
    // carry the number 2.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit2LevelCfgLeaf,
        &SlmScreen123Limit2ValueCfgBranch,
    };
};
extern const CSlmScreen123Limit2CfgBranch SlmScreen123Limit2CfgBranch;

class CSlmScreen123Limit3LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_LIMIT_DB_SIGNAL_3, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Limit3LevelCfgLeaf SlmScreen123Limit3LevelCfgLeaf;

class CSlmScreen123Limit3ValueRedCfgLeaf final
    : public TConfigTreeLeaf<"red", CParams::SLM_LIMIT_DB_RED_VAL_3, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit3ValueRedCfgLeaf SlmScreen123Limit3ValueRedCfgLeaf;

class CSlmScreen123Limit3ValueAmberCfgLeaf final
    : public TConfigTreeLeaf<"amber", CParams::SLM_LIMIT_DB_AMBER_VAL_3, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit3ValueAmberCfgLeaf SlmScreen123Limit3ValueAmberCfgLeaf;

class CSlmScreen123Limit3ValueCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit3ValueCfgBranch, "value">
{
public:
    // The numbers of limit 3. They are separate objects from those of the other limits, although
    // getName() returns the same texts.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit3ValueRedCfgLeaf,
        &SlmScreen123Limit3ValueAmberCfgLeaf,
    };
};
extern const CSlmScreen123Limit3ValueCfgBranch SlmScreen123Limit3ValueCfgBranch;

class CSlmScreen123Limit3CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit3CfgBranch, "3">
{
public:
    // "level" as index 0 is a keyword leaf, "value" as index 1 a branch with two numbers, so one
    // limit contributes three leaves to a walk.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit3LevelCfgLeaf,
        &SlmScreen123Limit3ValueCfgBranch,
    };
};
extern const CSlmScreen123Limit3CfgBranch SlmScreen123Limit3CfgBranch;

class CSlmScreen123Limit4LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_LIMIT_DB_SIGNAL_4, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Limit4LevelCfgLeaf SlmScreen123Limit4LevelCfgLeaf;

class CSlmScreen123Limit4ValueRedCfgLeaf final
    : public TConfigTreeLeaf<"red", CParams::SLM_LIMIT_DB_RED_VAL_4, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit4ValueRedCfgLeaf SlmScreen123Limit4ValueRedCfgLeaf;

class CSlmScreen123Limit4ValueAmberCfgLeaf final
    : public TConfigTreeLeaf<"amber", CParams::SLM_LIMIT_DB_AMBER_VAL_4, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit4ValueAmberCfgLeaf SlmScreen123Limit4ValueAmberCfgLeaf;

class CSlmScreen123Limit4ValueCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit4ValueCfgBranch, "value">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit4ValueRedCfgLeaf,
        &SlmScreen123Limit4ValueAmberCfgLeaf,
    };
};
extern const CSlmScreen123Limit4ValueCfgBranch SlmScreen123Limit4ValueCfgBranch;

class CSlmScreen123Limit4CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit4CfgBranch, "4">
{
public:
    // The same two-step shape as limits 1 to 3, reached at index 3 of "limit".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit4LevelCfgLeaf,
        &SlmScreen123Limit4ValueCfgBranch,
    };
};
extern const CSlmScreen123Limit4CfgBranch SlmScreen123Limit4CfgBranch;

class CSlmScreen123Limit5LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_LIMIT_DB_SIGNAL_5, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreen123Limit5LevelCfgLeaf SlmScreen123Limit5LevelCfgLeaf;

class CSlmScreen123Limit5ValueRedCfgLeaf final
    : public TConfigTreeLeaf<"red", CParams::SLM_LIMIT_DB_RED_VAL_5, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit5ValueRedCfgLeaf SlmScreen123Limit5ValueRedCfgLeaf;

class CSlmScreen123Limit5ValueAmberCfgLeaf final
    : public TConfigTreeLeaf<"amber", CParams::SLM_LIMIT_DB_AMBER_VAL_5, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreen123Limit5ValueAmberCfgLeaf SlmScreen123Limit5ValueAmberCfgLeaf;

class CSlmScreen123Limit5ValueCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit5ValueCfgBranch, "value">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit5ValueRedCfgLeaf,
        &SlmScreen123Limit5ValueAmberCfgLeaf,
    };
};
extern const CSlmScreen123Limit5ValueCfgBranch SlmScreen123Limit5ValueCfgBranch;

class CSlmScreen123Limit5CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123Limit5CfgBranch, "5">
{
public:
    // Last of the five limits; a sixth would need its five classes and objects as well as a new
    // line in the table of "limit".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit5LevelCfgLeaf,
        &SlmScreen123Limit5ValueCfgBranch,
    };
};
extern const CSlmScreen123Limit5CfgBranch SlmScreen123Limit5CfgBranch;

class CSlmScreen123LimitCfgBranch final
    : public TConfigTreeBranch<CSlmScreen123LimitCfgBranch, "limit">
{
public:
    // Five limits of three leaves each make fifteen settings below this branch. As with the
    // panels, key and index differ by one.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123Limit1CfgBranch,
        &SlmScreen123Limit2CfgBranch,
        &SlmScreen123Limit3CfgBranch,
        &SlmScreen123Limit4CfgBranch,
        &SlmScreen123Limit5CfgBranch,
    };
};
extern const CSlmScreen123LimitCfgBranch SlmScreen123LimitCfgBranch;

class CSlmScreen123LayoutCfgLeaf final
    : public TConfigTreeLeaf<"layout", CParams::SLM_PANEL_LAYOUT, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreen123LayoutCfgLeaf SlmScreen123LayoutCfgLeaf;

// The key "123" is one name made of digits, not three entries and not a number. It passes the
// length check like any other text and goes into the class names unchanged.
class CSlmScreen123CfgBranch final
    : public TConfigTreeBranch<CSlmScreen123CfgBranch, "123">
{
public:
    // "layout" is index 2, so a depth-first walk delivers the ten panel leaves and the fifteen
    // limit leaves before it. Code that needs the layout first cannot rely on the order of
    // arrival.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreen123PanelCfgBranch,
        &SlmScreen123LimitCfgBranch,
        &SlmScreen123LayoutCfgLeaf,
    };
};
extern const CSlmScreen123CfgBranch SlmScreen123CfgBranch;

class CSlmScreenXtChartGraph1LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_XT_CHART_GRAPH_1_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreenXtChartGraph1LevelCfgLeaf SlmScreenXtChartGraph1LevelCfgLeaf;

class CSlmScreenXtChartGraph1CfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartGraph1CfgBranch, "1">
{
public:
    // A level with a single leaf, which keeps the path graph/1/level in the same form as
    // panel/1/level.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmScreenXtChartGraph1LevelCfgLeaf};
};
extern const CSlmScreenXtChartGraph1CfgBranch SlmScreenXtChartGraph1CfgBranch;

class CSlmScreenXtChartGraph2LevelCfgLeaf final
    : public TConfigTreeLeaf<"level", CParams::SLM_XT_CHART_GRAPH_2_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmScreenXtChartGraph2LevelCfgLeaf SlmScreenXtChartGraph2LevelCfgLeaf;

class CSlmScreenXtChartGraph2CfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartGraph2CfgBranch, "2">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmScreenXtChartGraph2LevelCfgLeaf};
};
extern const CSlmScreenXtChartGraph2CfgBranch SlmScreenXtChartGraph2CfgBranch;

class CSlmScreenXtChartGraphCfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartGraphCfgBranch, "graph">
{
public:
    // Two graphs, each a branch of its own; the signal is found one step further down, not in this
    // table.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenXtChartGraph1CfgBranch,
        &SlmScreenXtChartGraph2CfgBranch,
    };
};
extern const CSlmScreenXtChartGraphCfgBranch SlmScreenXtChartGraphCfgBranch;

class CSlmScreenXtChartAxisYStartCfgLeaf final
    : public TConfigTreeLeaf<"start", CParams::SLM_XT_CHART_ZOOM_Y_START, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmScreenXtChartAxisYStartCfgLeaf SlmScreenXtChartAxisYStartCfgLeaf;

class CSlmScreenXtChartAxisYResolutionCfgLeaf final
    : public TConfigTreeLeaf<"resolution", CParams::SLM_XT_CHART_ZOOM_Y_RESOLUTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreenXtChartAxisYResolutionCfgLeaf SlmScreenXtChartAxisYResolutionCfgLeaf;

class CSlmScreenXtChartAxisYCfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartAxisYCfgBranch, "y">
{
public:
    // Same two keys and kinds as the y axis of the spectrum screen, but bound to other parameters.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenXtChartAxisYStartCfgLeaf,
        &SlmScreenXtChartAxisYResolutionCfgLeaf,
    };
};
extern const CSlmScreenXtChartAxisYCfgBranch SlmScreenXtChartAxisYCfgBranch;

// The key says "resolution" while the parameter name ends in SCALE. The string argument alone
// decides what stands in the document, so do not derive a key from the name of its parameter.
class CSlmScreenXtChartAxisXResolutionCfgLeaf final
    : public TConfigTreeLeaf<"resolution", CParams::SLM_XT_CHART_ZOOM_X_SCALE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmScreenXtChartAxisXResolutionCfgLeaf SlmScreenXtChartAxisXResolutionCfgLeaf;

class CSlmScreenXtChartAxisXCfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartAxisXCfgBranch, "x">
{
public:
    // This x axis has a resolution and nothing else, where the x axis of the spectrum screen has a
    // start and a stop.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmScreenXtChartAxisXResolutionCfgLeaf};
};
extern const CSlmScreenXtChartAxisXCfgBranch SlmScreenXtChartAxisXCfgBranch;

class CSlmScreenXtChartAxisCfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartAxisCfgBranch, "axis">
{
public:
    // "y" is index 0 and "x" index 1, the reverse of the spectrum screen. Picking an axis by a
    // fixed index would therefore mix them up between the two screens; compare getName() instead.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenXtChartAxisYCfgBranch,
        &SlmScreenXtChartAxisXCfgBranch,
    };
};
extern const CSlmScreenXtChartAxisCfgBranch SlmScreenXtChartAxisCfgBranch;

class CSlmScreenXtChartCfgBranch final
    : public TConfigTreeBranch<CSlmScreenXtChartCfgBranch, "xt_chart">
{
public:
    // "graph" is finished before "axis", so the two signal keywords arrive ahead of the axis
    // settings.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenXtChartGraphCfgBranch,
        &SlmScreenXtChartAxisCfgBranch,
    };
};
extern const CSlmScreenXtChartCfgBranch SlmScreenXtChartCfgBranch;

class CSlmScreenCfgBranch final
    : public TConfigTreeBranch<CSlmScreenCfgBranch, "screen">
{
public:
    // Three screens with three different subtrees, and each of them is a branch; no setting hangs
    // directly below "screen".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmScreenSpectrumCfgBranch,
        &SlmScreen123CfgBranch,
        &SlmScreenXtChartCfgBranch,
    };
};
extern const CSlmScreenCfgBranch SlmScreenCfgBranch;

// "kset" is one word in the key and gives Kset in the class name, while the parameters spell it
// K_SET. Searching for one spelling does not find the other.
class CSlmKsetMeasTimeCfgLeaf final
    : public TConfigTreeLeaf<"meas_time", CParams::SLM_K_SET_MEAS_TIME, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmKsetMeasTimeCfgLeaf SlmKsetMeasTimeCfgLeaf;

class CSlmKsetK1CfgLeaf final
    : public TConfigTreeLeaf<"k1", CParams::SLM_K1, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmKsetK1CfgLeaf SlmKsetK1CfgLeaf;

class CSlmKsetK2CfgLeaf final
    : public TConfigTreeLeaf<"k2", CParams::SLM_K2, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmKsetK2CfgLeaf SlmKsetK2CfgLeaf;

// DT_ENUM and not DT_SLM_WIDEBAND_SIGNAL, although the key speaks of a level. Its keywords belong
// to a value set other than SlmLevelType, so the two must not be translated with the same table.
class CSlmKsetK2LevelCfgLeaf final
    : public TConfigTreeLeaf<"k2_level", CParams::SLM_K_SET_K2_SELECT, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmKsetK2LevelCfgLeaf SlmKsetK2LevelCfgLeaf;

class CSlmKsetCfgBranch final
    : public TConfigTreeBranch<CSlmKsetCfgBranch, "kset">
{
public:
    // Four leaves and no further level: two numbers, k1 and k2, stand between two keywords.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmKsetMeasTimeCfgLeaf,
        &SlmKsetK1CfgLeaf,
        &SlmKsetK2CfgLeaf,
        &SlmKsetK2LevelCfgLeaf,
    };
};
extern const CSlmKsetCfgBranch SlmKsetCfgBranch;

class CSlmReportLoggingSplittingIntervalCfgLeaf final
    : public TConfigTreeLeaf<"interval", CParams::SLM_SPLIT_INTERVAL, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingSplittingIntervalCfgLeaf SlmReportLoggingSplittingIntervalCfgLeaf;

// Signed, and without a unit in the key, unlike the keys in _ms. The kind allows a negative
// offset, so a reader must not parse it as unsigned.
class CSlmReportLoggingSplittingOffsetCfgLeaf final
    : public TConfigTreeLeaf<"offset", CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, CConfigTreeLeaf::DT_SINT32> {};
extern const CSlmReportLoggingSplittingOffsetCfgLeaf SlmReportLoggingSplittingOffsetCfgLeaf;

class CSlmReportLoggingSplittingCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingSplittingCfgBranch, "splitting">
{
public:
    // "interval" here belongs to splitting; "logging" has another leaf of that name with another
    // parameter.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingSplittingIntervalCfgLeaf,
        &SlmReportLoggingSplittingOffsetCfgLeaf,
    };
};
extern const CSlmReportLoggingSplittingCfgBranch SlmReportLoggingSplittingCfgBranch;

// The doubled Logging in the class name is no slip: the first one ends the component
// "report_logging", the second is the component "logging" below it.
class CSlmReportLoggingLoggingUtcForTextFilesCfgLeaf final
    : public TConfigTreeLeaf<"utc_for_text_files", CParams::SLM_RECORDING_UTC_IN_TEXT_FILES, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingUtcForTextFilesCfgLeaf SlmReportLoggingLoggingUtcForTextFilesCfgLeaf;

// Shares the key "interval" with "splitting", so only the full path
// report_logging/logging/interval points to this setting.
class CSlmReportLoggingLoggingIntervalCfgLeaf final
    : public TConfigTreeLeaf<"interval", CParams::SLM_RECORDING_INTERVAL_UI, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingIntervalCfgLeaf SlmReportLoggingLoggingIntervalCfgLeaf;

class CSlmReportLoggingLoggingFileFormatCfgLeaf final
    : public TConfigTreeLeaf<"file_format", CParams::SLM_RECORDING_LOGFILE_FORMAT, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingFileFormatCfgLeaf SlmReportLoggingLoggingFileFormatCfgLeaf;

class CSlmReportLoggingLoggingFolderStructCfgLeaf final
    : public TConfigTreeLeaf<"folder_struct", CParams::SLM_RECORDING_FOLDER_STRUCTURE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingFolderStructCfgLeaf SlmReportLoggingLoggingFolderStructCfgLeaf;

class CSlmReportLoggingLoggingAudioModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::SLM_RECORDING_AUDIO_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingAudioModeCfgLeaf SlmReportLoggingLoggingAudioModeCfgLeaf;

class CSlmReportLoggingLoggingAudioFormatCfgLeaf final
    : public TConfigTreeLeaf<"format", CParams::SLM_RECORDING_AUDIO_FORMAT, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingAudioFormatCfgLeaf SlmReportLoggingLoggingAudioFormatCfgLeaf;

// Bound to a sample rate, yet of kind DT_ENUM: the document holds a keyword of the value set, so
// not every number is a possible value.
class CSlmReportLoggingLoggingAudioFsCfgLeaf final
    : public TConfigTreeLeaf<"fs", CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingAudioFsCfgLeaf SlmReportLoggingLoggingAudioFsCfgLeaf;

// The key has no underscore and is a single word, so the capitals in "adpcm0dBFS" are lost in the
// class name. They do count in the document: the key has to be written exactly as in the literal.
class CSlmReportLoggingLoggingAudioAdpcm0dbfsCfgLeaf final
    : public TConfigTreeLeaf<"adpcm0dBFS", CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingAudioAdpcm0dbfsCfgLeaf SlmReportLoggingLoggingAudioAdpcm0dbfsCfgLeaf;

// The legacy branch "events" contains the same key with another parameter. This is the current
// one, which writers put out; a reader that finds the key has to look at the parent before it
// stores the value.
class CSlmReportLoggingLoggingAudioMarkersOnlyPreRecordingMsCfgLeaf final
    : public TConfigTreeLeaf<"pre_recording_ms", CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingAudioMarkersOnlyPreRecordingMsCfgLeaf SlmReportLoggingLoggingAudioMarkersOnlyPreRecordingMsCfgLeaf;

class CSlmReportLoggingLoggingAudioMarkersOnlyCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingAudioMarkersOnlyCfgBranch, "markers_only">
{
public:
    // Adds one level for a single leaf, so the path is audio/markers_only/pre_recording_ms.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingAudioMarkersOnlyPreRecordingMsCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingAudioMarkersOnlyCfgBranch SlmReportLoggingLoggingAudioMarkersOnlyCfgBranch;

class CSlmReportLoggingLoggingAudioCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingAudioCfgBranch, "audio">
{
public:
    // Four keyword leaves and one branch. The audio branch of the "RT" report has the same key but
    // contains only "mode".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingAudioModeCfgLeaf,
        &SlmReportLoggingLoggingAudioFormatCfgLeaf,
        &SlmReportLoggingLoggingAudioFsCfgLeaf,
        &SlmReportLoggingLoggingAudioAdpcm0dbfsCfgLeaf,
        &SlmReportLoggingLoggingAudioMarkersOnlyCfgBranch,
    };
};
extern const CSlmReportLoggingLoggingAudioCfgBranch SlmReportLoggingLoggingAudioCfgBranch;

class CSlmReportLoggingLoggingWeatherIntervalCfgLeaf final
    : public TConfigTreeLeaf<"weather_interval", CParams::SLM_WEATHER_RECORDING_INTERVAL, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingWeatherIntervalCfgLeaf SlmReportLoggingLoggingWeatherIntervalCfgLeaf;

// The flag is the fourth argument of a leaf and is not inherited. The nine elements from "events"
// downwards each pass it themselves. An element that left it out would answer false to isLegacy()
// in the middle of a legacy subtree.
class CSlmReportLoggingLoggingEventsPreRecordingMsCfgLeaf final
    : public TConfigTreeLeaf<"pre_recording_ms", CParams::SLM_LEGACY_EVT_PRE_REC_TIME, CConfigTreeLeaf::DT_UINT32, kCfgLegacy> {};
extern const CSlmReportLoggingLoggingEventsPreRecordingMsCfgLeaf SlmReportLoggingLoggingEventsPreRecordingMsCfgLeaf;

// Legacy leaves obey the same rules as the others: the parameter has to be a remembered one, so a
// value read from an older configuration still has a setting to go to.
class CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressMaxEventDurationMsCfgLeaf final
    : public TConfigTreeLeaf<"max_event_duration_ms", CParams::SLM_LEGACY_EVT_KEY_MAX_DURATION, CConfigTreeLeaf::DT_UINT32, kCfgLegacy> {};
extern const CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressMaxEventDurationMsCfgLeaf SlmReportLoggingLoggingEventsStartEventOnExtKeyPressMaxEventDurationMsCfgLeaf;

class CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventSelectCfgLeaf final
    : public TConfigTreeLeaf<"select", CParams::SLM_LEGACY_EVT_KEY_STOP_TRIGGER, CConfigTreeLeaf::DT_ENUM, kCfgLegacy> {};
extern const CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventSelectCfgLeaf SlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventSelectCfgLeaf;

// For a branch the flag is the third argument, directly after the key, since a branch has neither
// parameter nor kind.
class CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventCfgBranch, "stop_event", kCfgLegacy>
{
public:
    // Leads to the deepest leaf of the tree, eight levels below the root: SLM, report_logging,
    // logging, events, start_event, on_ext_key_press, stop_event, select. A walker with a
    // fixed-size stack has to allow for this depth.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventSelectCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventCfgBranch SlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventCfgBranch;

class CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressMinEventDurationMsCfgLeaf final
    : public TConfigTreeLeaf<"min_event_duration_ms", CParams::SLM_LEGACY_EVT_KEY_MIN_DURATION, CConfigTreeLeaf::DT_UINT32, kCfgLegacy> {};
extern const CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressMinEventDurationMsCfgLeaf SlmReportLoggingLoggingEventsStartEventOnExtKeyPressMinEventDurationMsCfgLeaf;

class CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressCfgBranch, "on_ext_key_press", kCfgLegacy>
{
public:
    // The branch "stop_event" stands between the maximum and the minimum duration. Visiting leaves
    // first and branches afterwards would change the order, so one pass over the index has to
    // handle both types.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingEventsStartEventOnExtKeyPressMaxEventDurationMsCfgLeaf,
        &SlmReportLoggingLoggingEventsStartEventOnExtKeyPressStopEventCfgBranch,
        &SlmReportLoggingLoggingEventsStartEventOnExtKeyPressMinEventDurationMsCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingEventsStartEventOnExtKeyPressCfgBranch SlmReportLoggingLoggingEventsStartEventOnExtKeyPressCfgBranch;

// Stands next to the branch "on_ext_key_press"; the "select" inside "stop_event" is a different
// leaf with a different parameter.
class CSlmReportLoggingLoggingEventsStartEventSelectCfgLeaf final
    : public TConfigTreeLeaf<"select", CParams::SLM_LEGACY_EVT_START_TRIGGER, CConfigTreeLeaf::DT_ENUM, kCfgLegacy> {};
extern const CSlmReportLoggingLoggingEventsStartEventSelectCfgLeaf SlmReportLoggingLoggingEventsStartEventSelectCfgLeaf;

class CSlmReportLoggingLoggingEventsStartEventCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingEventsStartEventCfgBranch, "start_event", kCfgLegacy>
{
public:
    // "select" follows the subtree, so a reader that goes in document order meets the key press
    // details before the value that selects the start trigger.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingEventsStartEventOnExtKeyPressCfgBranch,
        &SlmReportLoggingLoggingEventsStartEventSelectCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingEventsStartEventCfgBranch SlmReportLoggingLoggingEventsStartEventCfgBranch;

class CSlmReportLoggingLoggingEventsCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingEventsCfgBranch, "events", kCfgLegacy>
{
public:
    // Top of the legacy subtree. A writer that tests isLegacy() here can skip the eight elements
    // below without visiting them, while a reader goes down as in any other branch.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingEventsPreRecordingMsCfgLeaf,
        &SlmReportLoggingLoggingEventsStartEventCfgBranch,
    };
};
extern const CSlmReportLoggingLoggingEventsCfgBranch SlmReportLoggingLoggingEventsCfgBranch;

class CSlmReportLoggingLoggingMarkerTriggerButtonMaxDurationMsCfgLeaf final
    : public TConfigTreeLeaf<"max_duration_ms", CParams::SLM_MARKER_BUTTON_MAX_DURATION, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerButtonMaxDurationMsCfgLeaf SlmReportLoggingLoggingMarkerTriggerButtonMaxDurationMsCfgLeaf;

// "treat_all_as_1" gives TreatAllAs1, whereas the parameter name spells out ONE. The digit in the
// key is part of the name and not an index.
class CSlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf final
    : public TConfigTreeLeaf<"treat_all_as_1", CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf SlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerButtonModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::SLM_MARKER_BUTTON_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerButtonModeCfgLeaf SlmReportLoggingLoggingMarkerTriggerButtonModeCfgLeaf;

// "source" is a leaf here and under "percentile", but a branch under "analog_output".
class CSlmReportLoggingLoggingMarkerTriggerButtonSourceCfgLeaf final
    : public TConfigTreeLeaf<"source", CParams::SLM_MARKER_BUTTON_SOURCE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerButtonSourceCfgLeaf SlmReportLoggingLoggingMarkerTriggerButtonSourceCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerButtonCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerButtonCfgBranch, "button">
{
public:
    // Four leaves, the first an unsigned number and the others keywords. Unlike "level" and
    // "periodic", this branch has no leaf "active"; code that looks for one in each trigger must
    // cope with its absence.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerButtonMaxDurationMsCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerButtonModeCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerButtonSourceCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerButtonCfgBranch SlmReportLoggingLoggingMarkerTriggerButtonCfgBranch;

// With 25 characters this is the longest key allowed, and its array has 26 elements because of the
// closing zero. Any longer name for this setting would need the limit in isValidCfgKey() to be
// raised first.
class CSlmReportLoggingLoggingMarkerTriggerLevelMaxRecordingDurationMsCfgLeaf final
    : public TConfigTreeLeaf<"max_recording_duration_ms", CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelMaxRecordingDurationMsCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelMaxRecordingDurationMsCfgLeaf;

// "active" occurs again under "periodic" with a parameter of its own, so the two triggers are
// switched independently.
class CSlmReportLoggingLoggingMarkerTriggerLevelActiveCfgLeaf final
    : public TConfigTreeLeaf<"active", CParams::SLM_MARKER_LVL_ACTIVE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelActiveCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelActiveCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationSelectCfgLeaf final
    : public TConfigTreeLeaf<"select", CParams::SLM_MARKER_LVL_TRIG_EVALUATION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationSelectCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelEvaluationSelectCfgLeaf;

// "level1" is one key without an underscore. The number is not a level of its own here, unlike in
// panel/1.
class CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel1CfgLeaf final
    : public TConfigTreeLeaf<"level1", CParams::SLM_MARKER_LVL_TRIG_SIGNAL, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel1CfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel1CfgLeaf;

// Same kind as "level1", so both take keywords from SlmLevelType; the parameter name shows that
// this signal belongs to a difference.
class CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel2CfgLeaf final
    : public TConfigTreeLeaf<"level2", CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel2CfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel2CfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationCfgBranch, "evaluation">
{
public:
    // "select" comes before the two signals, so a reader that works in document order already
    // knows the kind of evaluation when the signals arrive.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerLevelEvaluationSelectCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel1CfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelEvaluationLevel2CfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelEvaluationCfgBranch SlmReportLoggingLoggingMarkerTriggerLevelEvaluationCfgBranch;

// The class name contains Trigger twice in a row of words: marker_trigger, then level, then
// trigger_condition. The tables show the boundaries, the name does not.
class CSlmReportLoggingLoggingMarkerTriggerLevelTriggerConditionCfgLeaf final
    : public TConfigTreeLeaf<"trigger_condition", CParams::SLM_MARKER_LVL_TRIG_OPERATION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelTriggerConditionCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelTriggerConditionCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerLevelStartThresholdCfgLeaf final
    : public TConfigTreeLeaf<"threshold", CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStartThresholdCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelStartThresholdCfgLeaf;

// DT_FLOAT32 lets a hold time have a fraction, such as 0.5. The keys that end in _ms are DT_UINT32
// throughout, so durations are not read the same way everywhere in this subtree.
class CSlmReportLoggingLoggingMarkerTriggerLevelStartForSecCfgLeaf final
    : public TConfigTreeLeaf<"for_sec", CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStartForSecCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelStartForSecCfgLeaf;

// A branch called "start"; the screens have leaves of that name. A walker that decided by key
// would go wrong at one of them.
class CSlmReportLoggingLoggingMarkerTriggerLevelStartCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerLevelStartCfgBranch, "start">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerLevelStartThresholdCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelStartForSecCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStartCfgBranch SlmReportLoggingLoggingMarkerTriggerLevelStartCfgBranch;

// Takes the place that "threshold" has in "start". The two branches are not mirror images: only
// "for_sec" occurs in both.
class CSlmReportLoggingLoggingMarkerTriggerLevelStopHysteresisCfgLeaf final
    : public TConfigTreeLeaf<"hysteresis", CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStopHysteresisCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelStopHysteresisCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerLevelStopForSecCfgLeaf final
    : public TConfigTreeLeaf<"for_sec", CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStopForSecCfgLeaf SlmReportLoggingLoggingMarkerTriggerLevelStopForSecCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerLevelStopCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerLevelStopCfgBranch, "stop">
{
public:
    // "for_sec" at index 1 is bound to the hysteresis hold time, the one in "start" to the
    // threshold hold time. Equal keys at equal positions, but separate settings.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerLevelStopHysteresisCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelStopForSecCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelStopCfgBranch SlmReportLoggingLoggingMarkerTriggerLevelStopCfgBranch;

class CSlmReportLoggingLoggingMarkerTriggerLevelCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerLevelCfgBranch, "level">
{
public:
    // Six children with ten leaves in all: two directly in front, three in "evaluation", then
    // "trigger_condition", two in "start" and two in "stop". Leaves and branches alternate, so the
    // position among the children does not give the type.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerLevelMaxRecordingDurationMsCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelActiveCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelEvaluationCfgBranch,
        &SlmReportLoggingLoggingMarkerTriggerLevelTriggerConditionCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerLevelStartCfgBranch,
        &SlmReportLoggingLoggingMarkerTriggerLevelStopCfgBranch,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerLevelCfgBranch SlmReportLoggingLoggingMarkerTriggerLevelCfgBranch;

// Keys in _ms are unsigned numbers, so the kind already rules out a negative period. Zero is not
// ruled out by anything in this tree.
class CSlmReportLoggingLoggingMarkerTriggerPeriodicEveryMsCfgLeaf final
    : public TConfigTreeLeaf<"every_ms", CParams::SLM_MARKER_PERIODIC_INTERVAL, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerPeriodicEveryMsCfgLeaf SlmReportLoggingLoggingMarkerTriggerPeriodicEveryMsCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerPeriodicActiveCfgLeaf final
    : public TConfigTreeLeaf<"active", CParams::SLM_MARKER_PERIODIC_ACTIVE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLoggingMarkerTriggerPeriodicActiveCfgLeaf SlmReportLoggingLoggingMarkerTriggerPeriodicActiveCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerPeriodicDurationMsCfgLeaf final
    : public TConfigTreeLeaf<"duration_ms", CParams::SLM_MARKER_PERIODIC_DURATION, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerPeriodicDurationMsCfgLeaf SlmReportLoggingLoggingMarkerTriggerPeriodicDurationMsCfgLeaf;

// Unsigned, in contrast to the signed "offset" of "splitting". Sharing one parse function for both
// would lose the sign there or admit one here.
class CSlmReportLoggingLoggingMarkerTriggerPeriodicOffsetMsCfgLeaf final
    : public TConfigTreeLeaf<"offset_ms", CParams::SLM_MARKER_PERIODIC_OFFSET, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmReportLoggingLoggingMarkerTriggerPeriodicOffsetMsCfgLeaf SlmReportLoggingLoggingMarkerTriggerPeriodicOffsetMsCfgLeaf;

class CSlmReportLoggingLoggingMarkerTriggerPeriodicCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerPeriodicCfgBranch, "periodic">
{
public:
    // Four leaves without a further level. "active" is index 1 here as in the level trigger, but
    // that is a property of these two tables and no general rule.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerPeriodicEveryMsCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerPeriodicActiveCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerPeriodicDurationMsCfgLeaf,
        &SlmReportLoggingLoggingMarkerTriggerPeriodicOffsetMsCfgLeaf,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerPeriodicCfgBranch SlmReportLoggingLoggingMarkerTriggerPeriodicCfgBranch;

class CSlmReportLoggingLoggingMarkerTriggerCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingMarkerTriggerCfgBranch, "marker_trigger">
{
public:
    // The three triggers share no common shape: four leaves, a nested subtree and four leaves
    // again with other keys. They have to be walked generically or handled one by one.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingMarkerTriggerButtonCfgBranch,
        &SlmReportLoggingLoggingMarkerTriggerLevelCfgBranch,
        &SlmReportLoggingLoggingMarkerTriggerPeriodicCfgBranch,
    };
};
extern const CSlmReportLoggingLoggingMarkerTriggerCfgBranch SlmReportLoggingLoggingMarkerTriggerCfgBranch;

class CSlmReportLoggingLoggingCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLoggingCfgBranch, "logging">
{
public:
    // Eight children, with the legacy "events" at index 6. A writer that leaves it out produces
    // seven keys, and "marker_trigger", index 7, becomes the seventh of them. From there on the
    // index no longer equals the position in a written document.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLoggingUtcForTextFilesCfgLeaf,
        &SlmReportLoggingLoggingIntervalCfgLeaf,
        &SlmReportLoggingLoggingFileFormatCfgLeaf,
        &SlmReportLoggingLoggingFolderStructCfgLeaf,
        &SlmReportLoggingLoggingAudioCfgBranch,
        &SlmReportLoggingLoggingWeatherIntervalCfgLeaf,
        &SlmReportLoggingLoggingEventsCfgBranch,
        &SlmReportLoggingLoggingMarkerTriggerCfgBranch,
    };
};
extern const CSlmReportLoggingLoggingCfgBranch SlmReportLoggingLoggingCfgBranch;

// "1" is a leaf directly below "level_sel", whereas panel/1 and limit/1 are branches that hold
// their signal under "level".
class CSlmReportLoggingLevelSel1CfgLeaf final
    : public TConfigTreeLeaf<"1", CParams::SLM_RECORDING_SIGNAL_SEL_1, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel1CfgLeaf SlmReportLoggingLevelSel1CfgLeaf;

class CSlmReportLoggingLevelSel2CfgLeaf final
    : public TConfigTreeLeaf<"2", CParams::SLM_RECORDING_SIGNAL_SEL_2, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel2CfgLeaf SlmReportLoggingLevelSel2CfgLeaf;

class CSlmReportLoggingLevelSel3CfgLeaf final
    : public TConfigTreeLeaf<"3", CParams::SLM_RECORDING_SIGNAL_SEL_3, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel3CfgLeaf SlmReportLoggingLevelSel3CfgLeaf;

class CSlmReportLoggingLevelSel4CfgLeaf final
    : public TConfigTreeLeaf<"4", CParams::SLM_RECORDING_SIGNAL_SEL_4, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel4CfgLeaf SlmReportLoggingLevelSel4CfgLeaf;

class CSlmReportLoggingLevelSel5CfgLeaf final
    : public TConfigTreeLeaf<"5", CParams::SLM_RECORDING_SIGNAL_SEL_5, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel5CfgLeaf SlmReportLoggingLevelSel5CfgLeaf;

class CSlmReportLoggingLevelSel6CfgLeaf final
    : public TConfigTreeLeaf<"6", CParams::SLM_RECORDING_SIGNAL_SEL_6, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel6CfgLeaf SlmReportLoggingLevelSel6CfgLeaf;

class CSlmReportLoggingLevelSel7CfgLeaf final
    : public TConfigTreeLeaf<"7", CParams::SLM_RECORDING_SIGNAL_SEL_7, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel7CfgLeaf SlmReportLoggingLevelSel7CfgLeaf;

class CSlmReportLoggingLevelSel8CfgLeaf final
    : public TConfigTreeLeaf<"8", CParams::SLM_RECORDING_SIGNAL_SEL_8, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel8CfgLeaf SlmReportLoggingLevelSel8CfgLeaf;

class CSlmReportLoggingLevelSel9CfgLeaf final
    : public TConfigTreeLeaf<"9", CParams::SLM_RECORDING_SIGNAL_SEL_9, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel9CfgLeaf SlmReportLoggingLevelSel9CfgLeaf;

// Keys are text: sorted alphabetically, "10" would come directly after "1". The table keeps it at
// index 9, so the order has to be taken from the table and not from a sorted container.
class CSlmReportLoggingLevelSel10CfgLeaf final
    : public TConfigTreeLeaf<"10", CParams::SLM_RECORDING_SIGNAL_SEL_10, CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL> {};
extern const CSlmReportLoggingLevelSel10CfgLeaf SlmReportLoggingLevelSel10CfgLeaf;

class CSlmReportLoggingLevelSelCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingLevelSelCfgBranch, "level_sel">
{
public:
    // Ten leaves of the same kind, "1" to "10" at index 0 to 9. The number of selectable signals
    // is therefore getNumOfElements() and needs no constant of its own elsewhere.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingLevelSel1CfgLeaf,
        &SlmReportLoggingLevelSel2CfgLeaf,
        &SlmReportLoggingLevelSel3CfgLeaf,
        &SlmReportLoggingLevelSel4CfgLeaf,
        &SlmReportLoggingLevelSel5CfgLeaf,
        &SlmReportLoggingLevelSel6CfgLeaf,
        &SlmReportLoggingLevelSel7CfgLeaf,
        &SlmReportLoggingLevelSel8CfgLeaf,
        &SlmReportLoggingLevelSel9CfgLeaf,
        &SlmReportLoggingLevelSel10CfgLeaf,
    };
};
extern const CSlmReportLoggingLevelSelCfgBranch SlmReportLoggingLevelSelCfgBranch;

// "levels" is a separate DT_ENUM leaf next to the branch "level_sel". It holds a keyword for the
// recording of all signals and does not contain the ten selections.
class CSlmReportLoggingLevelsCfgLeaf final
    : public TConfigTreeLeaf<"levels", CParams::SLM_RECORDING_ALL_SIGNALS, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingLevelsCfgLeaf SlmReportLoggingLevelsCfgLeaf;

class CSlmReportLoggingSpectraCfgLeaf final
    : public TConfigTreeLeaf<"spectra", CParams::SLM_RECORDING_SPECTRA, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmReportLoggingSpectraCfgLeaf SlmReportLoggingSpectraCfgLeaf;

class CSlmReportLoggingCfgBranch final
    : public TConfigTreeBranch<CSlmReportLoggingCfgBranch, "report_logging">
{
public:
    // Three branches and then two leaves, so "levels" and "spectra" arrive after everything in
    // "logging", the legacy part included if it is read.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmReportLoggingSplittingCfgBranch,
        &SlmReportLoggingLoggingCfgBranch,
        &SlmReportLoggingLevelSelCfgBranch,
        &SlmReportLoggingLevelsCfgLeaf,
        &SlmReportLoggingSpectraCfgLeaf,
    };
};
extern const CSlmReportLoggingCfgBranch SlmReportLoggingCfgBranch;

class CSlmTimerModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::SLM_TIMER_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmTimerModeCfgLeaf SlmTimerModeCfgLeaf;

// Unsigned milliseconds by its key. The single and the repeated time are two settings, so changing
// one leaves the other as it was.
class CSlmTimerSetSingleMsCfgLeaf final
    : public TConfigTreeLeaf<"single_ms", CParams::SLM_TIMER_SET_SINGLE, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmTimerSetSingleMsCfgLeaf SlmTimerSetSingleMsCfgLeaf;

class CSlmTimerSetRepeatedMsCfgLeaf final
    : public TConfigTreeLeaf<"repeated_ms", CParams::SLM_TIMER_SET_REPEAT, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmTimerSetRepeatedMsCfgLeaf SlmTimerSetRepeatedMsCfgLeaf;

class CSlmTimerSetCfgBranch final
    : public TConfigTreeBranch<CSlmTimerSetCfgBranch, "set">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmTimerSetSingleMsCfgLeaf,
        &SlmTimerSetRepeatedMsCfgLeaf,
    };
};
extern const CSlmTimerSetCfgBranch SlmTimerSetCfgBranch;

class CSlmTimerCfgBranch final
    : public TConfigTreeBranch<CSlmTimerCfgBranch, "timer">
{
public:
    // "mode" is index 0 and the times follow one level lower in "set", at timer/set/single_ms and
    // timer/set/repeated_ms.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmTimerModeCfgLeaf, &SlmTimerSetCfgBranch};
};
extern const CSlmTimerCfgBranch SlmTimerCfgBranch;

// "RT" has a leaf with the same key and a parameter of its own. Series are switched separately for
// the two top branches.
class CSlmMeasurementSeriesCfgLeaf final
    : public TConfigTreeLeaf<"measurement_series", CParams::SLM_MEAS_SERIES_ENABLED, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmMeasurementSeriesCfgLeaf SlmMeasurementSeriesCfgLeaf;

// Here "select" is bound to a parameter that ends in ON. The key keeps the wording used elsewhere
// for a choice, so the parameter is the better guide to the effect.
class CSlmSchedulerSelectCfgLeaf final
    : public TConfigTreeLeaf<"select", CParams::SLM_DAILY_MEAS_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmSchedulerSelectCfgLeaf SlmSchedulerSelectCfgLeaf;

// The kind only says unsigned integer. An hour of 25 would fit it, since the tree has no upper
// limits to check against.
class CSlmSchedulerDailyStartTimeHourCfgLeaf final
    : public TConfigTreeLeaf<"hour", CParams::SLM_DAILY_MEAS_START_HOUR, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmSchedulerDailyStartTimeHourCfgLeaf SlmSchedulerDailyStartTimeHourCfgLeaf;

class CSlmSchedulerDailyStartTimeMinuteCfgLeaf final
    : public TConfigTreeLeaf<"minute", CParams::SLM_DAILY_MEAS_START_MINUTE, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmSchedulerDailyStartTimeMinuteCfgLeaf SlmSchedulerDailyStartTimeMinuteCfgLeaf;

class CSlmSchedulerDailyStartTimeCfgBranch final
    : public TConfigTreeBranch<CSlmSchedulerDailyStartTimeCfgBranch, "start_time">
{
public:
    // Hour and minute are two leaves and are delivered one after the other. Between them the
    // setting consists of a new hour and an old minute if values are applied at once.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmSchedulerDailyStartTimeHourCfgLeaf,
        &SlmSchedulerDailyStartTimeMinuteCfgLeaf,
    };
};
extern const CSlmSchedulerDailyStartTimeCfgBranch SlmSchedulerDailyStartTimeCfgBranch;

class CSlmSchedulerDailyEndTimeHourCfgLeaf final
    : public TConfigTreeLeaf<"hour", CParams::SLM_DAILY_MEAS_END_HOUR, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmSchedulerDailyEndTimeHourCfgLeaf SlmSchedulerDailyEndTimeHourCfgLeaf;

class CSlmSchedulerDailyEndTimeMinuteCfgLeaf final
    : public TConfigTreeLeaf<"minute", CParams::SLM_DAILY_MEAS_END_MINUTE, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmSchedulerDailyEndTimeMinuteCfgLeaf SlmSchedulerDailyEndTimeMinuteCfgLeaf;

class CSlmSchedulerDailyEndTimeCfgBranch final
    : public TConfigTreeBranch<CSlmSchedulerDailyEndTimeCfgBranch, "end_time">
{
public:
    // Same keys as "start_time" with parameters of its own. Nothing in the tree relates the end to
    // the start, so an end before the start can be expressed.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmSchedulerDailyEndTimeHourCfgLeaf,
        &SlmSchedulerDailyEndTimeMinuteCfgLeaf,
    };
};
extern const CSlmSchedulerDailyEndTimeCfgBranch SlmSchedulerDailyEndTimeCfgBranch;

class CSlmSchedulerDailyCfgBranch final
    : public TConfigTreeBranch<CSlmSchedulerDailyCfgBranch, "daily">
{
public:
    // Two branches of two leaves each: four numbers make up the daily times, start first.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmSchedulerDailyStartTimeCfgBranch,
        &SlmSchedulerDailyEndTimeCfgBranch,
    };
};
extern const CSlmSchedulerDailyCfgBranch SlmSchedulerDailyCfgBranch;

class CSlmSchedulerPowerSaveCfgLeaf final
    : public TConfigTreeLeaf<"power_save", CParams::SLM_DAILY_MEAS_POWER_SAVE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmSchedulerPowerSaveCfgLeaf SlmSchedulerPowerSaveCfgLeaf;

// A sibling of "power_save", not its child: a shared beginning of two keys does not mean nesting.
// With 24 characters it is one short of the limit.
class CSlmSchedulerPowerSaveDelayMinutesCfgLeaf final
    : public TConfigTreeLeaf<"power_save_delay_minutes", CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, CConfigTreeLeaf::DT_UINT32> {};
extern const CSlmSchedulerPowerSaveDelayMinutesCfgLeaf SlmSchedulerPowerSaveDelayMinutesCfgLeaf;

class CSlmSchedulerCfgBranch final
    : public TConfigTreeBranch<CSlmSchedulerCfgBranch, "scheduler">
{
public:
    // "select" comes first and the power settings last, with the four daily numbers between them.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmSchedulerSelectCfgLeaf,
        &SlmSchedulerDailyCfgBranch,
        &SlmSchedulerPowerSaveCfgLeaf,
        &SlmSchedulerPowerSaveDelayMinutesCfgLeaf,
    };
};
extern const CSlmSchedulerCfgBranch SlmSchedulerCfgBranch;

class CSlmCicAutoVerificationCfgLeaf final
    : public TConfigTreeLeaf<"auto_verification", CParams::SLM_CIC_AUTO_MEAS_ON, CConfigTreeLeaf::DT_ENUM> {};
extern const CSlmCicAutoVerificationCfgLeaf SlmCicAutoVerificationCfgLeaf;

class CSlmCicCfgBranch final
    : public TConfigTreeBranch<CSlmCicCfgBranch, "cic">
{
public:
    // A single leaf in a branch of its own, at SLM/cic/auto_verification.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SlmCicAutoVerificationCfgLeaf};
};
extern const CSlmCicCfgBranch SlmCicCfgBranch;

class CSlmCfgBranch final
    : public TConfigTreeBranch<CSlmCfgBranch, "SLM">
{
public:
    // Eleven children, of which two are leaves: "auto_run" at index 0 and "measurement_series" at
    // index 8. The upper-case key differs from the "slm" found below "SI", so keys must be
    // compared with regard to case.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SlmAutoRunCfgLeaf,
        &SlmPercentileCfgBranch,
        &SlmGlidingEqCfgBranch,
        &SlmSpectrumCfgBranch,
        &SlmScreenCfgBranch,
        &SlmKsetCfgBranch,
        &SlmReportLoggingCfgBranch,
        &SlmTimerCfgBranch,
        &SlmMeasurementSeriesCfgLeaf,
        &SlmSchedulerCfgBranch,
        &SlmCicCfgBranch,
    };
};
extern const CSlmCfgBranch SlmCfgBranch;

// "RT" and everything below it.

class CRtScreenResultGraphReadingDashCfgLeaf final
    : public TConfigTreeLeaf<"dash", CParams::RT60_T_MEAS_DASH, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtScreenResultGraphReadingDashCfgLeaf RtScreenResultGraphReadingDashCfgLeaf;

// DT_ENUM, while the "bar" of the spectrum screen has a kind of its own. A keyword from one of
// them cannot be looked up in the value set of the other.
class CRtScreenResultGraphReadingBarCfgLeaf final
    : public TConfigTreeLeaf<"bar", CParams::RT60_T_MEAS_BAR, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtScreenResultGraphReadingBarCfgLeaf RtScreenResultGraphReadingBarCfgLeaf;

class CRtScreenResultGraphReadingCfgBranch final
    : public TConfigTreeBranch<CRtScreenResultGraphReadingCfgBranch, "reading">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &RtScreenResultGraphReadingDashCfgLeaf,
        &RtScreenResultGraphReadingBarCfgLeaf,
    };
};
extern const CRtScreenResultGraphReadingCfgBranch RtScreenResultGraphReadingCfgBranch;

class CRtScreenResultGraphCfgBranch final
    : public TConfigTreeBranch<CRtScreenResultGraphCfgBranch, "result_graph">
{
public:
    // One of two single-child levels in a row: the path is RT/screen/result_graph/reading and only
    // there does it fork into "dash" and "bar".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&RtScreenResultGraphReadingCfgBranch};
};
extern const CRtScreenResultGraphCfgBranch RtScreenResultGraphCfgBranch;

class CRtScreenCfgBranch final
    : public TConfigTreeBranch<CRtScreenCfgBranch, "screen">
{
public:
    // Shares its key with the "screen" of "SLM" but has one child where that one has three.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&RtScreenResultGraphCfgBranch};
};
extern const CRtScreenCfgBranch RtScreenCfgBranch;

// Repeats the key of SLM/spectrum/octres with another parameter, and sits directly below its top
// branch instead of in a "spectrum" branch.
class CRtOctresCfgLeaf final
    : public TConfigTreeLeaf<"octres", CParams::RT60_OCTAVE_RESOLUTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtOctresCfgLeaf RtOctresCfgLeaf;

// The same key returns under SI/setting/rt with a parameter of its own. Setting one does not
// change the other.
class CRtMinTriggerLevelCfgLeaf final
    : public TConfigTreeLeaf<"min_trigger_level", CParams::RT60_MINIMUM_TRIGGER_LEVEL, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CRtMinTriggerLevelCfgLeaf RtMinTriggerLevelCfgLeaf;

// The document key is the upper-case "T30". A reader that compares with "t30" would not find it,
// although the class names suggest no particular spelling.
class CRtReportT30CfgLeaf final
    : public TConfigTreeLeaf<"T30", CParams::RT60_RESULT_SELECT_T30, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtReportT30CfgLeaf RtReportT30CfgLeaf;

class CRtReportT20CfgLeaf final
    : public TConfigTreeLeaf<"T20", CParams::RT60_RESULT_SELECT_T20, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtReportT20CfgLeaf RtReportT20CfgLeaf;

class CRtReportT15CfgLeaf final
    : public TConfigTreeLeaf<"T15", CParams::RT60_RESULT_SELECT_T15, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtReportT15CfgLeaf RtReportT15CfgLeaf;

// "EDT" becomes Edt in the class name, because only the first character of a word stays in upper
// case.
class CRtReportEdtCfgLeaf final
    : public TConfigTreeLeaf<"EDT", CParams::RT60_RESULT_SELECT_EDT, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtReportEdtCfgLeaf RtReportEdtCfgLeaf;

class CRtReportAudioModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::RT60_RECORDING_AUDIO_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtReportAudioModeCfgLeaf RtReportAudioModeCfgLeaf;

class CRtReportAudioCfgBranch final
    : public TConfigTreeBranch<CRtReportAudioCfgBranch, "audio">
{
public:
    // Only "mode" is offered here. The audio branch of "SLM" has format, rate and further settings
    // in addition, so a common routine has to accept that they are absent.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&RtReportAudioModeCfgLeaf};
};
extern const CRtReportAudioCfgBranch RtReportAudioCfgBranch;

class CRtReportCfgBranch final
    : public TConfigTreeBranch<CRtReportCfgBranch, "report">
{
public:
    // Four keyword leaves, one for each selectable result, and then the audio branch. The results
    // are independent settings and not one choice among four.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &RtReportT30CfgLeaf,
        &RtReportT20CfgLeaf,
        &RtReportT15CfgLeaf,
        &RtReportEdtCfgLeaf,
        &RtReportAudioCfgBranch,
    };
};
extern const CRtReportCfgBranch RtReportCfgBranch;

class CRtMeasurementSeriesCfgLeaf final
    : public TConfigTreeLeaf<"measurement_series", CParams::RT60_MEAS_SERIES_ENABLED, CConfigTreeLeaf::DT_ENUM> {};
extern const CRtMeasurementSeriesCfgLeaf RtMeasurementSeriesCfgLeaf;

class CRtCfgBranch final
    : public TConfigTreeBranch<CRtCfgBranch, "RT">
{
public:
    // Five children, three leaves and two branches in mixed order. "screen" comes first, so its
    // two leaves are delivered before "octres".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &RtScreenCfgBranch,
        &RtOctresCfgLeaf,
        &RtMinTriggerLevelCfgLeaf,
        &RtReportCfgBranch,
        &RtMeasurementSeriesCfgLeaf,
    };
};
extern const CRtCfgBranch RtCfgBranch;

// "SI" and everything below it.

class CSiSettingSpeakerPositionsCfgLeaf final
    : public TConfigTreeLeaf<"speaker_positions", CParams::SI_NUM_OF_SPEAKER_POSITIONS, CConfigTreeLeaf::DT_ENUM> {};
extern const CSiSettingSpeakerPositionsCfgLeaf SiSettingSpeakerPositionsCfgLeaf;

// A keyword of a value set and not a number, although the key names a duration. It also has no
// unit in its key, unlike the _ms settings of "SLM".
class CSiSettingMeasDurationCfgLeaf final
    : public TConfigTreeLeaf<"meas_duration", CParams::SI_MEAS_DURATION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSiSettingMeasDurationCfgLeaf SiSettingMeasDurationCfgLeaf;

class CSiSettingRtModeCfgLeaf final
    : public TConfigTreeLeaf<"mode", CParams::SI_RT_MODE, CConfigTreeLeaf::DT_ENUM> {};
extern const CSiSettingRtModeCfgLeaf SiSettingRtModeCfgLeaf;

// Bound to SI_MINIMUM_TRIGGER_LEVEL, separate from the RT60 parameter used by
// RT/min_trigger_level. Both are DT_FLOAT32, so a mix-up of the two would compile.
class CSiSettingRtMinTriggerLevelCfgLeaf final
    : public TConfigTreeLeaf<"min_trigger_level", CParams::SI_MINIMUM_TRIGGER_LEVEL, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiSettingRtMinTriggerLevelCfgLeaf SiSettingRtMinTriggerLevelCfgLeaf;

class CSiSettingRtCfgBranch final
    : public TConfigTreeBranch<CSiSettingRtCfgBranch, "rt">
{
public:
    // The lower-case "rt" holds these two leaves; the top branch "RT" is another element with
    // other children.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SiSettingRtModeCfgLeaf,
        &SiSettingRtMinTriggerLevelCfgLeaf,
    };
};
extern const CSiSettingRtCfgBranch SiSettingRtCfgBranch;

class CSiSettingCfgBranch final
    : public TConfigTreeBranch<CSiSettingCfgBranch, "setting">
{
public:
    // Two leaves and a branch: pre-order gives speaker_positions, meas_duration, rt, mode,
    // min_trigger_level.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SiSettingSpeakerPositionsCfgLeaf,
        &SiSettingMeasDurationCfgLeaf,
        &SiSettingRtCfgBranch,
    };
};
extern const CSiSettingCfgBranch SiSettingCfgBranch;

class CSiProjectReceivingRoomVolumeCfgLeaf final
    : public TConfigTreeLeaf<"receiving_room_volume", CParams::SI_RECEIVING_ROOM_VOLUME, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiProjectReceivingRoomVolumeCfgLeaf SiProjectReceivingRoomVolumeCfgLeaf;

class CSiProjectSendingRoomVolumeCfgLeaf final
    : public TConfigTreeLeaf<"sending_room_volume", CParams::SI_SENDING_ROOM_VOLUME, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiProjectSendingRoomVolumeCfgLeaf SiProjectSendingRoomVolumeCfgLeaf;

// The key speaks of a common area, the parameter of a partition area. The binding is made in this
// line alone, so this is the place to look when following the value from document to parameter.
class CSiProjectCommonAreaSizeCfgLeaf final
    : public TConfigTreeLeaf<"common_area_size", CParams::SI_PARTITION_AREA_SIZE, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiProjectCommonAreaSizeCfgLeaf SiProjectCommonAreaSizeCfgLeaf;

class CSiProjectAngleOfIncidenceCfgLeaf final
    : public TConfigTreeLeaf<"angle_of_incidence", CParams::SI_ANGLE_OF_INCIDENCE, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiProjectAngleOfIncidenceCfgLeaf SiProjectAngleOfIncidenceCfgLeaf;

class CSiProjectCfgBranch final
    : public TConfigTreeBranch<CSiProjectCfgBranch, "project">
{
public:
    // Four numbers of kind DT_FLOAT32 and nothing else. No unit and no range is recorded in the
    // tree, so code that shows or checks them has to get both from elsewhere.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SiProjectReceivingRoomVolumeCfgLeaf,
        &SiProjectSendingRoomVolumeCfgLeaf,
        &SiProjectCommonAreaSizeCfgLeaf,
        &SiProjectAngleOfIncidenceCfgLeaf,
    };
};
extern const CSiProjectCfgBranch SiProjectCfgBranch;

class CSiSlmSpectrumAxisYStartCfgLeaf final
    : public TConfigTreeLeaf<"start", CParams::SI_SPECTRUM_ZOOM_Y_START, CConfigTreeLeaf::DT_FLOAT32> {};
extern const CSiSlmSpectrumAxisYStartCfgLeaf SiSlmSpectrumAxisYStartCfgLeaf;

// A keyword, while "start" beside it is a number; the two y axes below "SLM" are divided in the
// same way.
class CSiSlmSpectrumAxisYResolutionCfgLeaf final
    : public TConfigTreeLeaf<"resolution", CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION, CConfigTreeLeaf::DT_ENUM> {};
extern const CSiSlmSpectrumAxisYResolutionCfgLeaf SiSlmSpectrumAxisYResolutionCfgLeaf;

class CSiSlmSpectrumAxisYCfgBranch final
    : public TConfigTreeBranch<CSiSlmSpectrumAxisYCfgBranch, "y">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SiSlmSpectrumAxisYStartCfgLeaf,
        &SiSlmSpectrumAxisYResolutionCfgLeaf,
    };
};
extern const CSiSlmSpectrumAxisYCfgBranch SiSlmSpectrumAxisYCfgBranch;

class CSiSlmSpectrumAxisCfgBranch final
    : public TConfigTreeBranch<CSiSlmSpectrumAxisCfgBranch, "axis">
{
public:
    // Only a y axis exists here. Code shared with the screens of "SLM" must not expect a child
    // "x", and index 1 returns null.
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SiSlmSpectrumAxisYCfgBranch};
};
extern const CSiSlmSpectrumAxisCfgBranch SiSlmSpectrumAxisCfgBranch;

class CSiSlmSpectrumCfgBranch final
    : public TConfigTreeBranch<CSiSlmSpectrumCfgBranch, "spectrum">
{
public:
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SiSlmSpectrumAxisCfgBranch};
};
extern const CSiSlmSpectrumCfgBranch SiSlmSpectrumCfgBranch;

class CSiSlmCfgBranch final
    : public TConfigTreeBranch<CSiSlmCfgBranch, "slm">
{
public:
    // Starts a chain of single-child levels, SI/slm/spectrum/axis/y, before the first fork into
    // "start" and "resolution".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {&SiSlmSpectrumCfgBranch};
};
extern const CSiSlmCfgBranch SiSlmCfgBranch;

class CSiCfgBranch final
    : public TConfigTreeBranch<CSiCfgBranch, "SI">
{
public:
    // The last of the four top branches. Its three subtrees hold four, four and two leaves, which
    // makes ten settings below "SI".
    static constexpr const CConfigTreeElementBase* m_ElementTable[] = {
        &SiSettingCfgBranch,
        &SiProjectCfgBranch,
        &SiSlmCfgBranch,
    };
};
extern const CSiCfgBranch SiCfgBranch;

// clang-format on
}  // namespace Qor_Engine
