/*
 * Converts, searches, cuts, parses and formats the kit's shared UTF-16 texts, and keeps the
 * current language that text constants are looked up by. Incoming UTF-8 is decoded once, on
 * construction, and encoded again by ToUtf8; malformed input becomes U+FFFD in both directions.
 * Operations build a new text or hand back one that already exists, since the contents are never
 * modified after construction. The number formatters build plain ASCII and widen it as their last
 * step. A language change stores the new value first, then re-initialises live objects, and calls
 * the listener last.
 */
#include "kit/rte/Rte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
std::u16string Utf8ToUtf16(std::string_view utf8)
{
    // One unit per input byte is enough room: sequences of one to three bytes give one unit, four
    // bytes give at most two, and each rejected byte gives one.
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
    {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (b0 < 0x80)
            cp = b0;
        else if ((b0 & 0xE0) == 0xC0)
            n = 2, cp = b0 & 0x1F;
        else if ((b0 & 0xF0) == 0xE0)
            n = 3, cp = b0 & 0x0F;
        else if ((b0 & 0xF8) == 0xF0)
            n = 4, cp = b0 & 0x07;
        else
            n = 0;   // stray continuation byte
        // Bytes F8 to FF also arrive here with n = 0. Only one byte is skipped after an error, so
        // decoding picks up again at the next byte: E4 41 is too short for a three-byte sequence
        // and gives U+FFFD followed by "A".
        if (n == 0 || i + n > utf8.size())
        {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        bool bValid = true;
        for (size_t k = 1; k < n; ++k)
        {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            bValid = bValid && (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!bValid)
        {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        i += n;
        // Code points above FFFF need a surrogate pair: 1F600 less 10000 is F600, whose upper ten
        // bits give D83D and lower ten DE00. A four-byte form can also encode values beyond
        // 10FFFF; these become a single U+FFFD for the whole sequence.
        if (cp >= 0x10000 && cp <= 0x10FFFF)
        {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        else if (cp < 0x10000)
            out.push_back(static_cast<char16_t>(cp));
        else
            out.push_back(u'\uFFFD');
    }
    return out;
}

// Picks the shortest form for the code point, for example 20AC becomes E2 82 AC. Surrogates are
// not checked for here; ToUtf8 replaces lone ones before calling.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80)
        out.push_back(static_cast<char>(cp));
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Widens byte by byte without decoding, so it suits only 7-bit text such as the digits, signs and
// points built by the formatters.
KitString FromAscii(std::string_view ascii)
{
    return KitString(std::u16string(ascii.begin(), ascii.end()));
}

// Upper case of one code unit; letters without a single-unit capital stay.
char16_t UpperUnit(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 0x20);
    if (c < 0xE0)
        return c == 0xB5 ? char16_t(0x039C) : c;   // micro sign -> capital mu
    if (c <= 0xFE)
        return c == 0xF7 ? c : static_cast<char16_t>(c - 0x20);   // not the division sign
    // The capital of this letter lies outside Latin-1; subtracting 20 hex would give DF, the sharp
    // s.
    if (c == 0xFF)
        return 0x0178;
    // Latin Extended-A: capitals at even code points, except the two odd runs.
    if (c >= 0x0100 && c <= 0x017F)
    {
        const bool bOddCapitals = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
        // These have no capital next to them. Without this test the parity rule would turn the
        // dotless i (0131) into 0130, and 0149 into 0148.
        if (c == 0x0131 || c == 0x0138 || c == 0x0149 || c == 0x017F)
            return c;
        if (bOddCapitals)
            return (c & 1) == 0 ? static_cast<char16_t>(c - 1) : c;
        return (c & 1) == 1 ? static_cast<char16_t>(c - 1) : c;
    }
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2)
        return static_cast<char16_t>(c - 0x20);   // Greek
    // Both small sigmas share one capital; the fixed offset would give the unassigned 03A2 for
    // this one.
    if (c == 0x03C2)
        return 0x03A3;   // final sigma
    if (c >= 0x0430 && c <= 0x044F)
        return static_cast<char16_t>(c - 0x20);   // Cyrillic
    if (c >= 0x0450 && c <= 0x045F)
        return static_cast<char16_t>(c - 0x50);
    return c;
}

int32_t g_iLanguage = 0;
void (*g_pfnLanguageListener)(int32_t, int32_t) = nullptr;
}   // namespace

KitString::KitString(const char16_t* pszText) : KitString(pszText ? std::u16string_view(pszText) : std::u16string_view())
{
}

KitString::KitString(std::u16string_view text)
{
    // Copies the characters, so the view need not outlive the call. Empty input allocates nothing
    // and leaves the pointer null.
    if (!text.empty())
        m_pText = std::make_shared<const std::u16string>(text);
}

KitString::KitString(const char* pszUtf8) : KitString(FromUtf8(pszUtf8 ? std::string_view(pszUtf8) : std::string_view()))
{
}

KitString KitString::FromUtf8(std::string_view utf8)
{
    return KitString(std::u16string_view(Utf8ToUtf16(utf8)));
}

char16_t KitString::operator[](int32_t iIndex) const noexcept
{
    // Length() is 0 for a null pointer, so the range test also keeps the dereference from being
    // reached on an empty string.
    return iIndex >= 0 && iIndex < Length() ? (*m_pText)[static_cast<size_t>(iIndex)] : u'\0';
}

std::string KitString::ToUtf8() const
{
    std::string out;
    const std::u16string_view v = View();
    for (size_t i = 0; i < v.size(); ++i)
    {
        uint32_t cp = v[i];
        // A pair is joined only when a low surrogate directly follows a high one: D83D DE00 gives
        // 10000 + F400 + 200 = 1F600. The extra increment skips the low half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < v.size() && v[i + 1] >= 0xDC00 && v[i + 1] <= 0xDFFF)
        {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (v[i + 1] - 0xDC00);
            ++i;
        }
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;   // lone surrogate
        AppendUtf8(out, cp);
    }
    return out;
}

KitString KitString::operator+(const KitString& other) const
{
    // With one side empty the other is returned as it is, sharing its text instead of copying it.
    if (other.IsEmpty())
        return *this;
    if (IsEmpty())
        return other;
    std::u16string joined(View());
    joined.append(other.View());
    return KitString(std::u16string_view(joined));
}

int32_t KitString::Find(const KitString& needle, int32_t iStart) const noexcept
{
    // The standard search would report an empty needle as found at the start position, so it is
    // ruled out first. A negative start searches from 0, and the result counts from the beginning
    // of the string, not from iStart.
    if (needle.IsEmpty() || iStart >= Length())
        return -1;
    const size_t pos = View().find(needle.View(), static_cast<size_t>(std::max(iStart, 0)));
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

int32_t KitString::FindChar(char16_t ch, int32_t iStart) const noexcept
{
    if (iStart >= Length())
        return -1;
    const size_t pos = View().find(ch, static_cast<size_t>(std::max(iStart, 0)));
    return pos == std::u16string_view::npos ? -1 : static_cast<int32_t>(pos);
}

KitString KitString::Mid(int32_t iStart, int32_t iCount) const
{
    const int32_t iLen = Length();
    // A negative start uses up part of the count: Mid(-2, 5) becomes Mid(0, 3). Right relies on
    // this when asked for more than there is: Right(8) of a five-unit text calls Mid(-3, 8) and
    // gets all five.
    if (iStart < 0)
    {
        iCount += iStart;
        iStart = 0;
    }
    if (iCount <= 0 || iStart >= iLen)
        return KitString();
    if (iStart == 0 && iCount >= iLen)
        return *this;
    return KitString(View().substr(static_cast<size_t>(iStart), static_cast<size_t>(std::min(iCount, iLen - iStart))));
}

float KitString::ParseFloat(float fDefault) const noexcept
{
    const std::u16string_view v = View();
    size_t i = 0;
    while (i < v.size() && (v[i] == u' ' || v[i] == u'\t'))
        ++i;
    std::string ascii;
    // The minus is kept for from_chars, but a plus is dropped because from_chars does not accept
    // one.
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-'))
    {
        if (v[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    // Only a digit, or a point followed by a digit, starts a number: "inf",
    // "nan" and hexadecimal forms are text here.
    const auto isDigit = [&](size_t k) { return k < v.size() && v[k] >= u'0' && v[k] <= u'9'; };
    if (!isDigit(i) && !(i < v.size() && v[i] == u'.' && isDigit(i + 1)))
        return fDefault;
    // Gathers whatever could belong to a number without checking its form; from_chars then takes
    // the longest valid start, so "1.5-2" still reads as 1.5.
    for (; i < v.size() && v[i] < 0x80; ++i)
    {
        const char c = static_cast<char>(v[i]);
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            break;
        ascii.push_back(c);
    }
    float fValue = fDefault;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), fValue, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        return ascii[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return res.ec == std::errc() ? fValue : fDefault;
}

int32_t KitString::ParseInt32(int32_t iDefault, int32_t iRadix) const noexcept
{
    if (iRadix < 2 || iRadix > 36)
        return iDefault;
    const std::u16string_view v = View();
    size_t i = 0;
    while (i < v.size() && (v[i] == u' ' || v[i] == u'\t'))
        ++i;
    bool bNegative = false;
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        bNegative = v[i++] == u'-';
    int64_t i64Value = 0;
    bool bAny = false;
    for (; i < v.size(); ++i)
    {
        const char16_t c = v[i];
        int32_t d = 99;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'z')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'Z')
            d = c - u'A' + 10;
        // Characters that are no digit keep d at 99, above every radix, and end the number. "0x10"
        // in radix 16 therefore reads as 0, since x counts as 33.
        if (d >= iRadix)
            break;
        bAny = true;
        // Capping at 2^32 on each step keeps the next multiplication well inside 64 bits however
        // long the text is, while staying outside the int32_t range so that the final clamp still
        // saturates.
        i64Value = std::min<int64_t>(i64Value * iRadix + d, int64_t(1) << 32);
    }
    if (!bAny)
        return iDefault;
    if (bNegative)
        i64Value = -i64Value;
    return static_cast<int32_t>(std::clamp<int64_t>(i64Value, INT32_MIN, INT32_MAX));
}

KitString EwNewStringChar(char16_t ch, int32_t iCount)
{
    if (iCount < 1)
        return KitString();
    return KitString(std::u16string(static_cast<size_t>(iCount), ch));
}

KitString EwNewStringInt(int32_t iValue, int32_t iDigits, int32_t iRadix)
{
    if (iRadix < 2 || iRadix > 36)
        iRadix = 10;
    const bool bNegative = iRadix == 10 && iValue < 0;
    // Widened before taking the magnitude, because that of INT32_MIN does not fit in 32 bits.
    // Other radices reinterpret the bits: -1 in radix 16 gives FFFFFFFF.
    uint64_t u64 = iRadix == 10 ? static_cast<uint64_t>(std::llabs(static_cast<int64_t>(iValue))) : static_cast<uint32_t>(iValue);
    std::string digits;
    do
    {
        const auto d = static_cast<int>(u64 % static_cast<uint64_t>(iRadix));
        digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
        u64 /= static_cast<uint64_t>(iRadix);
    } while (u64 != 0);
    // The sign is added after padding and is not counted in iDigits: -5 with three digits gives
    // "-005".
    if (static_cast<int32_t>(digits.size()) < iDigits)
        digits.insert(0, static_cast<size_t>(iDigits) - digits.size(), '0');
    return FromAscii(bNegative ? "-" + digits : digits);
}

KitString EwNewStringFloat(float fValue, int32_t iDigits, int32_t iDecimals)
{
    if (std::isnan(fValue))
        return KitString("nan");
    if (std::isinf(fValue))
        return KitString(fValue < 0 ? "-inf" : "inf");
    iDecimals = std::clamp(iDecimals, 0, 9);
    const double dScale = std::pow(10.0, iDecimals);
    // std::round goes half away from zero; the scaled value of a float is
    // exact in a double, so 0.125 with two places really is a half.
    const double dRounded = std::round(static_cast<double>(fValue) * dScale) / dScale;
    char buf[400];
    // The magnitude is printed without a sign so that zeros can be padded in front: 3.14159 with
    // three digits and two decimals gives "003.14". The minus follows last, and -0.04 with one
    // decimal gives "0.0".
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(iDecimals), std::fabs(dRounded));
    std::string text(buf);
    const size_t intDigits = text.find('.') == std::string::npos ? text.size() : text.find('.');
    if (iDigits > 0 && intDigits < static_cast<size_t>(iDigits))
        text.insert(0, static_cast<size_t>(iDigits) - intDigits, '0');
    // A value that rounds to zero has no sign.
    if (dRounded < 0.0)
        text.insert(0, 1, '-');
    return FromAscii(text);
}

KitString EwGetStringUpper(const KitString& text)
{
    std::u16string upper(text.View());
    bool bChanged = false;
    for (char16_t& c : upper)
    {
        const char16_t u = UpperUnit(c);
        bChanged = bChanged || u != c;
        c = u;
    }
    // When no unit changed, the original is returned and its text stays shared.
    return bChanged ? KitString(std::u16string_view(upper)) : text;
}

float EwNewFloatNaN() noexcept
{
    return std::numeric_limits<float>::quiet_NaN();
}

float EwMathRound(float fValue) noexcept
{
    return std::floor(fValue + 0.5f);
}

int32_t KitGetLanguage() noexcept
{
    return g_iLanguage;
}

void KitSetLanguage(int32_t iLanguage)
{
    if (iLanguage == g_iLanguage)
        return;
    const int32_t iOld = g_iLanguage;
    g_iLanguage = iLanguage;
    // The new language must already be stored here, as KitStringConstant::Get reads it when
    // objects fetch their texts again.
    KitReInitLiveObjects();
    if (g_pfnLanguageListener)
        g_pfnLanguageListener(iOld, iLanguage);
}

void KitSetLanguageListener(void (*pfnListener)(int32_t, int32_t))
{
    g_pfnLanguageListener = pfnListener;
}

KitString KitStringConstant::Get() const
{
    const int32_t iLanguage = KitGetLanguage();
    // KitSetLanguage accepts any number, so the range is tested here before indexing: language 9
    // uses Texts[0], as does a null entry.
    const char16_t* pszText = iLanguage > 0 && iLanguage < kKitLanguageCount && Texts[iLanguage] ? Texts[iLanguage] : Texts[0];
    return KitString(pszText);
}
