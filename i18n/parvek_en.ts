<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
  <context>
    <name>parvek</name>
    <message>
      <source>作者</source>
      <translation>Author</translation>
    </message>
    <message>
      <source>連線方式選擇</source>
      <translation>Connection</translation>
    </message>
    <message>
      <source>本機IP：%1</source>
      <translation>This computer: %1</translation>
    </message>
    <message>
      <source>您的姓名：</source>
      <translation>Your name:</translation>
    </message>
    <message>
      <source>連線方法</source>
      <translation>Role</translation>
    </message>
    <message>
      <source>加入某主機</source>
      <translation>Join a host</translation>
    </message>
    <message>
      <source>等待加入</source>
      <translation>Wait for a guest</translation>
    </message>
    <message>
      <source>請輸入主機IP：</source>
      <translation>Host address:</translation>
    </message>
    <message>
      <source>連線Port：</source>
      <translation>Port:</translation>
    </message>
    <message>
      <source>連線</source>
      <translation>Connect</translation>
    </message>
    <message>
      <source>離開</source>
      <translation>Leave</translation>
    </message>
    <message>
      <source>經由中繼站連線</source>
      <translation>Through a relay</translation>
    </message>
    <message>
      <source>房間代碼：</source>
      <translation>Room code:</translation>
    </message>
    <message>
      <source>複製代碼</source>
      <translation>Copy code</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>區域網路上的主機：</source>
      <translation>Hosts on your network:</translation>
    </message>
    <message>
      <source>中繼站：</source>
      <translation>Relay:</translation>
    </message>
    <message>
      <source>正在向中繼站開房間，請稍後…</source>
      <translation>Opening a room on the relay…</translation>
    </message>
    <message>
      <source>請輸入六個字的房間代碼.</source>
      <translation>Enter the six-character room code.</translation>
    </message>
    <message>
      <source>正在經由中繼站加入房間，請稍後…</source>
      <translation>Joining the room through the relay…</translation>
    </message>
    <message>
      <source>房間已經開好了，請把房間代碼告訴對方：</source>
      <translation>Your room is open. Give your partner this code:</translation>
    </message>
    <message>
      <source>正在連接主機中，請稍後…</source>
      <translation>Connecting to the host, please wait…</translation>
    </message>
    <message>
      <source>正在等候回應中，請稍後…</source>
      <translation>Waiting for a guest to join, please wait…</translation>
    </message>
    <message>
      <source>Chat</source>
      <translation>Connection</translation>
    </message>
    <message>
      <source>遊戲說明</source>
      <translation>How to play</translation>
    </message>
    <message>
      <source>暫停或繼續(&amp;P)</source>
      <translation>&amp;Pause or resume</translation>
    </message>
    <message>
      <source>停止(&amp;S)</source>
      <translation>&amp;Stop</translation>
    </message>
    <message>
      <source>暫停</source>
      <translation>Paused</translation>
    </message>
    <message>
      <source>%1 - 重播 %2 (空白鍵暫停, 1/2/8 速度, Esc 停止)</source>
      <translation>%1 - Replay %2 (Space pauses, 1/2/8 speed, Esc stops)</translation>
    </message>
    <message>
      <source>這個重播無法播放:</source>
      <translation>This replay cannot be played:</translation>
    </message>
    <message>
      <source>Parvek3 排行榜</source>
      <translation>Parvek3 high scores</translation>
    </message>
    <message>
      <source>清除所有分數(&amp;D)</source>
      <translation>&amp;Delete all</translation>
    </message>
    <message>
      <source>上傳現在的分數(&amp;U)</source>
      <translation>&amp;Upload score</translation>
    </message>
    <message>
      <source>關閉(&amp;C)</source>
      <translation>&amp;Close</translation>
    </message>
    <message>
      <source>再玩一次(&amp;A)</source>
      <translation>Play &amp;again</translation>
    </message>
    <message>
      <source>重播(&amp;R)</source>
      <translation>&amp;Replay</translation>
    </message>
    <message>
      <source>很抱歉,讀取分數檔發生錯誤.
原因可能是分數檔為舊版本.
為了不繼續錯誤,只好清除全部的紀錄,請見諒.</source>
      <translation>Sorry, the score file could not be read.
It may come from an older version.
To stop the error, every record has been cleared.</translation>
    </message>
    <message>
      <source>警告！清除成績記錄</source>
      <translation>Warning: clearing the records</translation>
    </message>
    <message>
      <source>警告！此功能將清除 所有難度 的成績記錄,確定要清除嗎?</source>
      <translation>Warning! This clears the records of ALL difficulties. Clear them?</translation>
    </message>
    <message>
      <source>網路排行榜伺服器</source>
      <translation>Leaderboard server</translation>
    </message>
    <message>
      <source>網路排行榜伺服器的網址（例如 http://192.0.2.7:8080）；
留空就不使用網路排行榜：</source>
      <translation>The online leaderboard server's address (e.g. http://192.0.2.7:8080);
leave it empty for no online leaderboard:</translation>
    </message>
    <message>
      <source>這次執行用的是命令列或環境變數指定的伺服器：
%1
這裡的設定從下次不指定時開始生效。</source>
      <translation>This run uses the server given on the command line or in the environment:
%1
The setting here applies from the next run that gives none.</translation>
    </message>
    <message>
      <source>確定</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>正在檢查伺服器…</source>
      <translation>Checking the server…</translation>
    </message>
    <message>
      <source>沒有儲存：%1</source>
      <translation>Not saved: %1</translation>
    </message>
    <message>
      <source>分數登錄</source>
      <translation>Enter your score</translation>
    </message>
    <message>
      <source>名稱(Name)</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>性別(Gender)</source>
      <translation>Gender</translation>
    </message>
    <message>
      <source>男(Male)</source>
      <translation>Male</translation>
    </message>
    <message>
      <source>女(Female)</source>
      <translation>Female</translation>
    </message>
    <message>
      <source>年齡(Age)</source>
      <translation>Age</translation>
    </message>
    <message>
      <source>電子郵件(Email)</source>
      <translation>Email</translation>
    </message>
    <message>
      <source>感言(Message)</source>
      <translation>Message</translation>
    </message>
    <message>
      <source>確定(&amp;Y)</source>
      <translation>&amp;Yes, save</translation>
    </message>
    <message>
      <source>不紀錄(&amp;N)</source>
      <translation>&amp;No, thanks</translation>
    </message>
    <message>
      <source>必須輸入玩家名稱.
(Need to import player's name.)</source>
      <translation>Please enter the player's name.</translation>
    </message>
    <message>
      <source>連線已經中斷.</source>
      <translation>The connection was lost.</translation>
    </message>
    <message>
      <source>沒有設定網路排行榜伺服器，無法%1。
(請在「設定」→「網路排行榜伺服器」設定伺服器，或用 --leaderboard 網址 或環境變數 PARVEK_LEADERBOARD_URL.)</source>
      <translation>No online leaderboard server is set, so the game cannot %1.
(Set one in Settings → Leaderboard server, or use --leaderboard URL or the environment variable PARVEK_LEADERBOARD_URL.)</translation>
    </message>
    <message>
      <source>網路排行榜伺服器的網址無效: </source>
      <translation>The online leaderboard server's address is not valid: </translation>
    </message>
    <message>
      <source>上傳分數</source>
      <translation>upload the score</translation>
    </message>
    <message>
      <source>網路排行榜伺服器沒有回應.</source>
      <translation>The online leaderboard server does not answer.</translation>
    </message>
    <message>
      <source>無法連上網路排行榜伺服器: </source>
      <translation>Cannot reach the online leaderboard server: </translation>
    </message>
    <message>
      <source>分數已上傳到網路排行榜.</source>
      <translation>The score is on the online leaderboard.</translation>
    </message>
    <message>
      <source>網路排行榜伺服器不接受這次上傳 (HTTP %1).</source>
      <translation>The online leaderboard server refused this upload (HTTP %1).</translation>
    </message>
    <message>
      <source>觀看網路排行榜</source>
      <translation>show the online leaderboard</translation>
    </message>
    <message>
      <source>無法開啟瀏覽器顯示網路排行榜: </source>
      <translation>Cannot open a browser to show the online leaderboard: </translation>
    </message>
    <message>
      <source>請輸入姓名.</source>
      <translation>Please enter your name.</translation>
    </message>
    <message>
      <source>請輸入主機IP.</source>
      <translation>Please enter the host's address.</translation>
    </message>
    <message>
      <source>連線Port必須是1到65535之間的數字.</source>
      <translation>The port must be a number from 1 to 65535.</translation>
    </message>
    <message>
      <source>重播記錄</source>
      <translation>Replays</translation>
    </message>
    <message>
      <source>日期</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>難度</source>
      <translation>Difficulty</translation>
    </message>
    <message>
      <source>類型</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>分數</source>
      <translation>Score</translation>
    </message>
    <message>
      <source>播放(&amp;P)</source>
      <translation>&amp;Play</translation>
    </message>
    <message>
      <source>洗牌時出現不明的錯誤.</source>
      <translation>An unknown error happened while reshuffling.</translation>
    </message>
    <message>
      <source>哇  ***超級大獎***    送您生命點數 二 點^O^</source>
      <translation>Wow  ***JACKPOT***    two extra lives for you ^O^</translation>
    </message>
    <message>
      <source>哇  ***超級大獎***    送你們生命點數 二 點^O^</source>
      <translation>Wow  ***JACKPOT***    two extra lives for you both ^O^</translation>
    </message>
    <message>
      <source>~~頭獎~~,送您提示點數 三 點^O^</source>
      <translation>~~First prize~~ three hints for you ^O^</translation>
    </message>
    <message>
      <source>~~頭獎~~,送你們提示點數 三 點^O^</source>
      <translation>~~First prize~~ three hints for you both ^O^</translation>
    </message>
    <message>
      <source>~~二獎~~,送您生命點數 一 點!</source>
      <translation>~~Second prize~~ one extra life for you!</translation>
    </message>
    <message>
      <source>~~二獎~~,送你們生命點數 一 點!</source>
      <translation>~~Second prize~~ one extra life for you both!</translation>
    </message>
    <message>
      <source>~~三獎~~,送您分數 2500 點!</source>
      <translation>~~Third prize~~ 2500 points for you!</translation>
    </message>
    <message>
      <source>~~三獎~~,送你們分數 2500 點!</source>
      <translation>~~Third prize~~ 2500 points for you both!</translation>
    </message>
    <message>
      <source>~~普獎~~,送您分數 1000 點!</source>
      <translation>~~Prize~~ 1000 points for you!</translation>
    </message>
    <message>
      <source>~~普獎~~,送你們分數 1000 點!</source>
      <translation>~~Prize~~ 1000 points for you both!</translation>
    </message>
    <message>
      <source>不錯喔~~~送您提示點數 二 點!</source>
      <translation>Not bad~~~ two hints for you!</translation>
    </message>
    <message>
      <source>不錯喔~~~送你們提示點數 二 點!</source>
      <translation>Not bad~~~ two hints for you both!</translation>
    </message>
    <message>
      <source>~~普獎~~~送您提示點數 一 點!</source>
      <translation>~~Prize~~~ one hint for you!</translation>
    </message>
    <message>
      <source>~~普獎~~~送你們提示點數 一 點!</source>
      <translation>~~Prize~~~ one hint for you both!</translation>
    </message>
    <message>
      <source>~~安慰獎~~,送您時間 七秒!</source>
      <translation>~~Consolation prize~~ seven more seconds for you!</translation>
    </message>
    <message>
      <source>~~安慰獎~~,送你們時間 七秒!</source>
      <translation>~~Consolation prize~~ seven more seconds for you both!</translation>
    </message>
    <message>
      <source>喔喔，~~~倒扣時間　七　秒-_-</source>
      <translation>Oh no~~~ seven seconds off the clock -_-</translation>
    </message>
    <message>
      <source>喔喔，~~~倒扣提示點數 一 點-_-</source>
      <translation>Oh no~~~ one hint taken away -_-</translation>
    </message>
    <message>
      <source>喔喔，運氣不好喔，~~~倒扣生命點數 一 點&gt;_&lt;</source>
      <translation>Oh no, bad luck~~~ one life taken away &gt;_&lt;</translation>
    </message>
    <message>
      <source>因為生命點數已經用盡，所以不倒扣生命點數，不知道該高興還是難過...</source>
      <translation>No lives are left to take away, so none is taken. Lucky or not?...</translation>
    </message>
    <message>
      <source>您的電腦未連上網路.</source>
      <translation>Your computer is not connected to a network.</translation>
    </message>
    <message>
      <source>正在上傳中...</source>
      <translation>Uploading...</translation>
    </message>
    <message>
      <source>連線已經中斷,目前狀態變成單人過關模式.</source>
      <translation>The connection was lost; the game goes on as single play.</translation>
    </message>
    <message>
      <source>對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.</source>
      <translation>Your partner left, so the connection ended; the game goes on as single play.</translation>
    </message>
    <message>
      <source>請選擇年齡</source>
      <translation>Your age</translation>
    </message>
    <message>
      <source>暫停(&amp;P)</source>
      <translation>&amp;Pause</translation>
    </message>
    <message>
      <source>取消暫停(&amp;P)</source>
      <translation>Un&amp;pause</translation>
    </message>
    <message>
      <source>累計總得分為 %1 分。</source>
      <translation>Total score: %1 points.</translation>
    </message>
    <message>
      <source>確定要放棄這一局嗎？</source>
      <translation>Do you really want to give up this game?</translation>
    </message>
    <message>
      <source>放棄</source>
      <translation>Give up</translation>
    </message>
    <message>
      <source>已經沒有生命可以重新洗牌了，重新洗牌會結束這一局。確定要重新洗牌嗎？</source>
      <translation>No lives are left for a reshuffle: reshuffling ends this game. Reshuffle anyway?</translation>
    </message>
    <message>
      <source>重新洗牌</source>
      <translation>Reshuffle</translation>
    </message>
    <message>
      <source>遊戲(&amp;G)</source>
      <translation>&amp;Game</translation>
    </message>
    <message>
      <source>單人(&amp;S)</source>
      <translation>&amp;Single player</translation>
    </message>
    <message>
      <source>2人合作(&amp;T)</source>
      <translation>&amp;Two players</translation>
    </message>
    <message>
      <source>2人網路連線合作(&amp;P)</source>
      <translation>Two &amp;players online</translation>
    </message>
    <message>
      <source>Server端</source>
      <translation>Host</translation>
    </message>
    <message>
      <source>Client端</source>
      <translation>Join</translation>
    </message>
    <message>
      <source>放棄(&amp;Q)</source>
      <translation>&amp;Quit this game</translation>
    </message>
    <message>
      <source>結束離開(&amp;X)</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>設定(&amp;S)</source>
      <translation>&amp;Settings</translation>
    </message>
    <message>
      <source>提示</source>
      <translation>Hint</translation>
    </message>
    <message>
      <source>重新洗牌(&amp;R)</source>
      <translation>&amp;Reshuffle</translation>
    </message>
    <message>
      <source>音樂開關(&amp;M)</source>
      <translation>&amp;Music</translation>
    </message>
    <message>
      <source>音效開關(&amp;S)</source>
      <translation>&amp;Sound effects</translation>
    </message>
    <message>
      <source>網路排行榜伺服器(&amp;L)...</source>
      <translation>&amp;Leaderboard server...</translation>
    </message>
    <message>
      <source>語言(&amp;G)</source>
      <translation>Lan&amp;guage</translation>
    </message>
    <message>
      <source>成績記錄(&amp;R)</source>
      <translation>&amp;Records</translation>
    </message>
    <message>
      <source>查看榜單(&amp;S)</source>
      <translation>&amp;Show high scores</translation>
    </message>
    <message>
      <source>重播記錄(&amp;R)...</source>
      <translation>&amp;Replays...</translation>
    </message>
    <message>
      <source>觀看網路排行榜(&amp;L)</source>
      <translation>Online &amp;leaderboard</translation>
    </message>
    <message>
      <source>關於(&amp;A)</source>
      <translation>&amp;About</translation>
    </message>
    <message>
      <source>遊戲文字說明(&amp;P)</source>
      <translation>How to &amp;play</translation>
    </message>
    <message>
      <source>遊戲圖片說明(&amp;P)</source>
      <translation>&amp;Illustrated guide</translation>
    </message>
    <message>
      <source>提示:剩 %1 次</source>
      <translation>Hint: %1 left</translation>
    </message>
    <message>
      <source>恭喜破關!!您以後可以挑戰[Normal難度]，祝您玩的愉快。</source>
      <translation>Congratulations, you beat it!! You can now take on [Normal]. Have fun!</translation>
    </message>
    <message>
      <source>恭喜破關!!您以後可以挑戰[Hard難度]，祝您玩的愉快。</source>
      <translation>Congratulations, you beat it!! You can now take on [Hard]. Have fun!</translation>
    </message>
    <message>
      <source>恭喜破關!!您已經是Parvek的專家，現在可以試著成為線上排行榜的第一名!!<byte value="xd"/>
PS:sorry,目前沒有漂亮的破關畫面，歡迎投稿喔。<byte value="xd"/>
────────────────────────。<byte value="xd"/>
PS:。。。。。最後，再次恭喜破關。。。。。^____^</source>
      <translation>Congratulations, you beat it!! You are a Parvek expert now: try for first place on the online leaderboard!!<byte value="xd"/>
PS: sorry, there is no fancy ending picture yet; yours is welcome.<byte value="xd"/>
────────────────────────.<byte value="xd"/>
PS: ..... once more, congratulations ..... ^____^</translation>
    </message>
    <message>
      <source>過關成功，請進入第 %1 關。<byte value="xd"/>
剩餘時間、生命值和關數依照比例，可以獲得 %2 分。</source>
      <translation>Level cleared! On to level %1.<byte value="xd"/>
The time and lives left and the level reached earn you %2 points.</translation>
    </message>
    <message>
      <source>成功</source>
      <translation>Success</translation>
    </message>
    <message>
      <source>真是厲害!!恭喜完成此難度的所有關卡!!<byte value="xd"/>
剩餘時間、生命值和關數依照比例，可以獲得 %1 分。<byte value="xd"/>
累計總得分為 %2 分</source>
      <translation>Amazing!! You cleared every level of this difficulty!!<byte value="xd"/>
The time and lives left and the level reached earn you %1 points.<byte value="xd"/>
Total score: %2 points</translation>
    </message>
    <message>
      <source>恭喜破關</source>
      <translation>Congratulations</translation>
    </message>
    <message>
      <source>已無牌可消除，遊戲結束。</source>
      <translation>No pair can be removed. Game over.</translation>
    </message>
    <message>
      <source>沒有生命可以重新洗牌，遊戲結束。</source>
      <translation>No lives left for a reshuffle. Game over.</translation>
    </message>
    <message>
      <source>殘局</source>
      <translation>Game over</translation>
    </message>
    <message>
      <source>已無牌可消除，扣一條生命，重新洗牌。</source>
      <translation>No pair can be removed: one life lost, reshuffling.</translation>
    </message>
    <message>
      <source>時間能量用盡，遊戲結束。<byte value="xd"/>
剩餘生命能量可以獲得 %1 分<byte value="xd"/>
累計總得分為 %2 分</source>
      <translation>Time is up. Game over.<byte value="xd"/>
The lives left earn you %1 points<byte value="xd"/>
Total score: %2 points</translation>
    </message>
    <message>
      <source>等待時間太久,連線中斷,變成單人過關模式.</source>
      <translation>Waited too long: the connection ended and the game goes on as single play.</translation>
    </message>
    <message>
      <source>單人</source>
      <translation>Single</translation>
    </message>
    <message>
      <source>雙人合作</source>
      <translation>Two players</translation>
    </message>
    <message>
      <source>雙人連線</source>
      <translation>Online</translation>
    </message>
    <message>
      <source>簡單</source>
      <translation>Easy</translation>
    </message>
    <message>
      <source>普通</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>困難</source>
      <translation>Hard</translation>
    </message>
    <message>
      <source>未滿 18 歲</source>
      <translation>Under 18</translation>
    </message>
    <message>
      <source>41 歲以上</source>
      <translation>Over 40</translation>
    </message>
    <message>
      <source>桌面沒有程式能打開遊戲說明。
請用瀏覽器打開這個檔案：
%1</source>
      <translation>No program on this desktop can open the manual.
Open this file in a browser:
%1</translation>
    </message>
    <message>
      <source>找不到遊戲說明檔 %1。</source>
      <translation>The manual %1 cannot be found.</translation>
    </message>
    <message>
      <source>沒有中繼站可用：請設定網路排行榜伺服器，或用 --relay 指定中繼站.</source>
      <translation>No relay available: set the online leaderboard server, or name a relay with --relay.</translation>
    </message>
    <message>
      <source>連線Port %1已經被其他程式使用.</source>
      <translation>Port %1 is already used by another program.</translation>
    </message>
    <message>
      <source>沒有權限使用連線Port %1.</source>
      <translation>No permission to use port %1.</translation>
    </message>
    <message>
      <source>無法在連線Port %1等待連線.</source>
      <translation>Cannot wait for guests on port %1.</translation>
    </message>
    <message>
      <source>找不到主機 %1.</source>
      <translation>Host %1 cannot be found.</translation>
    </message>
    <message>
      <source>主機 %1 拒絕連線.</source>
      <translation>Host %1 refused the connection.</translation>
    </message>
    <message>
      <source>無法連接主機 %1.</source>
      <translation>Cannot connect to host %1.</translation>
    </message>
    <message>
      <source>找不到這個房間代碼，請確認後再輸入.</source>
      <translation>No room has this code. Check it and try again.</translation>
    </message>
    <message>
      <source>這個房間已經有人加入了.</source>
      <translation>Someone has already joined this room.</translation>
    </message>
    <message>
      <source>中繼站目前太忙，請稍後再試.</source>
      <translation>The relay is busy. Please try again later.</translation>
    </message>
    <message>
      <source>您開的房間太多了，請先關閉其他房間.</source>
      <translation>You have too many rooms open. Close the others first.</translation>
    </message>
    <message>
      <source>輸入錯誤的房間代碼太多次，請十分鐘後再試.</source>
      <translation>Too many wrong room codes. Try again in ten minutes.</translation>
    </message>
    <message>
      <source>中繼站的版本與遊戲不同，請更新遊戲.</source>
      <translation>The relay runs another version. Please update the game.</translation>
    </message>
    <message>
      <source>中繼站無法辨識連線要求.</source>
      <translation>The relay did not understand the request.</translation>
    </message>
    <message>
      <source>與中繼站的連線逾時.</source>
      <translation>The connection to the relay timed out.</translation>
    </message>
    <message>
      <source>房間等候太久，已經關閉，請重新開房間.</source>
      <translation>The room waited too long and was closed. Please open a new one.</translation>
    </message>
    <message>
      <source>與中繼站的連線已經中斷.</source>
      <translation>The connection to the relay was lost.</translation>
    </message>
    <message>
      <source>中繼站的回應無法辨識.</source>
      <translation>The relay's answer could not be understood.</translation>
    </message>
    <message>
      <source>這不是 http 或 https 的網址。</source>
      <translation>This is not an http or https address.</translation>
    </message>
    <message>
      <source>連不上這個伺服器：%1</source>
      <translation>Cannot reach this server: %1</translation>
    </message>
    <message>
      <source>這個伺服器不是可以使用的網路排行榜。</source>
      <translation>This server is not a usable online leaderboard.</translation>
    </message>
    <message>
      <source>正在上傳分數到網路排行榜，請稍候…</source>
      <translation>Uploading the score to the online leaderboard, please wait…</translation>
    </message>
    <message>
      <source>檔案已損壞</source>
      <translation>Damaged file</translation>
    </message>
    <message>
      <source>Parvek 已經在執行中，但沒有回應。
同一個資料夾只能開一個 Parvek；
要再開一個，請加上 --data-dir 指定另一個資料夾。</source>
      <translation>Parvek is already running but does not answer.
Only one Parvek can use a data folder;
to open another, add --data-dir with another folder.</translation>
    </message>
    <message>
      <source>這個資料夾是唯讀的</source>
      <translation>the folder is read-only</translation>
    </message>
    <message>
      <source>磁碟空間已滿</source>
      <translation>the disk is full</translation>
    </message>
    <message>
      <source>已經用完磁碟配額</source>
      <translation>the disk quota is used up</translation>
    </message>
    <message>
      <source>沒有寫入這個資料夾的權限</source>
      <translation>no permission to write in the folder</translation>
    </message>
    <message>
      <source>找不到這個資料夾</source>
      <translation>the folder does not exist</translation>
    </message>
    <message>
      <source>無法寫入（%1）</source>
      <translation>cannot write (%1)</translation>
    </message>
    <message>
      <source>無法存檔到這個資料夾：
%1
原因：%2。

遊戲照常進行，但這次的成績與設定在關閉遊戲後不會留下。</source>
      <translation>Cannot save in this folder:
%1
Reason: %2.

The game goes on, but this run's scores and settings will be gone when the game closes.</translation>
    </message>
  </context>
</TS>
