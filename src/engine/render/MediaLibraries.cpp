// The window's, the sound's and the pictures' libraries are opened when the game first calls them (see
// engine/base/SharedLibrary.h). With all they pull in, from the display servers' to the sound servers' and a dozen
// decoders, they would be 7 of the 51 MiB that a game without a screen holds. The linker reports a function missing
// here.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/base/SharedLibrary.h"

namespace {

// The number at the end marks the binary interface, and the plain runtime package installs a file
// of this name, so no development files are needed. The three libraries below link to this one
// themselves, and the loader keeps a single copy for them all.
const SharedLibrary kSdl("libSDL2-2.0.so.0");
const SharedLibrary kImages("libSDL2_image-2.0.so.0");
const SharedLibrary kMixer("libSDL2_mixer-2.0.so.0");
const SharedLibrary kFonts("libSDL2_ttf-2.0.so.0");

}  // namespace

/// Found once, on the first call.
#define PASS_ON(library, function, ...)                                        \
    static auto* const passedTo = library.Find<decltype(function)>(#function); \
    return passedTo(__VA_ARGS__)

extern "C" {

// This has the name and the C linkage that SDL.h declares, so the game's calls are linked to it
// instead of to the library. A signature that conflicts with the header's does not compile. Each
// successful call needs its own SDL_QuitSubSystem.
int SDL_InitSubSystem(Uint32 flags) {
    // The macro gives each function that uses it a static pointer of its own. C++ initialises such
    // a static once, even when several threads arrive together, and later calls go straight
    // through the pointer. Name and type come from the same argument, so they cannot drift apart.
    PASS_ON(kSdl, SDL_InitSubSystem, flags);
}
void SDL_QuitSubSystem(Uint32 flags) {
    // C++ allows returning the result of a void call, so one macro serves functions with and
    // without a result.
    PASS_ON(kSdl, SDL_QuitSubSystem, flags);
}
// SDL keeps this text: it is not to be freed, and a later failure may replace it. The picture,
// sound and font libraries report their errors here too.
const char* SDL_GetError(void) {
    PASS_ON(kSdl, SDL_GetError);
}
// For memory that SDL allocated, such as the text from SDL_GetClipboardText. The program's own
// free may belong to another allocator.
void SDL_free(void* memory) {
    PASS_ON(kSdl, SDL_free, memory);
}
SDL_bool SDL_SetHint(const char* name, const char* value) {
    PASS_ON(kSdl, SDL_SetHint, name, value);
}
SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
    PASS_ON(kSdl, SDL_SetHintWithPriority, name, value, priority);
}
int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window) {
    PASS_ON(kSdl, SDL_ShowSimpleMessageBox, flags, title, message, window);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
    PASS_ON(kSdl, SDL_CreateWindow, title, x, y, width, height, flags);
}
void SDL_DestroyWindow(SDL_Window* window) {
    PASS_ON(kSdl, SDL_DestroyWindow, window);
}
void SDL_GetWindowSize(SDL_Window* window, int* width, int* height) {
    PASS_ON(kSdl, SDL_GetWindowSize, window, width, height);
}
void SDL_SetWindowMinimumSize(SDL_Window* window, int width, int height) {
    PASS_ON(kSdl, SDL_SetWindowMinimumSize, window, width, height);
}
// Attributes count for windows and contexts made afterwards, so they must be set before
// SDL_CreateWindow.
int SDL_GL_SetAttribute(SDL_GLattr attribute, int value) {
    PASS_ON(kSdl, SDL_GL_SetAttribute, attribute, value);
}
SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    PASS_ON(kSdl, SDL_GL_CreateContext, window);
}
void SDL_GL_DeleteContext(SDL_GLContext context) {
    PASS_ON(kSdl, SDL_GL_DeleteContext, context);
}
// In pixels, which on a dense display can outnumber the units of SDL_GetWindowSize.
void SDL_GL_GetDrawableSize(SDL_Window* window, int* width, int* height) {
    PASS_ON(kSdl, SDL_GL_GetDrawableSize, window, width, height);
}
int SDL_GL_SetSwapInterval(int interval) {
    PASS_ON(kSdl, SDL_GL_SetSwapInterval, interval);
}
void SDL_GL_SwapWindow(SDL_Window* window) {
    PASS_ON(kSdl, SDL_GL_SwapWindow, window);
}

int SDL_PollEvent(SDL_Event* event) {
    PASS_ON(kSdl, SDL_PollEvent, event);
}
void SDL_PumpEvents(void) {
    PASS_ON(kSdl, SDL_PumpEvents);
}
void SDL_StartTextInput(void) {
    PASS_ON(kSdl, SDL_StartTextInput);
}
char* SDL_GetClipboardText(void) {
    PASS_ON(kSdl, SDL_GetClipboardText);
}
int SDL_SetClipboardText(const char* text) {
    PASS_ON(kSdl, SDL_SetClipboardText, text);
}

// The bytes are not copied and must stay in place until the stream is closed.
SDL_RWops* SDL_RWFromConstMem(const void* memory, int size) {
    PASS_ON(kSdl, SDL_RWFromConstMem, memory, size);
}
// The pixels are borrowed: they must outlive the surface, and freeing it leaves them to the
// caller.
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                Uint32 format) {
    PASS_ON(kSdl, SDL_CreateRGBSurfaceWithFormatFrom, pixels, width, height, depth, pitch, format);
}
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* surface, Uint32 format, Uint32 flags) {
    PASS_ON(kSdl, SDL_ConvertSurfaceFormat, surface, format, flags);
}
int SDL_ConvertPixels(int width, int height, Uint32 fromFormat, const void* from, int fromPitch, Uint32 toFormat,
                      void* to, int toPitch) {
    PASS_ON(kSdl, SDL_ConvertPixels, width, height, fromFormat, from, fromPitch, toFormat, to, toPitch);
}
void SDL_FreeSurface(SDL_Surface* surface) {
    PASS_ON(kSdl, SDL_FreeSurface, surface);
}

// A nonzero freesSource closes the stream even when decoding fails, so the caller must not close
// it again.
SDL_Surface* IMG_Load_RW(SDL_RWops* source, int freesSource) {
    PASS_ON(kImages, IMG_Load_RW, source, freesSource);
}
int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* sink, int freesSink) {
    PASS_ON(kImages, IMG_SavePNG_RW, surface, sink, freesSink);
}
int IMG_SaveJPG_RW(SDL_Surface* surface, SDL_RWops* sink, int freesSink, int quality) {
    PASS_ON(kImages, IMG_SaveJPG_RW, surface, sink, freesSink, quality);
}

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                        int allowedChanges) {
    PASS_ON(kMixer, Mix_OpenAudioDevice, frequency, format, channels, chunkSize, device, allowedChanges);
}
void Mix_CloseAudio(void) {
    PASS_ON(kMixer, Mix_CloseAudio);
}
int Mix_AllocateChannels(int count) {
    PASS_ON(kMixer, Mix_AllocateChannels, count);
}
int Mix_GroupAvailable(int tag) {
    PASS_ON(kMixer, Mix_GroupAvailable, tag);
}
// Channel -1 takes the first free one. Loops count the repeats after the first run: 0 plays once,
// -1 without end. The chunk must outlive its playing.
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    PASS_ON(kMixer, Mix_PlayChannel, channel, chunk, loops);
}
int Mix_HaltChannel(int channel) {
    PASS_ON(kMixer, Mix_HaltChannel, channel);
}
int Mix_Volume(int channel, int volume) {
    PASS_ON(kMixer, Mix_Volume, channel, volume);
}

int TTF_Init(void) {
    PASS_ON(kFonts, TTF_Init);
}
void TTF_Quit(void) {
    PASS_ON(kFonts, TTF_Quit);
}
TTF_Font* TTF_OpenFont(const char* file, int size) {
    PASS_ON(kFonts, TTF_OpenFont, file, size);
}
// Fonts have to be closed before TTF_Quit.
void TTF_CloseFont(TTF_Font* font) {
    PASS_ON(kFonts, TTF_CloseFont, font);
}
void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    PASS_ON(kFonts, TTF_SetFontHinting, font, hinting);
}
int TTF_SetFontSize(TTF_Font* font, int size) {
    PASS_ON(kFonts, TTF_SetFontSize, font, size);
}
int TTF_FontAscent(const TTF_Font* font) {
    PASS_ON(kFonts, TTF_FontAscent, font);
}
int TTF_GlyphMetrics32(TTF_Font* font, Uint32 letter, int* left, int* right, int* bottom, int* top, int* advance) {
    PASS_ON(kFonts, TTF_GlyphMetrics32, font, letter, left, right, bottom, top, advance);
}
// The caller owns the new surface and frees it with SDL_FreeSurface.
SDL_Surface* TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 letter, SDL_Color color) {
    PASS_ON(kFonts, TTF_RenderGlyph32_Blended, font, letter, color);
}
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color color) {
    PASS_ON(kFonts, TTF_RenderUTF8_Blended, font, text, color);
}

}  // extern "C"
