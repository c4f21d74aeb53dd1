// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Ming font the texts ask for by its Windows names.

namespace parvek {

// "新細明體" and "PMingLiU" resolve to AR PL UMing TW (or Noto Serif CJK TC).
void InstallFontSubstitutes();

}  // namespace parvek
