#include "core/app/save_failure.h"

#include <cerrno>
#include <filesystem>

#include "core/game.h"

namespace parvek {
namespace {

std::string Reason(std::error_code why) {
  if (why == std::errc::read_only_file_system) return "這個資料夾是唯讀的";
  if (why == std::errc::no_space_on_device) return "磁碟空間已滿";
  if (why.category() == std::generic_category() && why.value() == EDQUOT) return "已經用完磁碟配額";
  if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted) {
    return "沒有寫入這個資料夾的權限";
  }
  if (why == std::errc::no_such_file_or_directory) return "找不到這個資料夾";
  return "無法寫入（" + why.message() + "）";
}

}  // namespace

std::string SaveFailedText(const std::string& folder, std::error_code why) {
  return "無法存檔到這個資料夾：\n" + folder + "\n原因：" + Reason(why) +
         "。\n\n遊戲照常進行，但這次的成績與設定在關閉遊戲後不會留下。";
}

void NoteSave(Game& g, const std::string& path, std::error_code result) {
  if (!result) {
    g.saveFailureTold = false;
    return;
  }
  if (g.saveFailureTold) return;
  g.saveFailureTold = true;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  g.dialogs.ShowMessageBox(SaveFailedText(folder, result), "Parvek", MessageIcon::Exclamation);
}

}  // namespace parvek
