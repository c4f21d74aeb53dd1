#include "audio/sound_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "core/roles/null_roles.h"

namespace parvek {
namespace {

constexpr const char* kModuleFile = "parvek-sound.so";

Sound* Load(const std::vector<std::filesystem::path>& places) {
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) continue;
    // Bound at once, here, rather than call by call on the window's thread.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      std::fprintf(stderr, "%s\n", dlerror());
      continue;
    }
    // Never closed: the libraries it brought keep threads and handlers of
    // their own until the program ends.
    if (auto create = reinterpret_cast<CreateSound>(dlsym(module, kCreateSoundSymbol))) return create();
  }
  std::fprintf(stderr, "No sound module (%s) could be loaded: the game plays without sound.\n", kModuleFile);
  return nullptr;
}

}  // namespace

SoundModule::SoundModule(std::vector<std::filesystem::path> places)
    : loaded_(std::async(std::launch::async, [places = std::move(places)] { return Load(places); })) {}

// A device opened and never asked for is closed all the same.
SoundModule::~SoundModule() {
  if (loaded_.valid()) delete loaded_.get();
}

Sound& SoundModule::output() {
  if (!output_) {
    output_.reset(loaded_.get());
    if (!output_) output_ = std::make_unique<NullSound>();
  }
  return *output_;
}

std::vector<std::filesystem::path> SoundModulePlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back(program.parent_path() / kModuleFile);
  places.push_back(std::filesystem::path(PARVEK_SOUND_MODULE_DIR) / kModuleFile);
  return places;
}

}  // namespace parvek
