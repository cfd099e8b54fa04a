/*
 * Defines a constant command table whose rows all run one recording handler, so a test can see
 * which command was dispatched without any device behind it. The item lists and unit attributes
 * come first, small constexpr builders turn them into parameter descriptors, and ZEL_TEST_ROW
 * joins pattern, descriptors and handler into a record. ETestRow names the records by position, so
 * the enum and the table have to change together. The handler leaves its trace in
 * g_LastHandlerCall, which is shared by every source that includes this header.
 */
#pragma once
// A small command table for the parser's tests and fuzz target: rows of the
// control API as the command language shows them, in their table order, and
// a few rows of the tests' own for the parameter types that the control API
// does not use. Only the row order and the patterns matter to the parser.

#include "parser/ParserCmdTypes.h"

namespace zeltest
{
using Spec = Qor_Engine::CParserCmdTypes;
using Qor_Engine::CParams;

// Every row runs this handler; it remembers its last call.
struct SHandlerCall
{
    // Counts up with each call and is not reset here, so a test compares with an earlier value or
    // assigns a fresh SHandlerCall first.
    uint32_t u32Calls = 0;
    uint32_t u32CmdIndex = 0;
    uint32_t u32Sender = 0;
    CParams::Enum eParam = CParams::UNITS_NONE;
};
inline SHandlerCall g_LastHandlerCall;
inline uint32_t recordHandlerCall(const Spec::SParsedData& parsed, Qor_Engine::sRemCmdCtlData& ctl,
                                  Qor_Engine::EThreadXID eSender, CParams::Enum eParam)
{
    // Keeps the index but not the parameters, whose text pointers are good only as long as the
    // parsed line exists.
    ++g_LastHandlerCall.u32Calls;
    g_LastHandlerCall.u32CmdIndex = parsed.u32CmdIndex;
    g_LastHandlerCall.u32Sender = static_cast<uint32_t>(eSender);
    g_LastHandlerCall.eParam = eParam;
    ctl.u8AnsweredLocally = 1;
    return 0;
}

// An item's number is its position in the text, counted from 0: STOP is 0 and START is 1.
// Inserting or reordering items therefore changes what the translators return. NO_DEFAULT_ITEM
// means that the list names no item for an omitted parameter.
inline constexpr Spec::SCharDataAttr seStartStop{"STOP|START", Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seBoolean{"FALSE|TRUE", Spec::NO_DEFAULT_ITEM, 0, nullptr};
// HOLD10 and HLD10 are separate items with the numbers 7 and 8, not two spellings of one number.
inline constexpr Spec::SCharDataAttr seMeSpectrumParams{
    "LIVE|MIN|MAX|EQ|CAPTure|HOLD3|HOLD5|HOLD10|HLD10|Exposition|\xA7%", Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seMeSpectrumResolutions{"1/1|1/3|1/6|1/12|OCT|TERZ", Spec::NO_DEFAULT_ITEM, 0,
                                                             nullptr};
inline constexpr Spec::SCharDataAttr seMeSpectrumWeightings{"AF|AS|CF|CS|ZF|ZS|X-1F|X-1S|XF|XS",
                                                            Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seMeasDecimals{"LCD|EXTended", Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seMeTimerMode{"CONTinuous|SINGle|REPEated", Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seMeasFunction{"SLM|SI|RT|STIPA|NC", Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seSlmGlidEqTimes{"1SEC|5SEC|10SEC|15SEC|30SEC|1MIN|5MIN|10MIN|15MIN|30MIN|60MIN",
                                                      Spec::NO_DEFAULT_ITEM, 0, nullptr};
inline constexpr Spec::SCharDataAttr seVmdEdCalPlace{"HIDE_CAL_DATE|SHOW_CAL_DATE", Spec::NO_DEFAULT_ITEM, 0,
                                                     nullptr};
// The first of the wideband signal keywords and the percentile item, which
// carries a numeric insertion; "" stands for a value set's member without a
// remote keyword.
inline constexpr Spec::SCharDataAttr seSlmWbLevels{"LAS|LAS+K1|LASMAX||LAF|LAEQ|LAEQ_DT|L\xA7%|K1",
                                                   Spec::NO_DEFAULT_ITEM, 0, nullptr};

// Test rows: a list with a default item, and one with a numeric alternative.
inline constexpr Spec::SCharDataAttr seAutoDefault{"AUTO|MANual", 0, 0, nullptr};
// The last two fields describe what may stand in place of an item: a number, with snNoUnits as the
// attribute for it.
inline constexpr Spec::SCharDataAttr seAutoOrNumber{"AUTO|MANual", Spec::NO_DEFAULT_ITEM, Spec::PT_NUMERIC,
                                                    &Qor_Engine::snNoUnits};
// The list carries no length, so UNIT_LIST_END must stay its last entry.
inline constexpr Spec::enUnits aeLevelUnits[] = {Spec::UNIT_DBSPL, Spec::UNIT_LIST_END};
inline constexpr Spec::SNumValueAttr snHertz{Spec::UNIT_HZ, nullptr, 0};
inline constexpr Spec::SNumValueAttr snDecibel{Spec::UNIT_DB, aeLevelUnits, 0};

// Marks a row without parameters. A PT_NONE descriptor ends the row's list, so nothing may follow
// it.
constexpr Spec::SParamSpec none()
{
    return {0, Spec::PT_NONE, nullptr};
}
constexpr Spec::SParamSpec req(uint32_t u32Type, const void* pAttr = nullptr)
{
    return {0, u32Type, pAttr};
}
// Optional descriptors belong at the end of a row: the invariant check treats one in front of a
// mandatory descriptor as required.
constexpr Spec::SParamSpec opt(uint32_t u32Type, const void* pAttr = nullptr)
{
    return {1, u32Type, pAttr};
}
// Stores the address of the list, not a copy, so the argument must live as long as the table; a
// temporary would leave a dangling pointer.
constexpr Spec::SParamSpec item(const Spec::SCharDataAttr& list)
{
    return req(Spec::PT_CHARDATA, &list);
}
constexpr Spec::SParamSpec optItem(const Spec::SCharDataAttr& list)
{
    return opt(Spec::PT_CHARDATA, &list);
}
constexpr Spec::SParamSpec number(const Spec::SNumValueAttr& units = Qor_Engine::snNoUnits)
{
    return req(Spec::PT_NUMERIC, &units);
}

// Row numbers, so that the tests read like the table.
enum ETestRow : uint32_t
{
    // The values are implicit and count from 0 in the order of kaParserTestTable, so ROW_IDN is 16
    // because "*IDN?" is the seventeenth row. A new row needs its name at the same place here; a
    // mismatch still compiles and shifts every later name.
    ROW_MEAS_INIT,
    ROW_WB_QUERY,
    ROW_SPECTRUM_QUERY,
    ROW_TIMER_MODE,
    ROW_TIMER_SINGLE,
    ROW_INITIATE,
    ROW_SPEC_RES,
    ROW_RTA_RES,
    ROW_SPEC_RES_QUERY,
    ROW_RTA_RES_QUERY,
    ROW_SPEC_WEIGHT,
    ROW_SPEC_WEIGHT_QUERY,
    ROW_FUNCTION,
    ROW_FUNCTION_QUERY,
    ROW_DECIMALS,
    ROW_DECIMALS_QUERY,
    ROW_IDN,
    ROW_RST,
    ROW_ERROR_QUERY,
    ROW_GLEQ,
    ROW_GLEQ_QUERY,
    ROW_VMD_PAGE,
    ROW_TEDSLIGHT,
    ROW_ADAPTER_SERIAL,
    ROW_FILE_LOAD,
    ROW_DATETIME,
    ROW_TEST_FREQ,
    ROW_TEST_LEVEL,
    ROW_TEST_BOOL,
    ROW_TEST_LIST,
    ROW_TEST_POS_LIST,
    ROW_TEST_BLOCK,
    ROW_TEST_VOLT,
    ROW_TEST_MODE,
    ROW_TEST_CHOICE,
    ROW_TEST_CHANNEL,
    // Index of the end record, 36, and thus also the number of real commands; the parser's own
    // count is one higher.
    ROW_END,
};

// The descriptors are variadic because rows differ in length; they fill the inner braces from the
// left. Each row gets the same handler and CParams::UNDEF, and the macro is undefined again after
// the table.
#define ZEL_TEST_ROW(pattern, query, listType, ...)                                  \
    {                                                                                \
        pattern, query, listType, {__VA_ARGS__}, recordHandlerCall, CParams::UNDEF \
    }

// The query field is 1 exactly for the patterns that end in "?", and a setting and its query are
// separate rows, such as ROW_GLEQ and ROW_GLEQ_QUERY. Each "#" stands for a numeric suffix, so
// TEST:SUFFix#:CHANnel# has two of them, and square brackets enclose keywords that may be left
// out. The record with the empty pattern and no handler closes the table and must stay last.
inline const Spec::RemoteCommandsSpec kaParserTestTable[] = {
    ZEL_TEST_ROW("MEASure:INITiate", 0, 1, none()),
    ZEL_TEST_ROW("MEASure:SLM:123?", 1, 2, item(seSlmWbLevels), optItem(seSlmWbLevels), optItem(seSlmWbLevels),
                 optItem(seSlmWbLevels), optItem(seSlmWbLevels), optItem(seSlmWbLevels), optItem(seSlmWbLevels),
                 optItem(seSlmWbLevels), optItem(seSlmWbLevels), optItem(seSlmWbLevels)),
    ZEL_TEST_ROW("MEASure:SLM:SPECtrum?", 1, 2, item(seMeSpectrumParams), optItem(seMeSpectrumParams),
                 optItem(seMeSpectrumParams), optItem(seMeSpectrumParams), optItem(seMeSpectrumParams),
                 optItem(seMeSpectrumParams), optItem(seMeSpectrumParams), optItem(seMeSpectrumParams),
                 optItem(seMeSpectrumParams), optItem(seMeSpectrumParams)),
    ZEL_TEST_ROW("MEASure:TIMer:MODE", 0, 2, item(seMeTimerMode)),
    ZEL_TEST_ROW("MEASure:TIMer:SET:SINGle", 0, 7, number()),
    ZEL_TEST_ROW("INITiate", 0, 2, item(seStartStop)),
    ZEL_TEST_ROW("MEASure:SLM:SPECtrum:RESolution", 0, 2, item(seMeSpectrumResolutions)),
    ZEL_TEST_ROW("MEASure:SLM:RTA:RESOlution", 0, 2, item(seMeSpectrumResolutions)),
    ZEL_TEST_ROW("MEASure:SLM:SPECtrum:RESolution?", 1, 1, none()),
    ZEL_TEST_ROW("MEASure:SLM:RTA:RESOlution?", 1, 1, none()),
    ZEL_TEST_ROW("MEASure:SLM:SPECtrum:WEIGhting", 0, 2, item(seMeSpectrumWeightings)),
    ZEL_TEST_ROW("MEASure:SLM:SPECtrum:WEIGhting?", 1, 1, none()),
    ZEL_TEST_ROW("MEASure:FUNCtion", 0, 2, item(seMeasFunction)),
    ZEL_TEST_ROW("MEASure:FUNCtion?", 1, 1, none()),
    ZEL_TEST_ROW("MEASure:DECImals", 0, 2, item(seMeasDecimals)),
    ZEL_TEST_ROW("MEASure:DECImals?", 1, 1, none()),
    ZEL_TEST_ROW("*IDN?", 1, 1, none()),
    ZEL_TEST_ROW("*RST", 0, 1, none()),
    ZEL_TEST_ROW("SYSTem:ERRor?", 1, 1, none()),
    ZEL_TEST_ROW("MEASure:SLM:GLEQtime#", 0, 2, item(seSlmGlidEqTimes)),
    ZEL_TEST_ROW("MEASure:SLM:GLEQtime#?", 1, 1, none()),
    ZEL_TEST_ROW("VMD:DS2431:PAGE#", 0, 4, req(Spec::PT_UNQUOTED_STRING)),
    ZEL_TEST_ROW("VMD:MICSVC:TEDSLIGHT", 0, 23, number(), number(), req(Spec::PT_UNQUOTED_STRING),
                 req(Spec::PT_QUOTED_STRING), item(seVmdEdCalPlace)),
    ZEL_TEST_ROW("VMD:MICSVC:ADAPTER:SERIAL", 0, 24, number(), number(), optItem(seBoolean)),
    ZEL_TEST_ROW("SYSTem:CONFiguration:FILE:LOAD", 0, 5, req(Spec::PT_QUOTED_STRING)),
    ZEL_TEST_ROW("SYSTem:DATEtime", 0, 9, req(Spec::PT_QUOTED_STRING)),
    ZEL_TEST_ROW("TEST:FREQuency", 0, 7, number(snHertz)),
    ZEL_TEST_ROW("TEST:LEVel", 0, 7, number(snDecibel)),
    ZEL_TEST_ROW("TEST:BOOLean", 0, 2, req(Spec::PT_BOOLEAN, &Qor_Engine::sBNoDef),
                 opt(Spec::PT_BOOLEAN, &Qor_Engine::sBDefOn)),
    ZEL_TEST_ROW("TEST:LIST", 0, 7, req(Spec::PT_NUMERIC_LIST, &Qor_Engine::sNLAnyNumber)),
    ZEL_TEST_ROW("TEST:POSList", 0, 7, req(Spec::PT_NUMERIC_LIST, &Qor_Engine::sNL8BitPosInts)),
    ZEL_TEST_ROW("TEST:BLOCk", 0, 8, req(Spec::PT_BLOCK), opt(Spec::PT_UNQUOTED_STRING)),
    ZEL_TEST_ROW("[SENSe:]VOLTage[:DC]?", 1, 1, none()),
    ZEL_TEST_ROW("TEST:MODE", 0, 2, optItem(seAutoDefault), optItem(seAutoDefault)),
    ZEL_TEST_ROW("TEST:CHOice", 0, 2, item(seAutoOrNumber)),
    ZEL_TEST_ROW("TEST:SUFFix#:CHANnel#", 0, 1, none()),
    {"", 0, 0, {}, nullptr, CParams::UNITS_NONE},
};
#undef ZEL_TEST_ROW
}  // namespace zeltest
