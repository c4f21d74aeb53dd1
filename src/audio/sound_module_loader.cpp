// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace parvek {

// Only missing paths move the search on, each added to the list in the final error; the first
// module that exists decides the result, so a later one is never tried after its dlopen, entry
// lookup or output fails.
LoadedSound LoadSoundModule(std::span<const std::string> modules, std::span<const std::string> soundFonts) {
  std::string tried;
  for (const std::string& module : modules) {
    std::error_code error;
    if (!std::filesystem::exists(module, error)) {
      // With "a.so" and "b.so" both missing, this builds "a.so, b.so", and the final error reads
      // "no sound module (looked for a.so, b.so)".
      tried += (tried.empty() ? "" : ", ") + module;
      continue;
    }
    // Local: the module's copies of our own code never stand in for the
    // program's.
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return {nullptr, dlerror()};
    auto* open = reinterpret_cast<OpenSoundFunction>(dlsym(library, kSoundModuleEntry));
    if (!open) return {nullptr, module + " has no entry point " + kSoundModuleEntry};
    // The pointers borrow the strings of `soundFonts`, which outlive the call to `open`.
    std::vector<const char*> fonts;
    for (const std::string& font : soundFonts) fonts.push_back(font.c_str());
    std::unique_ptr<SoundSystem> output(open(fonts.data(), fonts.size()));
    if (!output) return {nullptr, module + " could not make the sound output"};
    return {std::move(output), {}};
  }
  return {nullptr, "no sound module (looked for " + tried + ")"};
}

}  // namespace parvek
