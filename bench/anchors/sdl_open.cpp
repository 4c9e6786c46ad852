// The bare SDL2 process that the program's start-up is measured beside: it opens SDL2's video
// (the dummy driver when run by the benchmark) and exits.
#include <SDL2/SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Quit();
  return 0;
}
