// present_stamp.so, preloaded into an SDL program: after each SDL_RenderPresent it waits until
// the X server has taken the frame, then appends "present N <CLOCK_MONOTONIC ns>" to $STAMP_OUT;
// at the $STAMP_EXIT_AT-th present it ends the program at once, without tearing anything down
// (after $STAMP_HOLD_MS milliseconds, if given: time to look at that frame).
// Build: gcc -O2 -shared -fPIC -o present_stamp.so present_stamp.c $(pkg-config --cflags sdl2) -ldl
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int presents;

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(r);
  // Looked up at run time, so the shim loads nothing the program would not load itself.
  SDL_Window* (*windowOf)(SDL_Renderer*) = (SDL_Window * (*)(SDL_Renderer*)) dlsym(RTLD_DEFAULT, "SDL_RenderGetWindow");
  SDL_bool (*wmInfo)(SDL_Window*, SDL_SysWMinfo*) =
      (SDL_bool(*)(SDL_Window*, SDL_SysWMinfo*))dlsym(RTLD_DEFAULT, "SDL_GetWindowWMInfo");
  int (*xsync)(Display*, Bool) = (int (*)(Display*, Bool))dlsym(RTLD_DEFAULT, "XSync");
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  SDL_Window* w = windowOf ? windowOf(r) : NULL;
  if (w && wmInfo && xsync && wmInfo(w, &wm) && wm.subsystem == SDL_SYSWM_X11) xsync(wm.info.x11.display, False);
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  ++presents;
  const char* out = getenv("STAMP_OUT");
  FILE* f = out ? fopen(out, "a") : NULL;
  if (f) {
    fprintf(f, "present %d %lld\n", presents, (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
    fclose(f);
  }
  const char* at = getenv("STAMP_EXIT_AT");
  if (at && presents >= atoi(at)) {
    const char* hold = getenv("STAMP_HOLD_MS");
    if (hold) usleep((useconds_t)atoi(hold) * 1000);
    _exit(0);
  }
}
