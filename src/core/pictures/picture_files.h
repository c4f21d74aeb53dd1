// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file names of the generated pictures, which the generator writes and
// the game's resources carry under the same names.
#include <string>
#include <string_view>

#include "core/app/language.h"

namespace parvek {

// "title.png" for the Traditional picture at 1x, "title@2x.png" at 2x (any
// scale but 2 gives 1x), and the other languages' siblings named for their
// language: "title-zh_CN.png", "title-en@2x.png".
std::string PictureFileName(std::string_view name, int scale, Language language = Language::Traditional);

}  // namespace parvek
