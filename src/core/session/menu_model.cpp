#include "core/session/menu_model.h"

namespace parvek {
namespace {

struct Design {
  MenuId id;
  MenuId parent;
  const char* caption;
  const char* shortcut;
};

// The menus in display order, each under its parent.
constexpr Design kDesign[] = {
    {MenuId::Game, kMenuBar, "遊戲(&G)", ""},
    {MenuId::GameType0, MenuId::Game, "單人(&S)", ""},
    {MenuId::Diff0Easy, MenuId::GameType0, "Easy", "F1"},
    {MenuId::Diff0Normal, MenuId::GameType0, "Normal", "F2"},
    {MenuId::Diff0Hard, MenuId::GameType0, "Hard", "F3"},
    {MenuId::GameType1, MenuId::Game, "2人合作(&T)", ""},
    {MenuId::Diff1Easy, MenuId::GameType1, "Easy", ""},
    {MenuId::Diff1Normal, MenuId::GameType1, "Normal", ""},
    {MenuId::Diff1Hard, MenuId::GameType1, "Hard", ""},
    {MenuId::GameType2, MenuId::Game, "2人網路連線合作(&P)", ""},
    {MenuId::NetHost, MenuId::GameType2, "Server端", ""},
    {MenuId::Diff2Easy, MenuId::NetHost, "Easy", ""},
    {MenuId::Diff2Normal, MenuId::NetHost, "Normal", ""},
    {MenuId::Diff2Hard, MenuId::NetHost, "Hard", ""},
    {MenuId::NetJoin, MenuId::GameType2, "Client端", ""},
    {MenuId::QuitSeparator, MenuId::Game, "-", ""},
    {MenuId::QuitGame, MenuId::Game, "放棄(&Q)", "F12"},
    {MenuId::ExitSeparator, MenuId::Game, "-", ""},
    {MenuId::Exit, MenuId::Game, "結束離開(&X)", ""},
    {MenuId::Setup, kMenuBar, "設定(&S)", ""},
    {MenuId::Hint, MenuId::Setup, "提示", "F5"},
    {MenuId::Reshuffle, MenuId::Setup, "重新洗牌(&R)", "F6"},
    {MenuId::Pause, MenuId::Setup, "暫停(&P)", "F7"},
    {MenuId::SwitchesSeparator, MenuId::Setup, "-", ""},
    {MenuId::Music, MenuId::Setup, "音樂開關(&M)", ""},
    {MenuId::Sound, MenuId::Setup, "音效開關(&S)", ""},
    {MenuId::LeaderboardServer, MenuId::Setup, "網路排行榜伺服器(&L)...", ""},
    {MenuId::AboutRecord, kMenuBar, "成績記錄(&R)", ""},
    {MenuId::Record, MenuId::AboutRecord, "查看榜單(&S)", "F9"},
    {MenuId::OnlineSeparator, MenuId::AboutRecord, "-", ""},
    {MenuId::LookOnline, MenuId::AboutRecord, "觀看網路排行榜(&L)", ""},
    {MenuId::About, kMenuBar, "關於(&A)", ""},
    {MenuId::Help, MenuId::About, "遊戲文字說明(&P)", ""},
    {MenuId::Explain, MenuId::About, "遊戲圖片說明(&P)", ""},
    {MenuId::Author, MenuId::About, "關於(&A)", ""},
    {MenuId::HiddenTest2, MenuId::About, "Test2", ""},
    {MenuId::HiddenTest, MenuId::About, "Test", ""},
};
static_assert(std::size(kDesign) == static_cast<std::size_t>(MenuId::Count));

constexpr bool ListedInDisplayOrder() {
  for (std::size_t i = 0; i < std::size(kDesign); ++i) {
    if (kDesign[i].id != static_cast<MenuId>(i)) return false;
    if (kDesign[i].parent != kMenuBar && kDesign[i].parent >= kDesign[i].id) return false;
  }
  return true;
}
static_assert(ListedInDisplayOrder());

}  // namespace

MenuId ParentOf(MenuId id) { return kDesign[static_cast<std::size_t>(id)].parent; }

bool HoldsItems(MenuId id) {
  for (const Design& d : kDesign)
    if (d.parent == id) return true;
  return false;
}

MenuModel::MenuModel() {
  for (const Design& d : kDesign) {
    MenuItem& item = (*this)[d.id];
    item.caption = d.caption;
    item.shortcut = d.shortcut;
  }
  (*this)[MenuId::HiddenTest2].visible = false;
  (*this)[MenuId::HiddenTest].visible = false;
}

bool MenuModel::EffectivelyEnabled(MenuId id) const {
  for (MenuId up = id; up != kMenuBar; up = ParentOf(up))
    if (!(*this)[up].enabled) return false;
  return true;
}

std::string HintCaption(int hintsLeft) { return "提示:剩 " + std::to_string(hintsLeft) + " 次"; }

}  // namespace parvek
