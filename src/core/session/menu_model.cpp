#include "session/menu_model.h"

namespace parvek {

MenuModel::MenuModel() {
  struct Design {
    MenuId id;
    const char* caption;
    const char* shortcut;
  };
  static constexpr Design kDesign[] = {
      {MenuId::Game, "遊戲(&G)", ""},
      {MenuId::GameType0, "單人(&S)", ""},
      {MenuId::Diff0Easy, "Easy", "F1"},
      {MenuId::Diff0Normal, "Normal", "F2"},
      {MenuId::Diff0Hard, "Hard", "F3"},
      {MenuId::GameType1, "2人合作(&T)", ""},
      {MenuId::Diff1Easy, "Easy", ""},
      {MenuId::Diff1Normal, "Normal", ""},
      {MenuId::Diff1Hard, "Hard", ""},
      {MenuId::GameType2, "2人網路連線合作(&P)", ""},
      {MenuId::Net0, "Server端", ""},
      {MenuId::Diff2Easy, "Easy", ""},
      {MenuId::Diff2Normal, "Normal", ""},
      {MenuId::Diff2Hard, "Hard", ""},
      {MenuId::Net1, "Client端", ""},
      {MenuId::Line1, "-", ""},
      {MenuId::QuitGame, "放棄(&Q)", "F12"},
      {MenuId::Line2, "-", ""},
      {MenuId::Exit, "結束離開(&X)", ""},
      {MenuId::Setup, "設定(&S)", ""},
      {MenuId::Tip, "提示", "F5"},
      {MenuId::Reflesh, "重新洗牌(&R)", "F6"},
      {MenuId::Pause, "暫停(&P)", "F7"},
      {MenuId::Line5, "-", ""},
      {MenuId::Music, "音樂開關(&M)", ""},
      {MenuId::Sound, "音效開關(&S)", ""},
      {MenuId::AboutRecord, "成績記錄(&R)", ""},
      {MenuId::Record, "查看榜單(&S)", "F9"},
      {MenuId::Line3, "-", ""},
      {MenuId::LookOnline, "觀看網路排行榜(&L)", ""},
      {MenuId::About, "關於(&A)", ""},
      {MenuId::Help, "遊戲文字說明(&P)", ""},
      {MenuId::Explain, "遊戲圖片說明(&P)", ""},
      {MenuId::Author, "關於(&A)", ""},
      {MenuId::Test2, "Test2", ""},
      {MenuId::Test, "Test", ""},
  };
  static_assert(std::size(kDesign) == static_cast<std::size_t>(MenuId::Count));
  for (const Design& d : kDesign) {
    MenuItem& item = (*this)[d.id];
    item.caption = d.caption;
    item.shortcut = d.shortcut;
  }
  (*this)[MenuId::Test2].visible = false;
  (*this)[MenuId::Test].visible = false;
}

std::string HintCaption(int hintsLeft) { return "提示:剩 " + std::to_string(hintsLeft) + " 次"; }

}  // namespace parvek
