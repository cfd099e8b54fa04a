#include "BitmapFont.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pixdlg
{
namespace
{
constexpr char kacMagic[9] = "tinyfont";  // with its NUL; the 3 bytes after it are free

class CFd
{
public:
    explicit CFd(int iFd) : m_iFd(iFd) {}
    ~CFd()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_iFd; }

private:
    int m_iFd;
};

// Reads until n bytes or the end of the file.
bool readExactly(int iFd, void* pDest, uint64_t u64Bytes)
{
    auto* p = static_cast<uint8_t*>(pDest);
    uint64_t u64Done = 0;
    while (u64Done < u64Bytes)
    {
        const ssize_t n = ::read(iFd, p + u64Done, static_cast<size_t>(u64Bytes - u64Done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        u64Done += static_cast<uint64_t>(n);
    }
    return true;
}

// A table of u64Count entries out of the u64Left bytes the file still holds.
// A header that claims more than that is refused before anything is
// allocated for it: a file of a few bytes that claims a million glyphs
// costs nothing.
template <typename T>
bool readInto(int iFd, std::vector<T>& vec, uint64_t u64Count, uint64_t& u64Left)
{
    vec.clear();
    if (u64Count > u64Left / sizeof(T))
        return false;
    vec.resize(static_cast<size_t>(u64Count));
    if (!readExactly(iFd, vec.data(), u64Count * sizeof(T)))
        return false;
    u64Left -= u64Count * sizeof(T);
    return true;
}
}  // namespace

CBitmapFont::CBitmapFont() = default;

CBitmapFont::CBitmapFont(const char* pszPath)
{
    ReadFont(pszPath);
}

CBitmapFont::~CBitmapFont() = default;

int CBitmapFont::ReadFont(const char* pszPath)
{
    if (pszPath == nullptr || *pszPath == '\0')
        throw std::runtime_error("Undefined font file name");
    // A font is a file of its own folder: not what a link there points to,
    // and never a pipe, whose open and read would wait for a writer for good.
    const CFd fd(::open(pszPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st{};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw std::runtime_error(std::string("Cannot open font file ") + pszPath);

    STinyfontHeader header{};
    if (!readExactly(fd.get(), &header, sizeof(header)) || std::memcmp(header.acMagic, kacMagic, sizeof(kacMagic)) != 0 ||
        header.i32Count <= 0 || header.i32Height <= 0 || header.i32Width <= 0)
        throw std::runtime_error("Cannot read font");
    m_Header = header;

    m_au32Codes.clear();
    m_au8Pixels.clear();
    m_iWidth = m_iHeight = 0;
    uint64_t u64Left = static_cast<uint64_t>(std::max<off_t>(st.st_size, static_cast<off_t>(sizeof(header)))) - sizeof(header);
    std::vector<uint32_t> au32Codes;
    if (!readInto(fd.get(), au32Codes, static_cast<uint64_t>(header.i32Count), u64Left))
        throw std::runtime_error("Unable to read glyph codes");
    uint64_t u64Pixels = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(header.i32Count), static_cast<uint64_t>(header.i32Height),
                               &u64Pixels) ||
        __builtin_mul_overflow(u64Pixels, static_cast<uint64_t>(header.i32Width), &u64Pixels))
        throw std::runtime_error("Unable to read glyphs");
    std::vector<uint8_t> au8Pixels;
    if (!readInto(fd.get(), au8Pixels, u64Pixels, u64Left))
        throw std::runtime_error("Unable to read glyphs");

    m_au32Codes = std::move(au32Codes);
    m_au8Pixels = std::move(au8Pixels);
    m_iWidth = header.i32Width;
    m_iHeight = header.i32Height;
    m_strFileName = pszPath;
    return 0;
}

int CBitmapFont::getIndexFromCode(int iCode) const
{
    if (iCode < 0)
        return -1;
    for (size_t i = 0; i < m_au32Codes.size(); ++i)
        if (m_au32Codes[i] == static_cast<uint32_t>(iCode))
            return static_cast<int>(i);
    return -1;
}

const uint8_t* CBitmapFont::getGlyphFromCode(int iCode) const
{
    return getGlyphFromIndex(getIndexFromCode(iCode));
}

const uint8_t* CBitmapFont::getGlyphFromIndex(int iIndex) const
{
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_au32Codes.size())
        return nullptr;
    return m_au8Pixels.data() + static_cast<size_t>(iIndex) * static_cast<size_t>(m_iHeight) * static_cast<size_t>(m_iWidth);
}
}  // namespace Pixdlg
