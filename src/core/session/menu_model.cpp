// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/menu_model.h"

namespace parvek {
namespace {

// A top-level menu has kMenuBar as its parent.
struct Design {
  MenuId id;
  MenuId parent;
  const char* caption;
  const char* shortcut;
};

// The menus in display order, each under its parent.
constexpr Design kDesign[] = {
    {MenuId::Game, kMenuBar, TextId("遊戲(&G)"), ""},
    {MenuId::GameType0, MenuId::Game, TextId("單人(&S)"), ""},
    {MenuId::Diff0Easy, MenuId::GameType0, "Easy", "F1"},
    {MenuId::Diff0Normal, MenuId::GameType0, "Normal", "F2"},
    {MenuId::Diff0Hard, MenuId::GameType0, "Hard", "F3"},
    {MenuId::GameType1, MenuId::Game, TextId("2人合作(&T)"), ""},
    {MenuId::Diff1Easy, MenuId::GameType1, "Easy", ""},
    {MenuId::Diff1Normal, MenuId::GameType1, "Normal", ""},
    {MenuId::Diff1Hard, MenuId::GameType1, "Hard", ""},
    {MenuId::GameType2, MenuId::Game, TextId("2人網路連線合作(&P)"), ""},
    {MenuId::NetHost, MenuId::GameType2, TextId("Server端"), ""},
    {MenuId::Diff2Easy, MenuId::NetHost, "Easy", ""},
    {MenuId::Diff2Normal, MenuId::NetHost, "Normal", ""},
    {MenuId::Diff2Hard, MenuId::NetHost, "Hard", ""},
    {MenuId::NetJoin, MenuId::GameType2, TextId("Client端"), ""},
    {MenuId::QuitSeparator, MenuId::Game, "-", ""},
    {MenuId::QuitGame, MenuId::Game, TextId("放棄(&Q)"), "F12"},
    {MenuId::ExitSeparator, MenuId::Game, "-", ""},
    {MenuId::Exit, MenuId::Game, TextId("結束離開(&X)"), ""},
    {MenuId::Setup, kMenuBar, TextId("設定(&S)"), ""},
    {MenuId::Hint, MenuId::Setup, TextId("提示"), "F5"},
    {MenuId::Reshuffle, MenuId::Setup, TextId("重新洗牌(&R)"), "F6"},
    {MenuId::Pause, MenuId::Setup, TextId("暫停(&P)"), "F7"},
    {MenuId::SwitchesSeparator, MenuId::Setup, "-", ""},
    {MenuId::Music, MenuId::Setup, TextId("音樂開關(&M)"), ""},
    {MenuId::Sound, MenuId::Setup, TextId("音效開關(&S)"), ""},
    {MenuId::LeaderboardServer, MenuId::Setup, TextId("網路排行榜伺服器(&L)..."), ""},
    // Each language in its own words, whatever the language shown.
    {MenuId::LanguageMenu, MenuId::Setup, TextId("語言(&G)"), ""},
    {MenuId::LanguageTraditional, MenuId::LanguageMenu, "繁體中文(&T)", ""},
    {MenuId::LanguageSimplified, MenuId::LanguageMenu, "简体中文(&C)", ""},
    {MenuId::LanguageEnglish, MenuId::LanguageMenu, "English(&E)", ""},
    {MenuId::AboutRecord, kMenuBar, TextId("成績記錄(&R)"), ""},
    {MenuId::Record, MenuId::AboutRecord, TextId("查看榜單(&S)"), "F9"},
    {MenuId::ReplayList, MenuId::AboutRecord, TextId("重播記錄(&R)..."), ""},
    {MenuId::OnlineSeparator, MenuId::AboutRecord, "-", ""},
    {MenuId::LookOnline, MenuId::AboutRecord, TextId("觀看網路排行榜(&L)"), ""},
    {MenuId::About, kMenuBar, TextId("關於(&A)"), ""},
    {MenuId::Help, MenuId::About, TextId("遊戲文字說明(&P)"), ""},
    {MenuId::Explain, MenuId::About, TextId("遊戲圖片說明(&P)"), ""},
    {MenuId::Author, MenuId::About, TextId("關於(&A)"), ""},
    {MenuId::HiddenTest2, MenuId::About, "Test2", ""},
    {MenuId::HiddenTest, MenuId::About, "Test", ""},
};
// Together with the uniqueness check below, this size check means each MenuId appears exactly
// once, so every slot of kById is filled.
static_assert(std::size(kDesign) == kMenuItemCount);

// Each item listed once, after the menu it is under.
constexpr bool ListedInDisplayOrder() {
  std::array<bool, kMenuItemCount> listed{};
  for (const Design& d : kDesign) {
    const auto id = static_cast<std::size_t>(d.id);
    if (id >= kMenuItemCount || listed[id]) return false;
    // Because each parent must be listed earlier, every parent chain ends at kMenuBar without a
    // cycle, which lets the loop in EffectivelyEnabled finish.
    if (d.parent != kMenuBar && !listed[static_cast<std::size_t>(d.parent)]) return false;
    listed[id] = true;
  }
  return true;
}
static_assert(ListedInDisplayOrder());

// kDesign's entries by item.
constexpr std::array<const Design*, kMenuItemCount> kById = [] {
  std::array<const Design*, kMenuItemCount> byId{};
  // Pointers into the static kDesign array are allowed in a constant expression and stay valid for
  // the whole program.
  for (const Design& d : kDesign) byId[static_cast<std::size_t>(d.id)] = &d;
  return byId;
}();

// The display order is simply kDesign's order, with each parent before its children.
constexpr std::array<MenuId, kMenuItemCount> kDisplayOrder = [] {
  std::array<MenuId, kMenuItemCount> order{};
  for (std::size_t i = 0; i < kMenuItemCount; ++i) order[i] = kDesign[i].id;
  return order;
}();

}  // namespace

const std::array<MenuId, kMenuItemCount>& DisplayOrder() { return kDisplayOrder; }

// `id` must be one of the items in kDesign. EffectivelyEnabled stops its walk before it would pass
// kMenuBar here.
MenuId ParentOf(MenuId id) { return kById[static_cast<std::size_t>(id)]->parent; }

// The answer comes from a linear search for any child. GameType2, for example, holds NetHost and
// NetJoin, while separators and commands hold nothing.
bool HoldsItems(MenuId id) {
  for (const Design& d : kDesign)
    if (d.parent == id) return true;
  return false;
}

MenuModel::MenuModel() {
  for (const Design& d : kDesign) {
    // Only the caption and shortcut come from the design; enabled, checked and visible keep their
    // defaults.
    MenuItem& item = (*this)[d.id];
    item.caption = d.caption;
    item.shortcut = d.shortcut;
  }
  (*this)[MenuId::HiddenTest2].visible = false;
  (*this)[MenuId::HiddenTest].visible = false;
}

bool MenuModel::EffectivelyEnabled(MenuId id) const {
  // An item counts as enabled only if it and every menu above it are enabled. Disabling NetHost,
  // GameType2 or Game therefore also disables Diff2Easy.
  for (MenuId up = id; up != kMenuBar; up = ParentOf(up))
    if (!(*this)[up].enabled) return false;
  return true;
}

// The count is placed into the pattern as text; HintCommand shows HintCaption(0) once no hints are
// left.
std::string HintCaption(int hintsLeft) { return FillText(kHintCaptionPattern, {std::to_string(hintsLeft)}); }

}  // namespace parvek
