// The yardstick: an SDL program that opens a window like the game's, clears it and presents
// once. With an argument N it stays N seconds afterwards, for a reading of its memory.
// Build: gcc -O2 -o bare_window bare_window.c $(pkg-config --cflags --libs sdl2)
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 1;
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 10, 20, 15, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  if (argc > 1) {
    Uint32 until = SDL_GetTicks() + (Uint32)(atof(argv[1]) * 1000);
    while (SDL_GetTicks() < until) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      SDL_Delay(10);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
