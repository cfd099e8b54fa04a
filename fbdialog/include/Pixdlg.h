/*
 * Pixdlg: dialogs, menus, text and progress bars drawn straight into the
 * frame buffer, and the keypad, for a tool that runs while the instrument's
 * display programs are stopped.
 *
 * One global context holds at most one frame buffer, canvas, dialog, menu,
 * progress window and keypad; the host calls from one thread. Call
 * InitFramebuffer first, and InitKeypad before InitDialog and InitMenu.
 * Answers: 0 success; -2 no usable frame buffer or the needed object
 * missing; -1 a font index other than 0 and 1 in the text functions, or no
 * key in WaitKey; -19 no keypad device; -13 a copy source that cannot be
 * examined; -5 a write error in the copy. Clear alone answers 2 without a
 * usable frame buffer. Colours are 0x00RRGGBB words.
 */
#ifndef PIXDLG_H
#define PIXDLG_H

#ifdef __cplusplus
extern "C" {
#endif

/* The context, or null when the device cannot be used (reasons on standard
 * output and standard error). Fonts: /usr/share/fonts/pixdlg/lr.tf and lb.tf. */
void* InitFramebuffer(const char* device);

/* The canvas that WriteText and friends draw on; the screen under it is saved. */
int InitCanvas(int x, int y, int w, int h);

int InitDialog(int x, int y, int w, int h);
/* lines up to the first null entry; type 0 no buttons, 1 Ok, 2 Ok/Cancel,
 * 3 Yes/No; answers the button (1 Ok or Yes, 2 Cancel or No), 0 at once for
 * type 0 or by the cancel key, -3 or -4 by key. */
int ShowDialog(const char** lines, int type, int alignment);
int HideDialog(void);

int InitMenu(int x, int y);
/* items up to the first null entry, numbered 1, 2, 3 ... in this call;
 * orientation 0 vertical, 1 horizontal; answers the chosen item's number. */
int ShowMenu(const char** items, int orientation, int alignment);

int InitProgress(int x, int y, int w, int h);
/* value in percent, clamped to 0..100; a null text keeps the caption. */
int ShowProgress(const char* text, int alignment, float value);
int UpdateProgress(const char* text, int alignment, float value);
int HideProgress(void);
/* Copies source to destination (replaced only once complete) and raises
 * the progress window by span percent on the way. */
int CopyFileWithProgress(const char* source, const char* destination, const char* text, float span);

int InitKeypad(void);
/* The next key within timeout seconds, or -1. */
int WaitKey(float timeout);

/* font 0 regular, 1 bold; shown at the next Update. Alignment: 1 left,
 * 2 centred, 3 right (x from the right edge); plus 16 for a stripe in the
 * background colour across the canvas. */
int WriteText(int x, int y, const char* text, unsigned int colour, int font);
int WriteInvText(int x, int y, const char* text, unsigned int colour, int font);
int WriteTextWithBackground(int x, int y, const char* text, unsigned int foreground, unsigned int background,
                            int font);
int WriteAlignedTextWithBackground(int x, int y, const char* text, unsigned int foreground,
                                   unsigned int background, int font, int alignment);
int getFontSize(int font, int* width, int* height);

int Update(void);
int Restore(void);
int Clear(void);

/* length / 3 pixels of R, G, B into 4 bytes each, in the frame buffer's
 * order (B, G, R, 0); answers length * 4 / 3, the bytes the destination needs. */
int RGB_to_RGBA(const unsigned char* source, unsigned char* destination, int length);

#ifdef __cplusplus
}
#endif

#endif /* PIXDLG_H */
