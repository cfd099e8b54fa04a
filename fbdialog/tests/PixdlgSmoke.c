/* A host written in C: loads the library with dlopen under the root in
 * ZEL_ROOT (a file frame buffer of 480 x 800 and two tiny fonts are made
 * here), writes a text, shows it and takes it away again.
 *
 *   pixdlg_c_smoke <libPixdlg.so>       with ZEL_ROOT set to an empty folder */

#include "Pixdlg.h"

#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

enum { WIDTH = 480, HEIGHT = 800, FB_BYTES = WIDTH * HEIGHT * 4 };

static int failures;

#define CHECK(cond)                                                   \
    do                                                                \
    {                                                                 \
        if (!(cond))                                                  \
        {                                                             \
            fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
            ++failures;                                               \
        }                                                             \
    } while (0)

static void put32(FILE* f, uint32_t u)
{
    unsigned char b[4] = {(unsigned char)u, (unsigned char)(u >> 8), (unsigned char)(u >> 16), (unsigned char)(u >> 24)};
    fwrite(b, 1, 4, f);
}

/* Glyphs 'A' to 'Z' of w x h, all foreground. */
static int writeFont(const char* path, int w, int h)
{
    FILE* f = fopen(path, "wb");
    if (f == NULL)
        return -1;
    fwrite("tinyfont\0abc", 1, 12, f);
    put32(f, 26);
    put32(f, (uint32_t)h);
    put32(f, (uint32_t)w);
    for (uint32_t c = 'A'; c <= 'Z'; ++c)
        put32(f, c);
    for (int i = 0; i < 26 * w * h; ++i)
        fputc(1, f);
    return fclose(f);
}

static int readScreen(const char* path, unsigned char* pixels)
{
    FILE* f = fopen(path, "rb");
    if (f == NULL)
        return -1;
    const size_t n = fread(pixels, 1, FB_BYTES, f);
    fclose(f);
    return n == FB_BYTES ? 0 : -1;
}

/* ISO C has no cast from an object pointer to a function pointer. */
#define LOAD(name)                   \
    name##_t name = NULL;            \
    {                                \
        void* p = dlsym(lib, #name); \
        memcpy(&name, &p, sizeof(p)); \
    }

typedef void* (*InitFramebuffer_t)(const char*);
typedef int (*InitCanvas_t)(int, int, int, int);
typedef int (*WriteText_t)(int, int, const char*, unsigned int, int);
typedef int (*Update_t)(void);
typedef int (*Restore_t)(void);
typedef int (*Clear_t)(void);
typedef int (*getFontSize_t)(int, int*, int*);
typedef int (*RGB_to_RGBA_t)(const unsigned char*, unsigned char*, int);

int main(int argc, char** argv)
{
    const char* root = getenv("ZEL_ROOT");
    if (argc != 2 || root == NULL || *root == '\0')
    {
        fprintf(stderr, "usage: ZEL_ROOT=<empty folder> %s <libPixdlg.so>\n", argv[0]);
        return 2;
    }
    char path[4096];
    snprintf(path, sizeof(path), "%s/usr", root);
    mkdir(path, 0755);
    snprintf(path, sizeof(path), "%s/usr/share", root);
    mkdir(path, 0755);
    snprintf(path, sizeof(path), "%s/usr/share/fonts", root);
    mkdir(path, 0755);
    snprintf(path, sizeof(path), "%s/usr/share/fonts/pixdlg", root);
    mkdir(path, 0755);
    snprintf(path, sizeof(path), "%s/usr/share/fonts/pixdlg/lr.tf", root);
    CHECK(writeFont(path, 8, 16) == 0);
    snprintf(path, sizeof(path), "%s/usr/share/fonts/pixdlg/lb.tf", root);
    CHECK(writeFont(path, 12, 24) == 0);
    snprintf(path, sizeof(path), "%s/dev", root);
    mkdir(path, 0755);
    char fbPath[4096];
    snprintf(fbPath, sizeof(fbPath), "%s/dev/fb0", root);
    unsigned char* before = calloc(FB_BYTES, 1);
    unsigned char* after = calloc(FB_BYTES, 1);
    for (int i = 0; i < FB_BYTES; ++i)
        before[i] = (unsigned char)(i % 251);
    FILE* f = fopen(fbPath, "wb");
    CHECK(f != NULL && fwrite(before, 1, FB_BYTES, f) == FB_BYTES && fclose(f) == 0);

    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == NULL)
    {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    LOAD(InitFramebuffer);
    LOAD(InitCanvas);
    LOAD(WriteText);
    LOAD(Update);
    LOAD(Restore);
    LOAD(Clear);
    LOAD(getFontSize);
    LOAD(RGB_to_RGBA);
    if (!InitFramebuffer || !InitCanvas || !WriteText || !Update || !Restore || !Clear || !getFontSize || !RGB_to_RGBA)
    {
        fprintf(stderr, "a function of the C interface is missing\n");
        return 1;
    }

    CHECK(Update() == -2);
    CHECK(Clear() == 2);
    const unsigned char rgb[6] = {1, 2, 3, 4, 5, 6};
    unsigned char rgba[8] = {0};
    CHECK(RGB_to_RGBA(rgb, rgba, 6) == 8);
    CHECK(rgba[0] == 3 && rgba[2] == 1 && rgba[3] == 0 && rgba[4] == 6 && rgba[6] == 4);

    CHECK(InitFramebuffer("/dev/fb0") != NULL);
    int w = 0, h = 0;
    CHECK(getFontSize(1, &w, &h) == 0 && w == 12 && h == 24);
    CHECK(InitCanvas(10, 10, 200, 40) == 0);
    CHECK(WriteText(4, 4, "HELLO", 0xFFFFFF, 0) == 0);
    CHECK(Update() == 0);
    CHECK(readScreen(fbPath, after) == 0);
    uint32_t lit = 0;
    memcpy(&lit, after + ((14 * WIDTH) + 14) * 4, 4); /* first pixel of 'H' */
    CHECK(lit == 0xFFFFFF);
    CHECK(Restore() == 0);
    CHECK(readScreen(fbPath, after) == 0);
    CHECK(memcmp(before, after, FB_BYTES) == 0);

    dlclose(lib);
    free(before);
    free(after);
    printf("%s: %d failed\n", failures == 0 ? "passed" : "FAILED", failures);
    return failures == 0 ? 0 : 1;
}
