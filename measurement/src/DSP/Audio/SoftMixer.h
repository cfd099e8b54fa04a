#pragma once
// Folder-private: the mixer that stands in for the sound card's controls
// where the card has none of them (desktop and test runs). It knows the
// controls the program uses with the type and range the instrument's card
// gives them, records what is set, and answers reads from that.
//
// Any thread: the callers of CAlsaControl run in several; one lock guards
// the values.

#include <alsa/asoundlib.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class CSoftMixer
{
public:
    struct SElement
    {
        const char* pszName;
        snd_ctl_elem_iface_t eIface;
        snd_ctl_elem_type_t eType;
        long long i64Min;  // integer range
        long long i64Max;
        const char* const* ppszItems;  // enumerated items
        unsigned u32Items;
        long long i64Value;  // boolean 0/1, integer, or item index
    };

    static CSoftMixer& instance();

    // The element of that name and interface; nullptr when the program's
    // card has no such control. The pointer stays valid; read its value
    // through get().
    const SElement* find(const char* pszName, snd_ctl_elem_iface_t eIface);

    // Parses the value text as alsa-lib does for the element's type (items
    // by name or index; booleans "on", "yes", "up", "toggle" or a number;
    // integers as a number or percentage, limited to the range) and records
    // it. 0, or -EINVAL for an item that does not exist.
    int set(const SElement& element, const char* pszValue);
    long long get(const SElement& element);

    // One line per element for the console: identifier, type, range or
    // items, value.
    std::string describe(const SElement& element);

    // The first use in a process is announced with one WARNING naming why the
    // card's own controls are not used.
    void announce(const std::string& strCard, const char* pszReason);

private:
    CSoftMixer();
    std::mutex m_Lock;
    bool m_bAnnounced = false;
};
}  // namespace Qor_Engine
