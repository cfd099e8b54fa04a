#pragma once
// The sound card's mixer controls, looked up by ALSA ASCII identifier
// ("name='Pump Freq'") and set with ALSA ASCII values ("96kHz").
//
// Stateless: each call opens the card's control device, works on one
// element and closes it again, so the callers' threads (signal processing,
// headphone jack, voice-note recorder) never share a handle.
//
// A card without the program's controls (a desktop or test run) gets a small
// mixer of our own in their place: it knows the controls the program uses,
// records what is set, answers reads from what it recorded, and is announced
// by one WARNING per process.

#include <type_traits>

namespace Qor_Engine
{
class CAlsaControl
{
public:
    // get_ctl_value on an element of another type than T.
    static constexpr int ERR_NOT_BOOLEAN = -10001;
    static constexpr int ERR_NOT_INTEGER = -10002;
    static constexpr int ERR_NOT_INTEGER64 = -10003;
    static constexpr int ERR_NOT_ENUMERATED = -10004;
    static constexpr int ERR_UNSUPPORTED_TYPE = -10005;
    // The readback found no element.
    static constexpr int ERR_READBACK_NO_ELEMENT = -10010;

    // Sets the element to the value text; with bReadback the element is
    // printed to the console afterwards. 0, or a negative error (-22 for an
    // identifier that does not parse: nothing is written then).
    int set_ctl_value(const char* pszIdentifier, const char* pszValue, bool bReadback = false);

    // Value index 0 of the element: T is bool (boolean element), int
    // (integer), long long (64-bit integer) or unsigned (enumerated item).
    // 0, or a negative code; *pValue is written only on success.
    template <class T>
    int get_ctl_value(const char* pszIdentifier, T* pValue, bool bReadback = false)
    {
        if constexpr (std::is_same_v<T, bool>)
            return getValue(pszIdentifier, EKind::BOOLEAN, pValue, bReadback);
        else if constexpr (std::is_same_v<T, int>)
            return getValue(pszIdentifier, EKind::INTEGER, pValue, bReadback);
        else if constexpr (std::is_same_v<T, long long>)
            return getValue(pszIdentifier, EKind::INTEGER64, pValue, bReadback);
        else if constexpr (std::is_same_v<T, unsigned>)
            return getValue(pszIdentifier, EKind::ENUMERATED, pValue, bReadback);
        else
        {
            (void)pszIdentifier;
            (void)pValue;
            (void)bReadback;
            return ERR_UNSUPPORTED_TYPE;
        }
    }

private:
    enum class EKind
    {
        BOOLEAN,
        INTEGER,
        INTEGER64,
        ENUMERATED,
    };
    int getValue(const char* pszIdentifier, EKind eKind, void* pValue, bool bReadback);
};

// The program's mixer access.
extern CAlsaControl AlsaControl;
}  // namespace Qor_Engine
