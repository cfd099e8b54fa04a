/*
 * Reads or writes one mixer control per call, on the card when it has the control and otherwise on
 * CSoftMixer. Both set_ctl_value and getValue start in get_handle, which parses the identifier,
 * opens the device and fills in the element's id and info; its ELookup result picks the branch. On
 * the card branch the handle is closed before the optional readback, which opens its own through
 * the high-level interface. Failures come back as negative codes.
 */
#include "DSP/Audio/AlsaControl.h"

#include "DSP/Audio/AudioLinks.h"
#include "DSP/Audio/SoftMixer.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

namespace Qor_Engine
{
CAlsaControl AlsaControl;

namespace
{
// Error texts go where amixer would put them: the program's controls are
// set the way a technician would with amixer, and read the same in a log.
__attribute__((format(printf, 1, 2))) void amixerError(const char* pszFormat, ...)
{
    // The format attribute has the compiler check each caller's arguments, which vfprintf itself
    // cannot do.
    std::va_list args;
    va_start(args, pszFormat);
    std::fputs("amixer: ", stderr);
    std::vfprintf(stderr, pszFormat, args);
    va_end(args);
}

// An open control device with one element looked up; closes on scope exit.
struct SCtlElement
{
    snd_ctl_t* pCtl = nullptr;
    // Covers the early returns of set_ctl_value and getValue. A path that closes the handle itself
    // must set pCtl to nullptr, or it would be closed twice.
    ~SCtlElement()
    {
        if (pCtl != nullptr)
            snd_ctl_close(pCtl);
    }
};

enum class ELookup
{
    CARD,   // the card's element: pCtl open, info filled
    SOFT,   // the card has no such control: use the soft mixer
    ERROR,  // identifier error (result negative)
};

std::string mixerCard()
{
    return RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::MixerCard);
}

// Parses the identifier and picks the interface: the jack switches are
// card-level controls, every other control is a mixer control.
int parseIdentifier(const char* pszIdentifier, snd_ctl_elem_id_t* pId)
{
    // A null identifier is refused before the parser sees it and gets the same -EINVAL as a
    // malformed one.
    if (pszIdentifier == nullptr || snd_ctl_ascii_elem_id_parse(pId, pszIdentifier) < 0)
    {
        std::fprintf(stderr, "Wrong control identifier: %s\n", pszIdentifier != nullptr ? pszIdentifier : "(null)");
        return -EINVAL;
    }
    const char* pszName = snd_ctl_elem_id_get_name(pId);
    const bool bJack = std::strcmp(pszName, "Headphones Jack") == 0 || std::strcmp(pszName, "Microphone Jack") == 0;
    // Replaces whatever interface the identifier text gave, so "iface=CARD,name='Pump Freq'" is
    // still looked up as a mixer control. The card query and the soft mixer search both receive
    // this interface.
    snd_ctl_elem_id_set_interface(pId, bJack ? SND_CTL_ELEM_IFACE_CARD : SND_CTL_ELEM_IFACE_MIXER);
    return 0;
}

// Opens the card's control device and looks the element up. A card that
// does not open or has no such element hands over to the soft mixer.
ELookup get_handle(const char* pszIdentifier, snd_ctl_elem_id_t* pId, snd_ctl_elem_info_t* pInfo,
                   SCtlElement& element, const std::string& strCard, int& iResult)
{
    InstallAlsaErrorHandler();
    iResult = parseIdentifier(pszIdentifier, pId);
    if (iResult < 0)
        return ELookup::ERROR;
    // The handle goes into the caller's element, so it outlives this function and is closed there.
    int iErr = snd_ctl_open(&element.pCtl, strCard.c_str(), 0);
    if (iErr < 0)
    {
        // Keeps the destructor from closing a handle that never opened.
        element.pCtl = nullptr;
        CSoftMixer::instance().announce(strCard, snd_strerror(iErr));
        return ELookup::SOFT;
    }
    // pInfo carries the id in as the search key and comes back with the element's type, count and
    // access.
    snd_ctl_elem_info_set_id(pInfo, pId);
    iErr = snd_ctl_elem_info(element.pCtl, pInfo);
    if (iErr < 0)
    {
        // Any error from the query lands here, not only a missing element. The handle stays open
        // until the caller's element goes out of scope.
        CSoftMixer::instance().announce(strCard, "no such element");
        return ELookup::SOFT;
    }
    // Replaces the parsed id with the one the driver reports, numid included, so the later read,
    // write and readback address the element that was found.
    snd_ctl_elem_info_get_id(pInfo, pId);
    return ELookup::CARD;
}

// The soft mixer's element of the parsed identifier, or nullptr after the
// error line of a missing element.
const CSoftMixer::SElement* softElement(const char* pszIdentifier, snd_ctl_elem_id_t* pId, const std::string& strCard)
{
    // After a SOFT result pId still holds the parsed name and the interface set by
    // parseIdentifier, which together form the key.
    const CSoftMixer::SElement* pElement =
        CSoftMixer::instance().find(snd_ctl_elem_id_get_name(pId), snd_ctl_elem_id_get_interface(pId));
    if (pElement == nullptr)
        amixerError("Cannot find the given element from control %s:%s\n", strCard.c_str(), pszIdentifier);
    return pElement;
}

void printValues(snd_ctl_elem_info_t* pInfo, snd_ctl_elem_value_t* pValue)
{
    const unsigned u32Count = snd_ctl_elem_info_get_count(pInfo);
    const snd_ctl_elem_type_t eType = snd_ctl_elem_info_get_type(pInfo);
    CZelLog::safe_printf("  : values=");
    for (unsigned i = 0; i < u32Count; ++i)
    {
        // No comma follows the last entry: two boolean values print as "on,off".
        const char* pszSep = i + 1 < u32Count ? "," : "";
        switch (eType)
        {
        case SND_CTL_ELEM_TYPE_BOOLEAN:
            CZelLog::safe_printf("%s%s", snd_ctl_elem_value_get_boolean(pValue, i) ? "on" : "off", pszSep);
            break;
        case SND_CTL_ELEM_TYPE_INTEGER:
            CZelLog::safe_printf("%li%s", snd_ctl_elem_value_get_integer(pValue, i), pszSep);
            break;
        case SND_CTL_ELEM_TYPE_INTEGER64:
            CZelLog::safe_printf("%lli%s", snd_ctl_elem_value_get_integer64(pValue, i), pszSep);
            break;
        case SND_CTL_ELEM_TYPE_ENUMERATED:
            // Prints the item's index; the item list printed by readback gives the name that
            // belongs to it.
            CZelLog::safe_printf("%u%s", snd_ctl_elem_value_get_enumerated(pValue, i), pszSep);
            break;
        case SND_CTL_ELEM_TYPE_BYTES:
            CZelLog::safe_printf("0x%02x%s", snd_ctl_elem_value_get_byte(pValue, i), pszSep);
            break;
        default:
            CZelLog::safe_printf("?%s", pszSep);
            break;
        }
    }
    CZelLog::safe_printf("\n");
}

// The readback: the element as the high-level control interface sees it,
// printed to the console.
int readback(const char* pszIdentifier, snd_ctl_elem_id_t* pId, const std::string& strCard)
{
    snd_hctl_t* pHctl = nullptr;
    int iErr = snd_hctl_open(&pHctl, strCard.c_str(), 0);
    if (iErr < 0)
    {
        amixerError("Control %s open error: %s\n", strCard.c_str(), snd_strerror(iErr));
        return iErr;
    }
    // The element list is empty until it is loaded, so a search before this call would find
    // nothing.
    iErr = snd_hctl_load(pHctl);
    if (iErr < 0)
    {
        amixerError("Control %s load error: %s\n", strCard.c_str(), snd_strerror(iErr));
        // No scope guard holds pHctl, so every exit after the open has to close it.
        snd_hctl_close(pHctl);
        return iErr;
    }
    snd_hctl_elem_t* pElem = snd_hctl_find_elem(pHctl, pId);
    if (pElem == nullptr)
    {
        amixerError("Could not find the specified element\n");
        snd_hctl_close(pHctl);
        // A code of our own, since the search reports a miss as a null pointer without an error
        // number.
        return CAlsaControl::ERR_READBACK_NO_ELEMENT;
    }
    snd_ctl_elem_info_t* pInfo = nullptr;
    snd_ctl_elem_value_t* pValue = nullptr;
    snd_ctl_elem_info_alloca(&pInfo);
    snd_ctl_elem_value_alloca(&pValue);
    // The || stops at the first failure, so iErr holds the code of the call that failed, and no
    // read is tried after a failed info query.
    if ((iErr = snd_hctl_elem_info(pElem, pInfo)) < 0 || (iErr = snd_hctl_elem_read(pElem, pValue)) < 0)
    {
        amixerError("Control %s:%s element read error: %s\n", strCard.c_str(), pszIdentifier, snd_strerror(iErr));
        snd_hctl_close(pHctl);
        return iErr;
    }
    // The library allocates this text, hence the free after printing. If it returns null, the
    // caller's identifier is printed instead.
    char* pszId = snd_ctl_ascii_elem_id_get(pId);
    const snd_ctl_elem_type_t eType = snd_ctl_elem_info_get_type(pInfo);
    CZelLog::safe_printf("%s\n  ; type=%s,access=%s%s%s,values=%u", pszId != nullptr ? pszId : pszIdentifier,
                         snd_ctl_elem_type_name(eType), snd_ctl_elem_info_is_readable(pInfo) ? "r" : "-",
                         snd_ctl_elem_info_is_writable(pInfo) ? "w" : "-",
                         snd_ctl_elem_info_is_tlv_readable(pInfo) ? "R" : "-", snd_ctl_elem_info_get_count(pInfo));
    std::free(pszId);
    if (eType == SND_CTL_ELEM_TYPE_INTEGER)
        CZelLog::safe_printf(",min=%li,max=%li,step=%li\n", snd_ctl_elem_info_get_min(pInfo),
                             snd_ctl_elem_info_get_max(pInfo), snd_ctl_elem_info_get_step(pInfo));
    else if (eType == SND_CTL_ELEM_TYPE_INTEGER64)
        CZelLog::safe_printf(",min=%lli,max=%lli,step=%lli\n", snd_ctl_elem_info_get_min64(pInfo),
                             snd_ctl_elem_info_get_max64(pInfo), snd_ctl_elem_info_get_step64(pInfo));
    else if (eType == SND_CTL_ELEM_TYPE_ENUMERATED)
    {
        // Taken before the loop, because each pass refills pInfo.
        const unsigned u32Items = snd_ctl_elem_info_get_items(pInfo);
        CZelLog::safe_printf(",items=%u\n", u32Items);
        for (unsigned i = 0; i < u32Items; ++i)
        {
            // An info query describes one enumerated item at a time: set the index, query again,
            // then take the name. An item whose query fails is left out of the list.
            snd_ctl_elem_info_set_item(pInfo, i);
            if (snd_hctl_elem_info(pElem, pInfo) >= 0)
                CZelLog::safe_printf("  ; Item #%u '%s'\n", i, snd_ctl_elem_info_get_item_name(pInfo));
        }
    }
    else
        CZelLog::safe_printf("\n");
    printValues(pInfo, pValue);
    if (snd_ctl_elem_info_is_tlv_readable(pInfo))
    {
        // Word 0 is the type, word 1 the payload length in bytes, and the payload follows. A
        // length of 8 gives 2 + 8 / 4 = 4, so words 2 and 3 are printed; the second bound keeps a
        // longer payload within the 64 words.
        unsigned int au32Tlv[64];
        // A failed TLV read only drops this line of output; the result is still 0.
        if (snd_hctl_elem_tlv_read(pElem, au32Tlv, sizeof(au32Tlv)) >= 0)
        {
            CZelLog::safe_printf("  | TLV type=%u length=%u :", au32Tlv[0], au32Tlv[1]);
            for (unsigned i = 2; i < 2 + au32Tlv[1] / 4 && i < 64; ++i)
                CZelLog::safe_printf(" 0x%08x", au32Tlv[i]);
            CZelLog::safe_printf("\n");
        }
    }
    snd_hctl_close(pHctl);
    return 0;
}

// The element type that each kind of value reads, and the code of a mismatch.
struct SKindType
{
    snd_ctl_elem_type_t eType;
    int iMismatch;
};
}  // namespace

int CAlsaControl::set_ctl_value(const char* pszIdentifier, const char* pszValue, bool bReadback)
{
    // One name serves the lookup, the messages and the readback, so all of them refer to the same
    // card.
    const std::string strCard = mixerCard();
    snd_ctl_elem_id_t* pId = nullptr;
    snd_ctl_elem_info_t* pInfo = nullptr;
    snd_ctl_elem_value_t* pValue = nullptr;
    // These blocks live in this function's stack frame: they stay valid while get_handle and
    // readback use them, and they need no free.
    snd_ctl_elem_id_alloca(&pId);
    snd_ctl_elem_info_alloca(&pInfo);
    snd_ctl_elem_value_alloca(&pValue);

    SCtlElement element;
    int iResult = 0;
    const ELookup eLookup = get_handle(pszIdentifier, pId, pInfo, element, strCard, iResult);
    if (eLookup == ELookup::ERROR)
        return iResult;
    // A null value is handled as empty text on both branches.
    const char* pszText = pszValue != nullptr ? pszValue : "";

    if (eLookup == ELookup::SOFT)
    {
        const CSoftMixer::SElement* pElement = softElement(pszIdentifier, pId, strCard);
        if (pElement == nullptr)
            return -ENOENT;
        const int iErr = CSoftMixer::instance().set(*pElement, pszText);
        if (iErr < 0)
        {
            amixerError("Control %s:%s parse error: %s\n", strCard.c_str(), pszIdentifier, snd_strerror(iErr));
            return iErr;
        }
        ZEL_LOG(INFO, "mixer setting recorded: %s = %s", pszIdentifier, pszText);
        if (bReadback)
            CZelLog::safe_printf("%s\n", CSoftMixer::instance().describe(*pElement).c_str());
        return 0;
    }

    // The read needs the id in pValue, and the parse needs the values that the read brings:
    // "toggle" inverts the current state, and ",5" sets the second value but leaves the first as
    // read.
    snd_ctl_elem_value_set_id(pValue, pId);
    int iErr = snd_ctl_elem_read(element.pCtl, pValue);
    if (iErr < 0)
    {
        amixerError("Cannot read the given element from control %s:%s\n", strCard.c_str(), pszIdentifier);
        return iErr;
    }
    // The text is converted by the type in pInfo, so "96kHz" is matched against an enumerated
    // control's item names. That can query the card, so the handle must still be open.
    iErr = snd_ctl_ascii_value_parse(element.pCtl, pValue, pInfo, pszText);
    if (iErr < 0)
    {
        amixerError("Control %s:%s parse error: %s\n", strCard.c_str(), pszIdentifier, snd_strerror(iErr));
        return iErr;
    }
    // A positive result means that the value changed, so only negative ones count as errors and
    // success is returned as 0.
    iErr = snd_ctl_elem_write(element.pCtl, pValue);
    if (iErr < 0)
    {
        amixerError("Control %s:%s element write error: %s\n", strCard.c_str(), pszIdentifier, snd_strerror(iErr));
        return iErr;
    }
    snd_ctl_close(element.pCtl);
    element.pCtl = nullptr;
    // The write has already taken place: a negative result from here concerns the readback, not
    // the setting.
    if (bReadback)
        return readback(pszIdentifier, pId, strCard);
    return 0;
}

int CAlsaControl::getValue(const char* pszIdentifier, EKind eKind, void* pOut, bool bReadback)
{
    // Pairs the requested kind with its ALSA type and mismatch code, so that both branches below
    // need just one comparison.
    SKindType kind{};
    switch (eKind)
    {
    case EKind::BOOLEAN:
        kind = {SND_CTL_ELEM_TYPE_BOOLEAN, ERR_NOT_BOOLEAN};
        break;
    case EKind::INTEGER:
        kind = {SND_CTL_ELEM_TYPE_INTEGER, ERR_NOT_INTEGER};
        break;
    case EKind::INTEGER64:
        kind = {SND_CTL_ELEM_TYPE_INTEGER64, ERR_NOT_INTEGER64};
        break;
    case EKind::ENUMERATED:
        kind = {SND_CTL_ELEM_TYPE_ENUMERATED, ERR_NOT_ENUMERATED};
        break;
    }

    const std::string strCard = mixerCard();
    snd_ctl_elem_id_t* pId = nullptr;
    snd_ctl_elem_info_t* pInfo = nullptr;
    snd_ctl_elem_value_t* pValue = nullptr;
    snd_ctl_elem_id_alloca(&pId);
    snd_ctl_elem_info_alloca(&pInfo);
    snd_ctl_elem_value_alloca(&pValue);

    SCtlElement element;
    int iResult = 0;
    const ELookup eLookup = get_handle(pszIdentifier, pId, pInfo, element, strCard, iResult);
    if (eLookup == ELookup::ERROR)
        return iResult;

    // Wide enough for all four kinds; the last switch converts it to the caller's type.
    long long i64Value = 0;
    if (eLookup == ELookup::SOFT)
    {
        const CSoftMixer::SElement* pElement = softElement(pszIdentifier, pId, strCard);
        if (pElement == nullptr)
            return -ENOENT;
        // Compared before a value is fetched or printed: asking for an int from an enumerated
        // control gives ERR_NOT_INTEGER and no conversion.
        if (pElement->eType != kind.eType)
            return kind.iMismatch;
        i64Value = CSoftMixer::instance().get(*pElement);
        if (bReadback)
            CZelLog::safe_printf("%s\n", CSoftMixer::instance().describe(*pElement).c_str());
    }
    else
    {
        if (snd_ctl_elem_info_get_type(pInfo) != kind.eType)
            return kind.iMismatch;
        // pInfo and pValue are separate objects, so the id found by the lookup has to be copied
        // over before the read.
        snd_ctl_elem_value_set_id(pValue, pId);
        const int iErr = snd_ctl_elem_read(element.pCtl, pValue);
        if (iErr < 0)
        {
            amixerError("Cannot read the given element from control %s:%s\n", strCard.c_str(), pszIdentifier);
            return iErr;
        }
        switch (kind.eType)
        {
        case SND_CTL_ELEM_TYPE_BOOLEAN:
            i64Value = snd_ctl_elem_value_get_boolean(pValue, 0);
            break;
        case SND_CTL_ELEM_TYPE_INTEGER:
            i64Value = snd_ctl_elem_value_get_integer(pValue, 0);
            break;
        case SND_CTL_ELEM_TYPE_INTEGER64:
            i64Value = snd_ctl_elem_value_get_integer64(pValue, 0);
            break;
        // kind.eType is one of the four types set above, so only the enumerated one is left here.
        default:
            i64Value = snd_ctl_elem_value_get_enumerated(pValue, 0);
            break;
        }
        snd_ctl_close(element.pCtl);
        element.pCtl = nullptr;
        if (bReadback)
        {
            // Returning on failure leaves *pOut untouched although the value has been read, which
            // keeps the rule that it is written only on success.
            const int iReadback = readback(pszIdentifier, pId, strCard);
            if (iReadback < 0)
                return iReadback;
        }
    }

    // The casts rely on get_ctl_value having paired eKind with the type behind pOut. A new kind
    // needs a case here as well as in the first switch.
    switch (eKind)
    {
    case EKind::BOOLEAN:
        *static_cast<bool*>(pOut) = i64Value != 0;
        break;
    case EKind::INTEGER:
        *static_cast<int*>(pOut) = static_cast<int>(i64Value);
        break;
    case EKind::INTEGER64:
        *static_cast<long long*>(pOut) = i64Value;
        break;
    case EKind::ENUMERATED:
        *static_cast<unsigned*>(pOut) = static_cast<unsigned>(i64Value);
        break;
    }
    return 0;
}
}  // namespace Qor_Engine
