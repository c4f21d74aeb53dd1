// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a sound effect, as every choice and match does, on SDL's dummy
// output driver: the call must return at once, the effect's samples decoded
// already.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <span>
#include <string>

#include "assets/audio/sound_assets.h"
#include "audio/sdl_audio.h"

namespace parvek {
namespace {

void BM_PlaySoundEffect(benchmark::State& state) {
  SdlAudio audio(std::span<const std::string>{});
  if (!audio.HasSoundDevice()) {
    state.SkipWithError("no sound device");
    return;
  }
  // Every effect in turn, each cutting off the one before.
  const std::span<const int16_t> ids = EffectIds();
  std::size_t next = 0;
  for (auto _ : state) {
    audio.PlaySoundEffect(static_cast<Effect>(ids[next]));
    next = (next + 1) % ids.size();
  }
}
BENCHMARK(BM_PlaySoundEffect);

}  // namespace
}  // namespace parvek

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
