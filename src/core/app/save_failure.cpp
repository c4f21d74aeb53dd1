// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/save_failure.h"

#include <cerrno>
#include <filesystem>

#include "core/game.h"

namespace parvek {
namespace {

// The checks run in order and the first match wins; any other error falls through to a text that
// carries the system's own message for the code.
std::string Reason(const Texts& texts, std::error_code why) {
  if (why == std::errc::read_only_file_system) return texts.Tr("這個資料夾是唯讀的");
  if (why == std::errc::no_space_on_device) return texts.Tr("磁碟空間已滿");
  if (why.category() == std::generic_category() && why.value() == EDQUOT) return texts.Tr("已經用完磁碟配額");
  if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted) {
    return texts.Tr("沒有寫入這個資料夾的權限");
  }
  if (why == std::errc::no_such_file_or_directory) return texts.Tr("找不到這個資料夾");
  return texts.Tr("無法寫入（%1）", {why.message()});
}

}  // namespace

std::string SaveFailedText(const Texts& texts, const std::string& folder, std::error_code why) {
  return texts.Tr("無法存檔到這個資料夾：\n%1\n原因：%2。\n\n遊戲照常進行，但這次的成績與設定在關閉遊戲後不會留下。",
                  {folder, Reason(texts, why)});
}

void NoteSave(Game& g, const std::string& path, std::error_code result) {
  // A working write clears the flag, so the next failure shows the box again; while the flag is
  // set, later failures stay silent.
  if (!result) {
    g.saveFailureTold = false;
    return;
  }
  if (g.saveFailureTold) return;
  g.saveFailureTold = true;
  // The box names the folder, not the file: a path of "/data/x.ini" gives "/data".
  const std::string folder = std::filesystem::path(path).parent_path().string();
  g.dialogs.ShowMessageBox(SaveFailedText(g.texts, folder, result), "Parvek", MessageIcon::Exclamation);
}

}  // namespace parvek
