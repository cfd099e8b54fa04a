/*
 * Keeps mixer control values in memory: a fixed table gives each control its interface, type,
 * range or item names and current value. A caller first looks an element up with find(), then
 * passes that reference to set(), get() or describe(). set() turns text into a number according to
 * the element's type and stores it in the table, from where get() and describe() read it back. The
 * table is shared by the whole process, and the mutex of the single instance guards its values and
 * the announcement flag.
 */
#include "DSP/Audio/SoftMixer.h"

#include "ZelLog.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Qor_Engine
{
namespace
{
constexpr const char* kapszPumpFreq[] = {"48kHz", "96kHz"};
constexpr const char* kapszOffOn[] = {"Off", "On"};
constexpr const char* kapszRefGnd[] = {"Off", "Pin2", "Pin3", "Pin2+3"};
constexpr const char* kapszDisableEnable[] = {"Disable", "Enable"};
constexpr const char* kapszDacInput[] = {"i2s", "spdif"};
constexpr const char* kapszHpOutPower[] = {"Low", "High"};
constexpr const char* kapszChnSel[] = {"Ch01", "Ch2+Ch01"};
constexpr const char* kapszTestMux[] = {"off", "S/PDIF"};
constexpr const char* kapszVMicRate[] = {"16kHz", "48kHz"};

// Held as long long so that the width of the full range, 4294967295, can be computed in
// parseInteger() without overflow.
constexpr long long kI32Min = -2147483648LL;
constexpr long long kI32Max = 2147483647LL;

// Fills two neighbouring fields, the item pointer and the item count, so the count follows the
// array. The argument must be a real array, since sizeof on a pointer would give a wrong count.
#define ZEL_ITEMS(a) a, static_cast<unsigned>(sizeof(a) / sizeof((a)[0]))
constexpr snd_ctl_elem_iface_t kMixer = SND_CTL_ELEM_IFACE_MIXER;
constexpr snd_ctl_elem_iface_t kCard = SND_CTL_ELEM_IFACE_CARD;

// The controls of the instrument's card that the program uses, at their
// power-on values.
std::array<CSoftMixer::SElement, 17> g_aElements = {{
    {"Pump Freq", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszPumpFreq), 0},
    {"Ref->BufAIn", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszOffOn), 0},
    {"Ref->Gnd", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszRefGnd), 0},
    {"SPKR OUT", kMixer, SND_CTL_ELEM_TYPE_BOOLEAN, 0, 1, nullptr, 0, 0},
    {"Headphones Jack", kCard, SND_CTL_ELEM_TYPE_BOOLEAN, 0, 1, nullptr, 0, 0},
    {"Microphone Jack", kCard, SND_CTL_ELEM_TYPE_BOOLEAN, 0, 1, nullptr, 0, 0},
    {"MCLK Tune", kMixer, SND_CTL_ELEM_TYPE_INTEGER, kI32Min, kI32Max, nullptr, 0, 0},
    {"1PPS Ctr", kMixer, SND_CTL_ELEM_TYPE_INTEGER, 0, kI32Max, nullptr, 0, 0},
    {"1PPS En", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszDisableEnable), 0},
    {"DAC Input Select", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszDacInput), 0},
    {"HPOUT PWR", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszHpOutPower), 0},
    {"Master Playback Volume", kMixer, SND_CTL_ELEM_TYPE_INTEGER, 0, 255, nullptr, 0, 0},
    {"Ref->HPOut", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszOffOn), 0},
    {"S/PDIF", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszDisableEnable), 0},
    {"Chn Sel", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszChnSel), 0},
    {"TESTMUX", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszTestMux), 0},
    {"VMic Rate", kMixer, SND_CTL_ELEM_TYPE_ENUMERATED, 0, 0, ZEL_ITEMS(kapszVMicRate), 0},
}};
#undef ZEL_ITEMS

// An integer as alsa-lib reads it: a number (a "%" suffix scales the range),
// limited to the range; text that is no number gives the minimum.
long long parseInteger(const char* psz, long long i64Min, long long i64Max)
{
    if (*psz == ':')
        ++psz;
    // A leading plus sign or space also counts as no number here, so "+5" gives the minimum.
    if (*psz == '\0' || (!std::isdigit(static_cast<unsigned char>(*psz)) && *psz != '-'))
        return i64Min;
    char* pszEnd = nullptr;
    // Base 0 accepts prefixes: "0x10" is 16 and "010" is 8.
    long long i64 = std::strtoll(psz, &pszEnd, 0);
    if (*pszEnd == '.' || *pszEnd == '%')
    {
        // Parsed again from the start to include the fraction. With a range of 0 to 255, "50%"
        // gives 127.5 + 0.5 = 128. Without a percent sign the whole part stands, so "12.7" stays
        // 12.
        const double dValue = std::strtod(psz, &pszEnd);
        if (*pszEnd == '%')
            i64 = i64Min + static_cast<long long>((static_cast<double>(i64Max - i64Min) * dValue) / 100.0 + 0.5);
    }
    return i64 < i64Min ? i64Min : (i64 > i64Max ? i64Max : i64);
}

const char* typeName(snd_ctl_elem_type_t eType)
{
    return snd_ctl_elem_type_name(eType);
}
}  // namespace

CSoftMixer::CSoftMixer() = default;

CSoftMixer& CSoftMixer::instance()
{
    static CSoftMixer s_Mixer;
    return s_Mixer;
}

const CSoftMixer::SElement* CSoftMixer::find(const char* pszName, snd_ctl_elem_iface_t eIface)
{
    if (pszName == nullptr)
        return nullptr;
    // Needs no lock: name and interface never change after initialisation; set() writes only the
    // value.
    for (const SElement& e : g_aElements)
    {
        if (e.eIface == eIface && std::strcmp(e.pszName, pszName) == 0)
            return &e;
    }
    return nullptr;
}

int CSoftMixer::set(const SElement& element, const char* pszValue)
{
    // Held from reading the old value to storing the new one, so two concurrent toggles cannot
    // cancel into one.
    std::lock_guard lock(m_Lock);
    SElement& e = const_cast<SElement&>(element);  // one of g_aElements, which are not const
    // Null acts as empty text: a boolean becomes 0, an integer its minimum, and an enumerated
    // control returns -EINVAL.
    const char* psz = pszValue != nullptr ? pszValue : "";
    long long i64New = e.i64Value;
    switch (e.eType)
    {
    case SND_CTL_ELEM_TYPE_BOOLEAN:
        // Only the beginning is compared, ignoring case, so "Online" also switches on.
        if (strncasecmp(psz, "on", 2) == 0 || strncasecmp(psz, "up", 2) == 0 || strncasecmp(psz, "yes", 3) == 0)
            i64New = 1;
        else if (strncasecmp(psz, "toggle", 6) == 0)
            i64New = e.i64Value != 0 ? 0 : 1;
        else if (std::isdigit(static_cast<unsigned char>(*psz)))
            i64New = std::atoi(psz) > 0 ? 1 : 0;
        else
            i64New = 0;
        break;
    case SND_CTL_ELEM_TYPE_INTEGER:
    case SND_CTL_ELEM_TYPE_INTEGER64:
        i64New = parseInteger(psz, e.i64Min, e.i64Max);
        break;
    case SND_CTL_ELEM_TYPE_ENUMERATED:
    {
        long long i64Item = -1;
        for (unsigned i = 0; i < e.u32Items; ++i)
        {
            // Names are matched exactly, including case, and take precedence over an index.
            if (std::strcmp(e.ppszItems[i], psz) == 0)
                i64Item = i;
        }
        if (i64Item < 0 && std::isdigit(static_cast<unsigned char>(*psz)))
        {
            char* pszEnd = nullptr;
            const long long i64Index = std::strtoll(psz, &pszEnd, 10);
            // The whole text must be a number within the item count. For "Pump Freq", "1" selects
            // "96kHz", while "48" is out of range and is rejected.
            if (*pszEnd == '\0' && i64Index < e.u32Items)
                i64Item = i64Index;
        }
        // Stricter than alsa-lib, which takes an unknown item as item 0: a
        // misspelt setting of the program should show, not pass.
        if (i64Item < 0)
            return -EINVAL;
        i64New = i64Item;
        break;
    }
    default:
        return -EINVAL;
    }
    // Reached only after a successful parse, so a rejected text leaves the previous value in
    // place.
    e.i64Value = i64New;
    return 0;
}

long long CSoftMixer::get(const SElement& element)
{
    std::lock_guard lock(m_Lock);
    return element.i64Value;
}

std::string CSoftMixer::describe(const SElement& e)
{
    // get() takes the lock itself and the mutex is not recursive, so describe() must not be called
    // or changed to run with it held. The one copy keeps the printed index and item name
    // consistent.
    const long long i64Value = get(e);
    char szLine[512];
    if (e.eType == SND_CTL_ELEM_TYPE_ENUMERATED)
    {
        std::string strItems;
        for (unsigned i = 0; i < e.u32Items; ++i)
            strItems += std::string(i != 0 ? ", " : "") + "'" + e.ppszItems[i] + "'";
        // Longer text is cut to fit the buffer, terminator included.
        std::snprintf(szLine, sizeof(szLine), "iface=%s,name='%s' ; type=%s,access=rw,values=1,items=%u (%s) : values=%lld '%s'",
                      snd_ctl_elem_iface_name(e.eIface), e.pszName, typeName(e.eType), e.u32Items, strItems.c_str(),
                      i64Value, i64Value >= 0 && i64Value < e.u32Items ? e.ppszItems[i64Value] : "?");
    }
    else
        std::snprintf(szLine, sizeof(szLine), "iface=%s,name='%s' ; type=%s,access=rw,values=1,min=%lld,max=%lld : values=%lld",
                      snd_ctl_elem_iface_name(e.eIface), e.pszName, typeName(e.eType), e.i64Min, e.i64Max, i64Value);
    return szLine;
}

void CSoftMixer::announce(const std::string& strCard, const char* pszReason)
{
    std::lock_guard lock(m_Lock);
    // The flag covers the whole process: a later call with another card or reason logs nothing.
    if (m_bAnnounced)
        return;
    m_bAnnounced = true;
    ZEL_LOG(WARNING, "sound card %s lacks the mixer controls of the instrument (%s): mixer settings are only recorded",
            strCard.c_str(), pszReason);
}
}  // namespace Qor_Engine
