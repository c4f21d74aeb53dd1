// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chinese_text.h"

#include <QFont>
#include <QStringList>

namespace parvek {

// Any font asking for either Ming name falls back to these two families, tried in the order given.
void InstallFontSubstitutes() {
  const QStringList ming{"AR PL UMing TW", "Noto Serif CJK TC"};
  QFont::insertSubstitutions("新細明體", ming);
  QFont::insertSubstitutions("PMingLiU", ming);
}

}  // namespace parvek
