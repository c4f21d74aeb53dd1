<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
  <context>
    <name>parvek</name>
    <message>
      <source>作者</source>
      <translation>作者</translation>
    </message>
    <message>
      <source>連線方式選擇</source>
      <translation>联机方式选择</translation>
    </message>
    <message>
      <source>本機IP：%1</source>
      <translation>本机IP：%1</translation>
    </message>
    <message>
      <source>您的姓名：</source>
      <translation>您的姓名：</translation>
    </message>
    <message>
      <source>連線方法</source>
      <translation>联机方法</translation>
    </message>
    <message>
      <source>加入某主機</source>
      <translation>加入某主机</translation>
    </message>
    <message>
      <source>等待加入</source>
      <translation>等待加入</translation>
    </message>
    <message>
      <source>請輸入主機IP：</source>
      <translation>请输入主机IP：</translation>
    </message>
    <message>
      <source>連線Port：</source>
      <translation>连接端口：</translation>
    </message>
    <message>
      <source>連線</source>
      <translation>连接</translation>
    </message>
    <message>
      <source>離開</source>
      <translation>离开</translation>
    </message>
    <message>
      <source>經由中繼站連線</source>
      <translation>经由中继服务器连接</translation>
    </message>
    <message>
      <source>房間代碼：</source>
      <translation>房间代码：</translation>
    </message>
    <message>
      <source>複製代碼</source>
      <translation>复制代码</translation>
    </message>
    <message>
      <source>取消</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>區域網路上的主機：</source>
      <translation>局域网中的主机：</translation>
    </message>
    <message>
      <source>中繼站：</source>
      <translation>中继服务器：</translation>
    </message>
    <message>
      <source>正在向中繼站開房間，請稍後…</source>
      <translation>正在中继服务器上开房间，请稍候…</translation>
    </message>
    <message>
      <source>請輸入六個字的房間代碼.</source>
      <translation>请输入六位房间代码。</translation>
    </message>
    <message>
      <source>正在經由中繼站加入房間，請稍後…</source>
      <translation>正在通过中继服务器加入房间，请稍候…</translation>
    </message>
    <message>
      <source>房間已經開好了，請把房間代碼告訴對方：</source>
      <translation>房间已经开好，请把房间代码告诉对方：</translation>
    </message>
    <message>
      <source>正在連接主機中，請稍後…</source>
      <translation>正在连接主机，请稍候…</translation>
    </message>
    <message>
      <source>正在等候回應中，請稍後…</source>
      <translation>正在等待回应，请稍候…</translation>
    </message>
    <message>
      <source>Chat</source>
      <translation>联机</translation>
    </message>
    <message>
      <source>遊戲說明</source>
      <translation>游戏说明</translation>
    </message>
    <message>
      <source>暫停或繼續(&amp;P)</source>
      <translation>暂停或继续(&amp;P)</translation>
    </message>
    <message>
      <source>停止(&amp;S)</source>
      <translation>停止(&amp;S)</translation>
    </message>
    <message>
      <source>暫停</source>
      <translation>暂停</translation>
    </message>
    <message>
      <source>%1 - 重播 %2 (空白鍵暫停, 1/2/8 速度, Esc 停止)</source>
      <translation>%1 - 回放 %2（空格键暂停，1/2/8 速度，Esc 停止）</translation>
    </message>
    <message>
      <source>這個重播無法播放:</source>
      <translation>这个回放无法播放:</translation>
    </message>
    <message>
      <source>Parvek3 排行榜</source>
      <translation>Parvek3 排行榜</translation>
    </message>
    <message>
      <source>清除所有分數(&amp;D)</source>
      <translation>清除所有分数(&amp;D)</translation>
    </message>
    <message>
      <source>上傳現在的分數(&amp;U)</source>
      <translation>上传现在的分数(&amp;U)</translation>
    </message>
    <message>
      <source>關閉(&amp;C)</source>
      <translation>关闭(&amp;C)</translation>
    </message>
    <message>
      <source>再玩一次(&amp;A)</source>
      <translation>再玩一次(&amp;A)</translation>
    </message>
    <message>
      <source>重播(&amp;R)</source>
      <translation>回放(&amp;R)</translation>
    </message>
    <message>
      <source>很抱歉,讀取分數檔發生錯誤.
原因可能是分數檔為舊版本.
為了不繼續錯誤,只好清除全部的紀錄,請見諒.</source>
      <translation>很抱歉,读取分数文件发生错误.
原因可能是分数文件为旧版本.
为了不继续错误,只好清除全部的记录,请见谅.</translation>
    </message>
    <message>
      <source>警告！清除成績記錄</source>
      <translation>警告！清除成绩记录</translation>
    </message>
    <message>
      <source>警告！此功能將清除 所有難度 的成績記錄,確定要清除嗎?</source>
      <translation>警告！此功能将清除 所有难度 的成绩记录,确定要清除吗?</translation>
    </message>
    <message>
      <source>網路排行榜伺服器</source>
      <translation>网络排行榜服务器</translation>
    </message>
    <message>
      <source>網路排行榜伺服器的網址（例如 http://192.0.2.7:8080）；
留空就不使用網路排行榜：</source>
      <translation>网络排行榜服务器的网址（例如 http://192.0.2.7:8080）；
留空就不使用网络排行榜：</translation>
    </message>
    <message>
      <source>這次執行用的是命令列或環境變數指定的伺服器：
%1
這裡的設定從下次不指定時開始生效。</source>
      <translation>这次运行用的是命令行或环境变量指定的服务器：
%1
这里的设置从下次不指定时开始生效。</translation>
    </message>
    <message>
      <source>確定</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>正在檢查伺服器…</source>
      <translation>正在检查服务器…</translation>
    </message>
    <message>
      <source>沒有儲存：%1</source>
      <translation>没有保存：%1</translation>
    </message>
    <message>
      <source>分數登錄</source>
      <translation>分数登记</translation>
    </message>
    <message>
      <source>名稱(Name)</source>
      <translation>名称(Name)</translation>
    </message>
    <message>
      <source>性別(Gender)</source>
      <translation>性别(Gender)</translation>
    </message>
    <message>
      <source>男(Male)</source>
      <translation>男(Male)</translation>
    </message>
    <message>
      <source>女(Female)</source>
      <translation>女(Female)</translation>
    </message>
    <message>
      <source>年齡(Age)</source>
      <translation>年龄(Age)</translation>
    </message>
    <message>
      <source>電子郵件(Email)</source>
      <translation>电子邮件(Email)</translation>
    </message>
    <message>
      <source>感言(Message)</source>
      <translation>感言(Message)</translation>
    </message>
    <message>
      <source>確定(&amp;Y)</source>
      <translation>确定(&amp;Y)</translation>
    </message>
    <message>
      <source>不紀錄(&amp;N)</source>
      <translation>不记录(&amp;N)</translation>
    </message>
    <message>
      <source>必須輸入玩家名稱.
(Need to import player's name.)</source>
      <translation>必须输入玩家名称.
(Need to import player's name.)</translation>
    </message>
    <message>
      <source>連線已經中斷.</source>
      <translation>连接已经中断.</translation>
    </message>
    <message>
      <source>沒有設定網路排行榜伺服器，無法%1。
(請在「設定」→「網路排行榜伺服器」設定伺服器，或用 --leaderboard 網址 或環境變數 PARVEK_LEADERBOARD_URL.)</source>
      <translation>没有设置网络排行榜服务器，无法%1。
(请在“设置”→“网络排行榜服务器”设置服务器，或用 --leaderboard 网址 或环境变量 PARVEK_LEADERBOARD_URL.)</translation>
    </message>
    <message>
      <source>網路排行榜伺服器的網址無效: </source>
      <translation>网络排行榜服务器的网址无效: </translation>
    </message>
    <message>
      <source>上傳分數</source>
      <translation>上传分数</translation>
    </message>
    <message>
      <source>網路排行榜伺服器沒有回應.</source>
      <translation>网络排行榜服务器没有回应.</translation>
    </message>
    <message>
      <source>無法連上網路排行榜伺服器: </source>
      <translation>无法连上网络排行榜服务器: </translation>
    </message>
    <message>
      <source>分數已上傳到網路排行榜.</source>
      <translation>分数已上传到网络排行榜.</translation>
    </message>
    <message>
      <source>網路排行榜伺服器不接受這次上傳 (HTTP %1).</source>
      <translation>网络排行榜服务器不接受这次上传 (HTTP %1).</translation>
    </message>
    <message>
      <source>觀看網路排行榜</source>
      <translation>观看网络排行榜</translation>
    </message>
    <message>
      <source>無法開啟瀏覽器顯示網路排行榜: </source>
      <translation>无法打开浏览器显示网络排行榜: </translation>
    </message>
    <message>
      <source>請輸入姓名.</source>
      <translation>请输入姓名.</translation>
    </message>
    <message>
      <source>請輸入主機IP.</source>
      <translation>请输入主机IP.</translation>
    </message>
    <message>
      <source>連線Port必須是1到65535之間的數字.</source>
      <translation>连接端口必须是1到65535之间的数字.</translation>
    </message>
    <message>
      <source>重播記錄</source>
      <translation>回放记录</translation>
    </message>
    <message>
      <source>日期</source>
      <translation>日期</translation>
    </message>
    <message>
      <source>難度</source>
      <translation>难度</translation>
    </message>
    <message>
      <source>類型</source>
      <translation>类型</translation>
    </message>
    <message>
      <source>分數</source>
      <translation>分数</translation>
    </message>
    <message>
      <source>播放(&amp;P)</source>
      <translation>播放(&amp;P)</translation>
    </message>
    <message>
      <source>洗牌時出現不明的錯誤.</source>
      <translation>洗牌时出现不明的错误.</translation>
    </message>
    <message>
      <source>哇  ***超級大獎***    送您生命點數 二 點^O^</source>
      <translation>哇  ***超级大奖***    送您生命点数 二 点^O^</translation>
    </message>
    <message>
      <source>哇  ***超級大獎***    送你們生命點數 二 點^O^</source>
      <translation>哇  ***超级大奖***    送你们生命点数 二 点^O^</translation>
    </message>
    <message>
      <source>~~頭獎~~,送您提示點數 三 點^O^</source>
      <translation>~~头奖~~,送您提示点数 三 点^O^</translation>
    </message>
    <message>
      <source>~~頭獎~~,送你們提示點數 三 點^O^</source>
      <translation>~~头奖~~,送你们提示点数 三 点^O^</translation>
    </message>
    <message>
      <source>~~二獎~~,送您生命點數 一 點!</source>
      <translation>~~二奖~~,送您生命点数 一 点!</translation>
    </message>
    <message>
      <source>~~二獎~~,送你們生命點數 一 點!</source>
      <translation>~~二奖~~,送你们生命点数 一 点!</translation>
    </message>
    <message>
      <source>~~三獎~~,送您分數 2500 點!</source>
      <translation>~~三奖~~,送您分数 2500 点!</translation>
    </message>
    <message>
      <source>~~三獎~~,送你們分數 2500 點!</source>
      <translation>~~三奖~~,送你们分数 2500 点!</translation>
    </message>
    <message>
      <source>~~普獎~~,送您分數 1000 點!</source>
      <translation>~~普奖~~,送您分数 1000 点!</translation>
    </message>
    <message>
      <source>~~普獎~~,送你們分數 1000 點!</source>
      <translation>~~普奖~~,送你们分数 1000 点!</translation>
    </message>
    <message>
      <source>不錯喔~~~送您提示點數 二 點!</source>
      <translation>不错喔~~~送您提示点数 二 点!</translation>
    </message>
    <message>
      <source>不錯喔~~~送你們提示點數 二 點!</source>
      <translation>不错喔~~~送你们提示点数 二 点!</translation>
    </message>
    <message>
      <source>~~普獎~~~送您提示點數 一 點!</source>
      <translation>~~普奖~~~送您提示点数 一 点!</translation>
    </message>
    <message>
      <source>~~普獎~~~送你們提示點數 一 點!</source>
      <translation>~~普奖~~~送你们提示点数 一 点!</translation>
    </message>
    <message>
      <source>~~安慰獎~~,送您時間 七秒!</source>
      <translation>~~安慰奖~~,送您时间 七秒!</translation>
    </message>
    <message>
      <source>~~安慰獎~~,送你們時間 七秒!</source>
      <translation>~~安慰奖~~,送你们时间 七秒!</translation>
    </message>
    <message>
      <source>喔喔，~~~倒扣時間　七　秒-_-</source>
      <translation>喔喔，~~~倒扣时间　七　秒-_-</translation>
    </message>
    <message>
      <source>喔喔，~~~倒扣提示點數 一 點-_-</source>
      <translation>喔喔，~~~倒扣提示点数 一 点-_-</translation>
    </message>
    <message>
      <source>喔喔，運氣不好喔，~~~倒扣生命點數 一 點&gt;_&lt;</source>
      <translation>喔喔，运气不好喔，~~~倒扣生命点数 一 点&gt;_&lt;</translation>
    </message>
    <message>
      <source>因為生命點數已經用盡，所以不倒扣生命點數，不知道該高興還是難過...</source>
      <translation>因为生命点数已经用尽，所以不倒扣生命点数，不知道该高兴还是难过...</translation>
    </message>
    <message>
      <source>您的電腦未連上網路.</source>
      <translation>您的电脑未连上网络.</translation>
    </message>
    <message>
      <source>正在上傳中...</source>
      <translation>正在上传中...</translation>
    </message>
    <message>
      <source>連線已經中斷,目前狀態變成單人過關模式.</source>
      <translation>连接已经中断,目前状态变成单人过关模式.</translation>
    </message>
    <message>
      <source>對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.</source>
      <translation>对方选择离线,所以连接已经中断,目前状态变成单人过关模式.</translation>
    </message>
    <message>
      <source>請選擇年齡</source>
      <translation>请选择年龄</translation>
    </message>
    <message>
      <source>暫停(&amp;P)</source>
      <translation>暂停(&amp;P)</translation>
    </message>
    <message>
      <source>取消暫停(&amp;P)</source>
      <translation>取消暂停(&amp;P)</translation>
    </message>
    <message>
      <source>累計總得分為 %1 分。</source>
      <translation>累计总得分为 %1 分。</translation>
    </message>
    <message>
      <source>確定要放棄這一局嗎？</source>
      <translation>确定要放弃这一局吗？</translation>
    </message>
    <message>
      <source>放棄</source>
      <translation>放弃</translation>
    </message>
    <message>
      <source>已經沒有生命可以重新洗牌了，重新洗牌會結束這一局。確定要重新洗牌嗎？</source>
      <translation>已经没有生命可以重新洗牌了，重新洗牌会结束这一局。确定要重新洗牌吗？</translation>
    </message>
    <message>
      <source>重新洗牌</source>
      <translation>重新洗牌</translation>
    </message>
    <message>
      <source>遊戲(&amp;G)</source>
      <translation>游戏(&amp;G)</translation>
    </message>
    <message>
      <source>單人(&amp;S)</source>
      <translation>单人(&amp;S)</translation>
    </message>
    <message>
      <source>2人合作(&amp;T)</source>
      <translation>2人合作(&amp;T)</translation>
    </message>
    <message>
      <source>2人網路連線合作(&amp;P)</source>
      <translation>2人网络联机合作(&amp;P)</translation>
    </message>
    <message>
      <source>Server端</source>
      <translation>服务器端</translation>
    </message>
    <message>
      <source>Client端</source>
      <translation>客户端</translation>
    </message>
    <message>
      <source>放棄(&amp;Q)</source>
      <translation>放弃(&amp;Q)</translation>
    </message>
    <message>
      <source>結束離開(&amp;X)</source>
      <translation>结束离开(&amp;X)</translation>
    </message>
    <message>
      <source>設定(&amp;S)</source>
      <translation>设置(&amp;S)</translation>
    </message>
    <message>
      <source>提示</source>
      <translation>提示</translation>
    </message>
    <message>
      <source>重新洗牌(&amp;R)</source>
      <translation>重新洗牌(&amp;R)</translation>
    </message>
    <message>
      <source>音樂開關(&amp;M)</source>
      <translation>音乐开关(&amp;M)</translation>
    </message>
    <message>
      <source>音效開關(&amp;S)</source>
      <translation>音效开关(&amp;S)</translation>
    </message>
    <message>
      <source>網路排行榜伺服器(&amp;L)...</source>
      <translation>网络排行榜服务器(&amp;L)...</translation>
    </message>
    <message>
      <source>語言(&amp;G)</source>
      <translation>语言(&amp;G)</translation>
    </message>
    <message>
      <source>成績記錄(&amp;R)</source>
      <translation>成绩记录(&amp;R)</translation>
    </message>
    <message>
      <source>查看榜單(&amp;S)</source>
      <translation>查看榜单(&amp;S)</translation>
    </message>
    <message>
      <source>重播記錄(&amp;R)...</source>
      <translation>回放记录(&amp;R)...</translation>
    </message>
    <message>
      <source>觀看網路排行榜(&amp;L)</source>
      <translation>观看网络排行榜(&amp;L)</translation>
    </message>
    <message>
      <source>關於(&amp;A)</source>
      <translation>关于(&amp;A)</translation>
    </message>
    <message>
      <source>遊戲文字說明(&amp;P)</source>
      <translation>游戏文字说明(&amp;P)</translation>
    </message>
    <message>
      <source>遊戲圖片說明(&amp;P)</source>
      <translation>游戏图片说明(&amp;I)</translation>
    </message>
    <message>
      <source>提示:剩 %1 次</source>
      <translation>提示:剩 %1 次</translation>
    </message>
    <message>
      <source>恭喜破關!!您以後可以挑戰[Normal難度]，祝您玩的愉快。</source>
      <translation>恭喜破关!!您以后可以挑战[Normal难度]，祝您玩的愉快。</translation>
    </message>
    <message>
      <source>恭喜破關!!您以後可以挑戰[Hard難度]，祝您玩的愉快。</source>
      <translation>恭喜破关!!您以后可以挑战[Hard难度]，祝您玩的愉快。</translation>
    </message>
    <message>
      <source>恭喜破關!!您已經是Parvek的專家，現在可以試著成為線上排行榜的第一名!!<byte value="xd"/>
PS:sorry,目前沒有漂亮的破關畫面，歡迎投稿喔。<byte value="xd"/>
────────────────────────。<byte value="xd"/>
PS:。。。。。最後，再次恭喜破關。。。。。^____^</source>
      <translation>恭喜破关!!您已经是Parvek的专家，现在可以试着成为在线排行榜的第一名!!<byte value="xd"/>
PS:sorry,目前没有漂亮的破关画面，欢迎投稿喔。<byte value="xd"/>
────────────────────────。<byte value="xd"/>
PS:。。。。。最后，再次恭喜破关。。。。。^____^</translation>
    </message>
    <message>
      <source>過關成功，請進入第 %1 關。<byte value="xd"/>
剩餘時間、生命值和關數依照比例，可以獲得 %2 分。</source>
      <translation>过关成功，请进入第 %1 关。<byte value="xd"/>
剩余时间、生命值和关数依照比例，可以获得 %2 分。</translation>
    </message>
    <message>
      <source>成功</source>
      <translation>成功</translation>
    </message>
    <message>
      <source>真是厲害!!恭喜完成此難度的所有關卡!!<byte value="xd"/>
剩餘時間、生命值和關數依照比例，可以獲得 %1 分。<byte value="xd"/>
累計總得分為 %2 分</source>
      <translation>真是厉害!!恭喜完成此难度的所有关卡!!<byte value="xd"/>
剩余时间、生命值和关数依照比例，可以获得 %1 分。<byte value="xd"/>
累计总得分为 %2 分</translation>
    </message>
    <message>
      <source>恭喜破關</source>
      <translation>恭喜破关</translation>
    </message>
    <message>
      <source>已無牌可消除，遊戲結束。</source>
      <translation>已无牌可消除，游戏结束。</translation>
    </message>
    <message>
      <source>沒有生命可以重新洗牌，遊戲結束。</source>
      <translation>没有生命可以重新洗牌，游戏结束。</translation>
    </message>
    <message>
      <source>殘局</source>
      <translation>残局</translation>
    </message>
    <message>
      <source>已無牌可消除，扣一條生命，重新洗牌。</source>
      <translation>已无牌可消除，扣一条生命，重新洗牌。</translation>
    </message>
    <message>
      <source>時間能量用盡，遊戲結束。<byte value="xd"/>
剩餘生命能量可以獲得 %1 分<byte value="xd"/>
累計總得分為 %2 分</source>
      <translation>时间能量用尽，游戏结束。<byte value="xd"/>
剩余生命能量可以获得 %1 分<byte value="xd"/>
累计总得分为 %2 分</translation>
    </message>
    <message>
      <source>等待時間太久,連線中斷,變成單人過關模式.</source>
      <translation>等待时间太久,连接中断,变成单人过关模式.</translation>
    </message>
    <message>
      <source>單人</source>
      <translation>单人</translation>
    </message>
    <message>
      <source>雙人合作</source>
      <translation>双人合作</translation>
    </message>
    <message>
      <source>雙人連線</source>
      <translation>双人联机</translation>
    </message>
    <message>
      <source>簡單</source>
      <translation>简单</translation>
    </message>
    <message>
      <source>普通</source>
      <translation>普通</translation>
    </message>
    <message>
      <source>困難</source>
      <translation>困难</translation>
    </message>
    <message>
      <source>未滿 18 歲</source>
      <translation>未满 18 岁</translation>
    </message>
    <message>
      <source>41 歲以上</source>
      <translation>41 岁以上</translation>
    </message>
    <message>
      <source>桌面沒有程式能打開遊戲說明。
請用瀏覽器打開這個檔案：
%1</source>
      <translation>桌面没有程序能打开游戏说明。
请用浏览器打开这个文件：
%1</translation>
    </message>
    <message>
      <source>找不到遊戲說明檔 %1。</source>
      <translation>找不到游戏说明文件 %1。</translation>
    </message>
    <message>
      <source>沒有中繼站可用：請設定網路排行榜伺服器，或用 --relay 指定中繼站.</source>
      <translation>没有可用的中继服务器：请设置网络排行榜服务器，或用 --relay 指定中继服务器。</translation>
    </message>
    <message>
      <source>連線Port %1已經被其他程式使用.</source>
      <translation>连接端口 %1 已经被其他程序使用.</translation>
    </message>
    <message>
      <source>沒有權限使用連線Port %1.</source>
      <translation>没有权限使用连接端口 %1.</translation>
    </message>
    <message>
      <source>無法在連線Port %1等待連線.</source>
      <translation>无法在连接端口 %1 等待连接.</translation>
    </message>
    <message>
      <source>找不到主機 %1.</source>
      <translation>找不到主机 %1.</translation>
    </message>
    <message>
      <source>主機 %1 拒絕連線.</source>
      <translation>主机 %1 拒绝连接.</translation>
    </message>
    <message>
      <source>無法連接主機 %1.</source>
      <translation>无法连接主机 %1.</translation>
    </message>
    <message>
      <source>找不到這個房間代碼，請確認後再輸入.</source>
      <translation>找不到这个房间代码，请确认后重新输入。</translation>
    </message>
    <message>
      <source>這個房間已經有人加入了.</source>
      <translation>这个房间已经有人加入了。</translation>
    </message>
    <message>
      <source>中繼站目前太忙，請稍後再試.</source>
      <translation>中继服务器目前太忙，请稍后再试。</translation>
    </message>
    <message>
      <source>您開的房間太多了，請先關閉其他房間.</source>
      <translation>您开的房间太多了，请先关闭其他房间。</translation>
    </message>
    <message>
      <source>輸入錯誤的房間代碼太多次，請十分鐘後再試.</source>
      <translation>输错房间代码的次数太多，请十分钟后再试。</translation>
    </message>
    <message>
      <source>中繼站的版本與遊戲不同，請更新遊戲.</source>
      <translation>中继服务器的版本与游戏不同，请更新游戏。</translation>
    </message>
    <message>
      <source>中繼站無法辨識連線要求.</source>
      <translation>中继服务器无法识别连接请求。</translation>
    </message>
    <message>
      <source>與中繼站的連線逾時.</source>
      <translation>与中继服务器的连接超时。</translation>
    </message>
    <message>
      <source>房間等候太久，已經關閉，請重新開房間.</source>
      <translation>房间等待太久，已经关闭，请重新开房间。</translation>
    </message>
    <message>
      <source>與中繼站的連線已經中斷.</source>
      <translation>与中继服务器的连接已经中断。</translation>
    </message>
    <message>
      <source>中繼站的回應無法辨識.</source>
      <translation>无法识别中继服务器的响应。</translation>
    </message>
    <message>
      <source>這不是 http 或 https 的網址。</source>
      <translation>这不是 http 或 https 的网址。</translation>
    </message>
    <message>
      <source>連不上這個伺服器：%1</source>
      <translation>连不上这个服务器：%1</translation>
    </message>
    <message>
      <source>這個伺服器不是可以使用的網路排行榜。</source>
      <translation>这个服务器不是可以使用的网络排行榜。</translation>
    </message>
    <message>
      <source>正在上傳分數到網路排行榜，請稍候…</source>
      <translation>正在上传分数到网络排行榜，请稍候…</translation>
    </message>
    <message>
      <source>檔案已損壞</source>
      <translation>文件已损坏</translation>
    </message>
    <message>
      <source>Parvek 已經在執行中，但沒有回應。
同一個資料夾只能開一個 Parvek；
要再開一個，請加上 --data-dir 指定另一個資料夾。</source>
      <translation>Parvek 已经在运行中，但没有回应。
同一个文件夹只能开一个 Parvek；
要再开一个，请加上 --data-dir 指定另一个文件夹。</translation>
    </message>
    <message>
      <source>這個資料夾是唯讀的</source>
      <translation>这个文件夹是只读的</translation>
    </message>
    <message>
      <source>磁碟空間已滿</source>
      <translation>磁盘空间已满</translation>
    </message>
    <message>
      <source>已經用完磁碟配額</source>
      <translation>已经用完磁盘配额</translation>
    </message>
    <message>
      <source>沒有寫入這個資料夾的權限</source>
      <translation>没有写入这个文件夹的权限</translation>
    </message>
    <message>
      <source>找不到這個資料夾</source>
      <translation>找不到这个文件夹</translation>
    </message>
    <message>
      <source>無法寫入（%1）</source>
      <translation>无法写入（%1）</translation>
    </message>
    <message>
      <source>無法存檔到這個資料夾：
%1
原因：%2。

遊戲照常進行，但這次的成績與設定在關閉遊戲後不會留下。</source>
      <translation>无法保存到这个文件夹：
%1
原因：%2。

游戏照常进行，但这次的成绩与设置在关闭游戏后不会留下。</translation>
    </message>
  </context>
</TS>
