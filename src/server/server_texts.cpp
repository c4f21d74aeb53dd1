// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server_texts.h"

#include <string_view>

namespace parvek {
namespace {

// The Simplified texts began as OpenCC's Taiwan-to-mainland conversion
// (tw2sp) and were then put in the mainland's own words and quotation marks
// by hand; regenerating them would undo that.
constexpr PhraseTranslations kPhrases[] = {
    // The leaderboard page.
    {"Parvek 網路排行榜", "Parvek 网络排行榜", "Parvek Online Leaderboard"},
    {"各難度前 %1 名，同分時先上傳的在前", "各难度前 %1 名，同分时先上传的在前",
     "The top %1 of each difficulty; on equal scores the earlier upload comes first"},
    {"在遊戲的排行榜視窗按「上傳」，就能把分數送到這裡。", "在游戏的排行榜窗口点击“上传”，就能把分数发送到这里。",
     "Press Upload in the game's leaderboard window to send your score here."},
    {"這個難度還沒有人上傳分數，快來搶第一名！", "这个难度还没有人上传分数，快来抢第一名！",
     "Nobody has uploaded a score at this difficulty yet. Be the first!"},
    {"名次", "名次", "Rank"},
    {"玩家", "玩家", "Player"},
    {"分數", "分数", "Score"},
    {"關卡", "关卡", "Level"},
    {"遊戲類型", "游戏类型", "Game type"},
    {"上傳時間", "上传时间", "Uploaded"},
    {"全部過關", "全部通关", "All cleared"},
    {"第 %1 關", "第 %1 关", "Level %1"},
    {"簡單", "简单", "Easy"},
    {"普通", "普通", "Normal"},
    {"困難", "困难", "Hard"},
    {"單人", "单人", "One player"},
    {"雙人合作", "双人合作", "Two players, co-op"},
    {"雙人連線", "双人联机", "Two players, online"},
    {"全部", "全部", "All"},
    {"只看已驗證", "只看已验证", "Verified only"},
    {"這個難度還沒有經過驗證的分數。", "这个难度还没有经过验证的分数。", "No verified score at this difficulty yet."},
    {"伺服器重新玩過這局的重播，分數屬實", "服务器重新玩过这局的回放，分数属实",
     "The server played this game's replay again and the score holds"},
    {"下載重播", "下载回放", "Download replay"},
    // Replays.
    {"這個排行榜只接受附有遊戲重播的分數，請更新遊戲後再上傳。", "这个排行榜只接受附有游戏回放的分数，请更新游戏后再上传。",
     "This leaderboard takes only scores that come with their game's replay. Please update the game and upload again."},
    {"伺服器正忙著驗證其他分數，請稍後再試。", "服务器正忙着验证其他分数，请稍后再试。",
     "The server is busy checking other scores. Please try again later."},
    {"伺服器重新玩過這局的重播，結果與上傳的分數不符：", "服务器重新玩过这局的回放，结果与上传的分数不符：",
     "The server played this game's replay again and it does not bear out the upload: "},
    {"請用 key 參數指定重播：64 個小寫十六進位字元。", "请用 key 参数指定回放：64 个小写十六进制字符。",
     "Name the replay with the key parameter: 64 lowercase hexadecimal characters."},
    {"找不到這筆重播。", "找不到这个回放。", "No such replay."},
    {"「重播」(replay)", "“回放”(replay)", "the replay (replay)"},
    {"%1應該是 base64 文字。", "%1应该是 base64 文本。", "%1 should be base64 text."},
    {"%1不是正確的 base64 文字。", "%1不是正确的 base64 文本。", "%1 is not valid base64 text."},
    {"%1太大了，最多 %2 位元組。", "%1太大了，最多 %2 字节。", "%1 is too large: %2 bytes at most."},
    // What a replay's check found.
    {"重播檔不完整，檔案在中途就結束了。", "回放文件不完整，文件在中途就结束了。",
     "The replay file is incomplete: it ends partway through."},
    {"這不是重播檔。", "这不是回放文件。", "This is not a replay file."},
    {"這個重播檔來自較新的版本，請先更新遊戲。", "这个回放文件来自较新的版本，请先更新游戏。",
     "This replay file comes from a newer version. Please update the game first."},
    {"重播檔已經損壞。", "回放文件已经损坏。", "The replay file is damaged."},
    {"重播檔的紀錄大得不合理。", "回放文件的记录大得不合理。", "The replay file's record is unreasonably large."},
    {"重播的紀錄與遊戲的進行不一致。", "回放的记录与游戏的进行不一致。", "The replay's record does not match how the game went."},
    {"重播的紀錄在遊戲結束前就中斷了。", "回放的记录在游戏结束前就中断了。", "The replay's record stops before the game ends."},
    {"重播的紀錄已經損壞。", "回放的记录已经损坏。", "The replay's record is damaged."},
    {"重播的紀錄長得不合理，已停止驗證。", "回放的记录长得不合理，已停止验证。",
     "The replay's record is unreasonably long, so checking stopped."},
    {"重播的驗證超過時限，已停止。", "回放的验证超过时限，已停止。", "Checking the replay took too long, so it was stopped."},
    {"這局的成績有一部分來自連線對方的電腦，伺服器無法重播驗證。", "这局的成绩有一部分来自联机对方的电脑，服务器无法通过回放验证。",
     "Part of this game's score came from the partner's computer, so the server cannot check it by replaying."},
    {"重播的遊戲要求結束程式，無法驗證。", "回放的游戏要求退出程序，无法验证。",
     "The replayed game asked to quit the program, so it cannot be checked."},
    {"重播的難度與上傳的難度不同。", "回放的难度与上传的难度不同。", "The replay's difficulty differs from the one it claims."},
    {"重播的遊戲模式與上傳的模式不同。", "回放的游戏模式与上传的模式不同。", "The replay's game type differs from the one it claims."},
    {"重播到達的關數與上傳的關數不同。", "回放到达的关数与上传的关数不同。", "The replay's level differs from the one it claims."},
    {"重播得到的分數與上傳的分數不同。", "回放得到的分数与上传的分数不同。", "The replay's score differs from the one it claims."},
    {"上傳的難度是「%1」，重播玩的卻是「%2」。", "上传的难度是“%1”，回放玩的却是“%2”。",
     "The upload says %1, but the replay was played at %2."},
    {"上傳的遊戲類型是「%1」，重播玩的卻是「%2」。", "上传的游戏类型是“%1”，回放玩的却是“%2”。",
     "The upload says the game type is %1, but the replay's is %2."},
    {"上傳的關卡是第 %1 關，重播卻玩到第 %2 關。", "上传的关卡是第 %1 关，回放却玩到第 %2 关。",
     "The upload says level %1, but the replay reaches level %2."},
    {"上傳的分數是 %1，重播得到的分數卻是 %2。", "上传的分数是 %1，回放得到的分数却是 %2。",
     "The upload says the score is %1, but the replay scores %2."},
    // The answers to an upload.
    {"分數已上傳到網路排行榜，目前在「%1」排第 %2 名！", "分数已上传到网络排行榜，目前在“%1”排第 %2 名！",
     "Your score is on the online leaderboard: number %2 in %1!"},
    {"分數已上傳到網路排行榜，繼續加油，下次擠進前 %1 名！", "分数已上传到网络排行榜，继续加油，下次挤进前 %1 名！",
     "Your score is uploaded. Keep going and make the top %1 next time!"},
    {"這筆分數剛才已經上傳過了，排行榜上只會記一次。", "这个分数刚才已经上传过了，排行榜上只会记一次。",
     "This score was uploaded a moment ago; the leaderboard counts it once."},
    {"網路排行榜暫時無法使用，請稍後再試。", "网络排行榜暂时无法使用，请稍后再试。",
     "The online leaderboard is unavailable right now. Please try again later."},
    {"上傳太頻繁了，請過一分鐘再試。", "上传太频繁了，请一分钟后再试。",
     "Too many uploads. Please wait a minute and try again."},
    // The refusals of a request.
    {"請用 difficulty 參數指定難度：easy、normal 或 hard。", "请用 difficulty 参数指定难度：easy、normal 或 hard。",
     "Give the difficulty in the difficulty parameter: easy, normal or hard."},
    {"limit 參數必須是 1 到 %1 的整數。", "limit 参数必须是 1 到 %1 的整数。",
     "The limit parameter must be a whole number from 1 to %1."},
    {"這個網址不接受 %1 方法。", "这个网址不接受 %1 方法。", "This address does not accept the %1 method."},
    {"找不到這個網址。", "找不到这个网址。", "There is nothing at this address."},
    {"請求的標頭太大了，最多 %1 位元組。", "请求头太大了，最多 %1 字节。",
     "The request's headers are too large: at most %1 bytes."},
    // The fields of an upload, and the refusals of one.
    {"「%1」(%2)", "“%1”(%2)", "\u201c%1\u201d (%2)"},
    {"、", "、", ", "},
    {"類別", "类别", "Category"},
    {"產品", "产品", "Product"},
    {"主版本", "主版本", "Major version"},
    {"次版本", "次版本", "Minor version"},
    {"名字", "名字", "Name"},
    {"性別", "性别", "Gender"},
    {"年齡", "年龄", "Age"},
    {"電子郵件", "电子邮件", "E-mail"},
    {"留言", "留言", "Message"},
    {"難度", "难度", "Difficulty"},
    {"遊戲次數", "游戏次数", "Play count"},
    {"上傳的資料太大了，最多 %1 位元組。", "上传的数据太大了，最多 %1 字节。", "The upload is too large: at most %1 bytes."},
    {"上傳的資料含有無效的字元。", "上传的数据含有无效的字符。", "The upload contains invalid characters."},
    {"上傳的資料不是正確的 JSON 物件。", "上传的数据不是有效的 JSON 对象。", "The upload is not a valid JSON object."},
    {"上傳的資料缺少%1。", "上传的数据缺少%1。", "The upload is missing %1."},
    {"%1應該是文字。", "%1应该是文本。", "%1 must be text."},
    {"%1應該是數字。", "%1应该是数字。", "%1 must be a number."},
    {"%1太長了，最多 %2 個字。", "%1太长了，最多 %2 个字。", "%1 is too long: at most %2 characters."},
    {"%1含有不能使用的控制字元。", "%1含有不能使用的控制字符。", "%1 contains control characters, which are not allowed."},
    {"%1含有不能使用的文字方向控制字元。", "%1含有不能使用的文字方向控制字符。",
     "%1 contains text direction controls, which are not allowed."},
    {"%1必須是 %2 其中之一。", "%1必须是 %2 中的一个。", "%1 must be one of %2."},
    {"%1必須是 0 到 %2 的整數。", "%1必须是 0 到 %2 的整数。", "%1 must be a whole number from 0 to %2."},
    {"%1必須是 easy、normal 或 hard 其中之一。", "%1必须是 easy、normal 或 hard 中的一个。",
     "%1 must be easy, normal or hard."},
    {"%1必須是不帶符號的整數。", "%1必须是无符号整数。", "%1 must be a whole number without a sign."},
    {"請輸入名字。", "请输入名字。", "Please enter a name."},
    {"分數必須是有限的數字。", "分数必须是有限的数字。", "The score must be a finite number."},
    {"分數不可以是負數。", "分数不能是负数。", "The score cannot be negative."},
    {"這個分數比玩到第 %1 關所能得到的最高分數還高，無法接受。", "这个分数比玩到第 %1 关所能得到的最高分数还高，无法接受。",
     "This score is higher than any game can reach by level %1, so it cannot be accepted."},
};

}  // namespace

QString Phrase(Language language, const char* traditional) {
  if (language != Language::Traditional) {
    for (const PhraseTranslations& phrase : kPhrases) {
      if (std::string_view(phrase.traditional) != traditional) continue;
      return QString::fromUtf8(language == Language::English ? phrase.english : phrase.simplified);
    }
  }
  return QString::fromUtf8(traditional);
}

std::span<const PhraseTranslations> PhraseTable() { return kPhrases; }

}  // namespace parvek
