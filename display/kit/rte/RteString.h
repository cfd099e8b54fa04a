#pragma once
// Strings of the kit: immutable texts of 16-bit code units, shared by
// reference. No string and the empty string are the same value; strings
// compare by contents. Part of the rte group; include "kit/rte/Rte.h".

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class KitString
{
public:
    KitString() noexcept = default;
    KitString(const char16_t* pszText);
    KitString(std::u16string_view text);
    // UTF-8 text (source literals, file names, wire texts).
    KitString(const char* pszUtf8);
    static KitString FromUtf8(std::string_view utf8);

    int32_t Length() const noexcept { return m_pText ? static_cast<int32_t>(m_pText->size()) : 0; }
    bool IsEmpty() const noexcept { return Length() == 0; }
    // The code unit at iIndex; 0 outside the string.
    char16_t operator[](int32_t iIndex) const noexcept;
    std::u16string_view View() const noexcept { return m_pText ? std::u16string_view(*m_pText) : std::u16string_view(); }
    std::string ToUtf8() const;

    KitString operator+(const KitString& other) const;
    KitString& operator+=(const KitString& other) { return *this = *this + other; }

    bool operator==(const KitString& other) const noexcept { return View() == other.View(); }
    std::strong_ordering operator<=>(const KitString& other) const noexcept { return View() <=> other.View(); }

    // Position of the first occurrence at or behind iStart, -1 when none. An
    // empty needle is found nowhere.
    int32_t Find(const KitString& needle, int32_t iStart = 0) const noexcept;
    int32_t FindChar(char16_t ch, int32_t iStart = 0) const noexcept;
    // Parts; start and count are clipped to the string.
    KitString Mid(int32_t iStart, int32_t iCount) const;
    KitString Left(int32_t iCount) const { return Mid(0, iCount); }
    KitString Right(int32_t iCount) const { return Mid(Length() - iCount, iCount); }

    // The number at the start of the text ("12.5abc" is 12.5), after optional
    // blanks and a sign; fDefault when the text does not start with one.
    float ParseFloat(float fDefault) const noexcept;
    // Leading digits of the radix (2..36); out-of-range values saturate.
    int32_t ParseInt32(int32_t iDefault, int32_t iRadix = 10) const noexcept;

private:
    std::shared_ptr<const std::u16string> m_pText;   // null: empty
};

// One character, repeated iCount times (nothing for a count below 1).
KitString EwNewStringChar(char16_t ch, int32_t iCount = 1);
// Decimal with a sign for radix 10; other radices (2..36, upper-case
// letters) write the value's 32 bits unsigned. Zero-padded to iDigits digits.
KitString EwNewStringInt(int32_t iValue, int32_t iDigits, int32_t iRadix);
// iDecimals places after the point, rounded half away from zero; at least
// iDigits (and at least one) digits before it, zero-padded.
KitString EwNewStringFloat(float fValue, int32_t iDigits, int32_t iDecimals);
// Upper case code unit by code unit (Latin, Greek, Cyrillic letters); no
// character changes the length ("ß" stays).
KitString EwGetStringUpper(const KitString& text);
float EwNewFloatNaN() noexcept;
// floor(x + 0.5): halves round up, also for negative values (-2.5 gives -2).
float EwMathRound(float fValue) noexcept;

// The user-interface language, 0 English (default), 1 German, 2 French,
// 3 Italian, 4 Spanish, 5 Chinese, 6 Korean. Changing it re-initialises the
// texts of every live object (KitObject::ReInit).
void KitSetLanguage(int32_t iLanguage);
int32_t KitGetLanguage() noexcept;
// Told of every language change after the objects re-initialised (the view
// layer sends its language event from here).
void KitSetLanguageListener(void (*pfnListener)(int32_t iOld, int32_t iNew));

inline constexpr int32_t kKitLanguageCount = 7;

// A text constant with a variant per language; a missing variant is the
// English one.
struct KitStringConstant
{
    const char16_t* Texts[kKitLanguageCount];
    KitString Get() const;
};
