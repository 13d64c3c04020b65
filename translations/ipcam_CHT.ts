<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>SetOperation</name>
    <message>
        <source>cameras of this family cannot be set</source>
        <translation>這個系列的攝像機不能設置</translation>
    </message>
    <message>
        <source>sent; the camera gives no answer, its next search reply shows whether it took the settings</source>
        <translation>已發送; 攝像機不回答, 下一次搜索時可以看到它是否接受了設置</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>沒有需要修改的: 所有值都和攝像機的相同</translation>
    </message>
</context>
<context>
    <name>K9Family</name>
    <message>
        <source>the camera accepted the settings</source>
        <translation>攝像機接受了設置</translation>
    </message>
    <message>
        <source>wrong user name or password: the camera refused the settings</source>
        <translation>用戶名或密碼錯誤: 攝像機拒絕了設置</translation>
    </message>
    <message>
        <source>the camera did not answer</source>
        <translation>攝像機沒有回答</translation>
    </message>
</context>
<context>
    <name>W4Family</name>
    <message>
        <source>the camera accepted the user name and password; the settings were sent</source>
        <translation>攝像機接受了用戶名和密碼; 設置已發送</translation>
    </message>
    <message>
        <source>the camera accepted the user name and password, but the settings could not be sent: %1</source>
        <translation>攝像機接受了用戶名和密碼, 但是設置無法發送: %1</translation>
    </message>
    <message>
        <source>the camera did not accept the user name and password (wrong account, or no answer); the settings were not sent</source>
        <translation>攝像機沒有接受用戶名和密碼 (帳號錯誤或沒有回答); 設置沒有發送</translation>
    </message>
</context>
<context>
    <name>SetConfinement</name>
    <message>
        <source>in the demo a camera may only move within %1, so that nothing leaves this computer: %2 is outside it</source>
        <translation>演示中攝像機只能在 %1 內移動, 這樣什麼都不會離開這台電腦: %2 在它之外</translation>
    </message>
    <message>
        <source>in the demo a camera keeps a fixed address within %1: there is no DHCP server</source>
        <translation>演示中攝像機保持 %1 內的固定地址: 沒有DHCP伺服器</translation>
    </message>
</context>
<context>
    <name>SearchSession</name>
    <message>
        <source>%1 cameras cannot be searched: %2</source>
        <translation>%1 攝像機無法搜索: %2</translation>
    </message>
    <message>
        <source>no network adapter with an IPv4 address is up and running, so no camera can answer</source>
        <translation>沒有已啟用並帶IPv4地址的網卡, 所以沒有攝像機能回答</translation>
    </message>
</context>
<context>
    <name>TW4Search</name>
    <message>
        <source>no W4 key is configured (setting "W4ScrambleKey", 16 hex digits)</source>
        <translation>沒有配置W4密鑰 (設置項 "W4ScrambleKey", 16位十六進制數)</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1: %2</translation>
    </message>
</context>
<context>
    <name>K5Codec</name>
    <message>
        <source>A value for the camera contains a line break; nothing was sent.</source>
        <translation>發給攝像機的值包含換行符; 什麼都沒有發送。</translation>
    </message>
</context>
<context>
    <name>UdpChannel</name>
    <message>
        <source>cannot bind UDP port %1: %2</source>
        <translation>無法綁定UDP端口 %1: %2</translation>
    </message>
    <message>
        <source>cannot join group %1 on port %2: %3</source>
        <translation>無法在端口 %2 上加入組播組 %1: %3</translation>
    </message>
</context>
<context>
    <name>WebCall</name>
    <message>
        <source>answered</source>
        <translation>已回答</translation>
    </message>
    <message>
        <source>login refused</source>
        <translation>登錄被拒絕</translation>
    </message>
    <message>
        <source>unexpected answer</source>
        <translation>意外的回答</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>沒有及時回答</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>連接被拒絕</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>無法訪問</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>不是IPv4地址</translation>
    </message>
    <message>
        <source>request refused before sending</source>
        <translation>請求在發送前被拒絕</translation>
    </message>
    <message>
        <source>reply too large</source>
        <translation>回答太大</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>login method not supported</source>
        <translation>不支援的登錄方式</translation>
    </message>
</context>
<context>
    <name>SoapXml</name>
    <message>
        <source>the message is larger than %1 bytes</source>
        <translation>消息大於 %1 位元組</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>不接受文件類型聲明</translation>
    </message>
    <message>
        <source>entity references are not accepted</source>
        <translation>不接受實體引用</translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation>元素嵌套超過 %1 層</translation>
    </message>
    <message>
        <source>the message holds no XML document</source>
        <translation>消息中沒有XML文件</translation>
    </message>
    <message>
        <source>the message is not well-formed XML (line %1: %2)</source>
        <translation>消息不是格式正確的XML (第 %1 行: %2)</translation>
    </message>
    <message>
        <source>the message is not a SOAP 1.2 envelope</source>
        <translation>消息不是SOAP 1.2信封</translation>
    </message>
    <message>
        <source>the SOAP envelope has no body</source>
        <translation>SOAP信封沒有正文</translation>
    </message>
</context>
<context>
    <name>OnvifSoap</name>
    <message>
        <source>a value for the camera holds characters XML cannot carry; nothing was sent</source>
        <translation>發給攝像機的值包含XML無法表示的字符; 什麼都沒有發送</translation>
    </message>
    <message>
        <source>not an IPv4 address: %1</source>
        <translation>不是IPv4地址: %1</translation>
    </message>
    <message>
        <source>port 0 cannot be set</source>
        <translation>不能設置端口0</translation>
    </message>
    <message>
        <source>unknown network protocol: %1</source>
        <translation>未知的網絡協議: %1</translation>
    </message>
    <message>
        <source>the network interface has no token</source>
        <translation>網絡接口沒有標識</translation>
    </message>
    <message>
        <source>the prefix length %1 is not between 1 and 32</source>
        <translation>前綴長度 %1 不在1到32之間</translation>
    </message>
    <message>
        <source>the time for the account token is not valid</source>
        <translation>帳號令牌的時間無效</translation>
    </message>
    <message>
        <source>the camera answered with a fault: %1</source>
        <translation>攝像機回答了錯誤: %1</translation>
    </message>
    <message>
        <source>the camera's reply is not an answer to %1</source>
        <translation>攝像機的回答不是對 %1 的回答</translation>
    </message>
    <message>
        <source>the camera reported no UTC time</source>
        <translation>攝像機沒有報告UTC時間</translation>
    </message>
    <message>
        <source>the camera's time is not a valid date and time</source>
        <translation>攝像機的時間不是有效的日期和時間</translation>
    </message>
    <message>
        <source>not an IPv6 address: %1</source>
        <translation>不是 IPv6 位址: %1</translation>
    </message>
    <message>
        <source>the camera reported no endpoint reference</source>
        <translation>攝像機沒有報告端點引用</translation>
    </message>
</context>
<context>
    <name>HttpDigest</name>
    <message>
        <source>the camera's login challenge is malformed</source>
        <translation>攝像機的登錄質詢格式錯誤</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1</source>
        <translation>攝像機要求本工具不支援的登錄方式: %1</translation>
    </message>
    <message>
        <source>the camera asks for no Digest login</source>
        <translation>攝像機沒有要求Digest登錄</translation>
    </message>
    <message>
        <source>the user name, password or request cannot be written in a Digest header</source>
        <translation>用戶名、密碼或請求無法寫入Digest頭</translation>
    </message>
</context>
<context>
    <name>OnvifFamily</name>
    <message>
        <source>standard cameras are set over their web server</source>
        <translation>標準攝像機通過其Web伺服器設置</translation>
    </message>
</context>
<context>
    <name>OnvifSetter</name>
    <message>
        <source>the camera refused the user name or password; nothing was changed</source>
        <translation>攝像機拒絕了用戶名或密碼; 什麼都沒有修改</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; 什麼都沒有修改</translation>
    </message>
    <message>
        <source>%1 (at %2); no later setting was sent</source>
        <translation>%1 (在 %2 時); 後面的設置沒有發送</translation>
    </message>
    <message>
        <source>the camera did not answer; nothing was changed</source>
        <translation>攝像機沒有回答; 什麼都沒有修改</translation>
    </message>
    <message>
        <source>the camera's settings could not be read (%1); nothing was sent</source>
        <translation>無法讀取攝像機的設置 (%1); 什麼都沒有發送</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>沒有需要修改的: 所有值都和攝像機的相同</translation>
    </message>
    <message>
        <source>the camera's name cannot be changed</source>
        <translation>攝像機的名稱不能修改</translation>
    </message>
    <message>
        <source>the camera reports no HTTP port that could be changed; nothing was sent</source>
        <translation>攝像機沒有報告可以修改的HTTP端口; 什麼都沒有發送</translation>
    </message>
    <message>
        <source>the subnet mask %1 is not a valid mask; nothing was sent</source>
        <translation>子網掩碼 %1 不是有效的掩碼; 什麼都沒有發送</translation>
    </message>
    <message>
        <source>%1 cannot be sent (%2); nothing was sent</source>
        <translation>%1 無法發送 (%2); 什麼都沒有發送</translation>
    </message>
    <message>
        <source>the camera took every setting</source>
        <translation>攝像機接受了所有設置</translation>
    </message>
    <message>
        <source>the camera took every setting; they take effect when it restarts</source>
        <translation>攝像機接受了所有設置; 重啟後生效</translation>
    </message>
    <message>
        <source>the camera took every setting and is restarting</source>
        <translation>攝像機接受了所有設置, 正在重啟</translation>
    </message>
    <message>
        <source>the camera refused the user name or password at %1; no later setting was sent</source>
        <translation>攝像機在 %1 時拒絕了用戶名或密碼; 後面的設置沒有發送</translation>
    </message>
    <message>
        <source>%1: sent, the camera may have taken it (%2); no later setting was sent</source>
        <translation>%1: 已發送, 攝像機可能已經接受 (%2); 後面的設置沒有發送</translation>
    </message>
    <message>
        <source>the connection closed without an answer</source>
        <translation>連接在回答之前關閉了</translation>
    </message>
    <message>
        <source>another device answers at this address; nothing was sent</source>
        <translation>這個位址上回答的是另一台設備; 什麼都沒有發送</translation>
    </message>
    <message>
        <source>the camera reports its address as %1, not %2 where it was found (NAT or port forwarding): its address, mask and DHCP cannot be changed from here</source>
        <translation>攝像機報告的位址是 %1, 不是找到它的 %2 (NAT 或端口轉發): 不能在這裡修改它的位址, 掩碼和 DHCP</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; 什麼都沒有發送</translation>
    </message>
    <message>
        <source>the camera took the other settings; not sent: %1</source>
        <translation>攝像機接受了其他設置; 沒有發送: %1</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; nothing was changed</source>
        <translation>攝像機要求本工具不支援的登入方式: %1; 什麼都沒有修改</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; no later setting was sent</source>
        <translation>攝像機要求本工具不支援的登入方式: %1; 後面的設置沒有發送</translation>
    </message>
    <message>
        <source>the camera refused %1: %2; no later setting was sent</source>
        <translation>攝像機拒絕了 %1: %2; 後面的設置沒有發送</translation>
    </message>
</context>
<context>
    <name>CameraUri</name>
    <message>
        <source>the camera handed back no usable address: %1</source>
        <translation>攝像機給出的位址不能使用: %1</translation>
    </message>
    <message>
        <source>the camera handed back an address on another host (%1), not where it was found (%2); it is not used</source>
        <translation>攝像機給出的位址在另一台主機上 (%1), 不是找到它的地方 (%2); 不使用它</translation>
    </message>
</context>
<context>
    <name>SearchTargets</name>
    <message>
        <source>not an address a camera can have (0.x.x.x, multicast or broadcast)</source>
        <translation>不是攝像機可以使用的位址 (0.x.x.x, 群播或廣播)</translation>
    </message>
    <message>
        <source>not an address block (such as 198.51.100.0/24)</source>
        <translation>不是位址段 (例如 198.51.100.0/24)</translation>
    </message>
    <message>
        <source>larger than a /16 (65536 addresses); split it into /16 blocks or smaller</source>
        <translation>大於 /16 (65536 個位址); 請分成 /16 或更小的位址段</translation>
    </message>
    <message>
        <source>not an address range (such as 192.0.2.10-192.0.2.40)</source>
        <translation>不是位址範圍 (例如 192.0.2.10-192.0.2.40)</translation>
    </message>
    <message>
        <source>the range ends before it begins</source>
        <translation>範圍的結束位址在開始位址之前</translation>
    </message>
    <message>
        <source>more than 65536 addresses; split it into ranges of a /16 or fewer</source>
        <translation>超過 65536 個位址; 請分成不超過 /16 的範圍</translation>
    </message>
    <message>
        <source>not an IPv4 address, range or block</source>
        <translation>不是 IPv4 位址, 位址範圍或位址段</translation>
    </message>
</context>
<context>
    <name>K5Family</name>
    <message>
        <source>K5 cameras answer only to their multicast group, which does not cross a router: they are found on this PC's own networks only</source>
        <translation>K5 攝像機只回答到它們的群播組, 群播不能穿過路由器: 只能在本機所在的網路中找到它們</translation>
    </message>
</context>
<context>
    <name>CameraIdentity</name>
    <message>
        <source>shares its identity with %1</source>
        <translation>與 %1 共用同一個身分</translation>
    </message>
</context>
<context>
    <name>OnvifMedia</name>
    <message>
        <source>the camera's media service is not on plain HTTP: %1</source>
        <translation>攝像機的媒體服務不在普通 HTTP 上: %1</translation>
    </message>
    <message>
        <source>the camera gave no stream address</source>
        <translation>攝像機沒有給出碼流位址</translation>
    </message>
    <message>
        <source>not an RTSP address: %1</source>
        <translation>不是 RTSP 位址: %1</translation>
    </message>
    <message>
        <source>the camera offers no media service</source>
        <translation>攝像機沒有媒體服務</translation>
    </message>
    <message>
        <source>the snapshot is not on plain HTTP: %1</source>
        <translation>快照不在普通 HTTP 上: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDevFinder</name>
    <message>
        <source>查找器</source>
        <translation>網絡攝像機·搜索配置設備</translation>
    </message>
    <message>
        <source>当前电脑信息</source>
        <translation>當前電腦信息</translation>
    </message>
    <message>
        <source>网卡:</source>
        <translation>網卡:</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>子網掩碼:</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>網關:</translation>
    </message>
    <message>
        <source>主DNS服务器:</source>
        <translation>主DNS服務器:</translation>
    </message>
    <message>
        <source>备用DNS服务器:</source>
        <translation>備用DNS服務器:</translation>
    </message>
    <message>
        <source>自动设置</source>
        <translation>自動設置</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>設備列表</translation>
    </message>
    <message>
        <source>名称</source>
        <comment>list column</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>共有设备:</source>
        <translation>共有設備:</translation>
    </message>
    <message>
        <source>导出(&amp;E)</source>
        <translation>導出(&amp;E)</translation>
    </message>
    <message>
        <source>导出文件 (*.txt)</source>
        <comment>save dialog: file type</comment>
        <translation>導出文件 (*.txt)</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <comment>export: a name typed without extension got one; %1: the file</comment>
        <translation>%1 已存在。要替換它嗎？</translation>
    </message>
    <message>
        <source>W4 密钥…</source>
        <comment>row menu: the key W4 cameras share</comment>
        <translation>W4 密鑰…</translation>
    </message>
    <message>
        <source>按地址查找: 已询问 %1 / %2 个地址</source>
        <comment>status line while the search by address runs its first round</comment>
        <translation>按地址查找: 已詢問 %1 / %2 個地址</translation>
    </message>
    <message>
        <source>按地址查找: %1 个地址都已询问, 仍在继续</source>
        <comment>status line once the search by address asked every address</comment>
        <translation>按地址查找: %1 個地址都已詢問, 仍在繼續</translation>
    </message>
    <message>
        <source>正在用账号读取 %1…</source>
        <comment>%1: the camera</comment>
        <translation>正在用賬號讀取 %1…</translation>
    </message>
    <message>
        <source>读取已取消</source>
        <translation>讀取已取消</translation>
    </message>
    <message>
        <source>正在设置 %1…</source>
        <comment>%1: the camera</comment>
        <translation>正在設置 %1…</translation>
    </message>
    <message>
        <source>正在读取 %1 的云ID…</source>
        <comment>%1: the camera</comment>
        <translation>正在讀取 %1 的雲ID…</translation>
    </message>
    <message>
        <source>云ID: 已取消</source>
        <translation>雲ID: 已取消</translation>
    </message>
    <message>
        <source>只是读取, 取消它不会改变摄像机。</source>
        <translation>只是讀取, 取消它不會改變攝像機。</translation>
    </message>
    <message>
        <source>已将 %1 台摄像机保存到 %2</source>
        <comment>status line after an export; %1: how many, %2: the file</comment>
        <translation>已將 %1 台攝像機保存到 %2</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>應用(&amp;A)</translation>
    </message>
    <message>
        <source>请输入HTTP端口 </source>
        <translation>請輸入HTTP端口 </translation>
    </message>
    <message>
        <source>确定要根据当前电脑信息来自动配置选中的网络摄像机?点"确定"之后,请等待一到两分钟。</source>
        <translation>確定要根據當前電腦信息來自動配置選中的網絡攝像機?點"確定"之後,請等待一到兩分鐘。</translation>
    </message>
    <message>
        <source>当前的连网方式不是"固定的IP地址（静态IP）"，不能使用自动设置功能.  </source>
        <translation>當前的連網方式不是"固定的IP地址（靜態IP）"，不能使用自動設置功能.  </translation>
    </message>
    <message>
        <source>共有设备: </source>
        <translation>共有設備:</translation>
    </message>
    <message>
        <source>不能连接到</source>
        <translation>不能連接到</translation>
    </message>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>用戶名或密碼錯誤，請確認!</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>設置沒有完成: %1</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>有些攝像機無法搜索:
%1</translation>
    </message>
    <message>
        <source>获取云号失败: %1</source>
        <translation>獲取雲號失敗: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>沒有需要修改的參數: 所有的值都和攝像機當前的一樣。</translation>
    </message>
    <message>
        <source>无法打开无线设置: %1</source>
        <translation>無法打開無線設置: %1</translation>
    </message>
    <message>
        <source>未发送</source>
        <comment>a value typed into the pane that a failed set did not deliver</comment>
        <translation>未發送</translation>
    </message>
    <message>
        <source>设置地址…</source>
        <translation>設置地址…</translation>
    </message>
    <message>
        <source>给选中的摄像机依次设置地址 (按住 Ctrl 或 Shift 可选择多台)</source>
        <translation>給選中的攝像機依次設置地址 (按住 Ctrl 或 Shift 可選擇多台)</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>網關</translation>
    </message>
    <message>
        <source>网卡</source>
        <comment>list column</comment>
        <translation>網卡</translation>
    </message>
    <message>
        <source>型号</source>
        <comment>list column</comment>
        <translation>型號</translation>
    </message>
    <message>
        <source>序列号</source>
        <comment>list column</comment>
        <translation>序號</translation>
    </message>
    <message>
        <source>筛选 (Ctrl+F)</source>
        <translation>篩選 (Ctrl+F)</translation>
    </message>
    <message>
        <source>筛选设备列表</source>
        <translation>篩選設備列表</translation>
    </message>
    <message>
        <source>显示 %1 / 共 %2</source>
        <translation>顯示 %1 / 共 %2</translation>
    </message>
    <message>
        <source>没有应答</source>
        <translation>沒有應答</translation>
    </message>
    <message>
        <source>复制 IP 地址</source>
        <translation>複製 IP 地址</translation>
    </message>
    <message>
        <source>复制 MAC 地址</source>
        <translation>複製 MAC 地址</translation>
    </message>
    <message>
        <source>复制行</source>
        <translation>複製行</translation>
    </message>
    <message>
        <source>打开摄像机网页</source>
        <translation>打開攝像機網頁</translation>
    </message>
    <message>
        <source>无线设置…</source>
        <translation>無線設置…</translation>
    </message>
    <message>
        <source>移除不再应答的行</source>
        <translation>移除不再應答的行</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>篩選</translation>
    </message>
</context>
<context>
    <name>W4KeyPrompt</name>
    <message>
        <source>W4 密钥</source>
        <translation>W4 密鑰</translation>
    </message>
    <message>
        <source>设置 W4 摄像机需要与摄像机共用的密钥 (16 位十六进制数字)。</source>
        <translation>設置 W4 攝像機需要與攝像機共用的密鑰 (16 位十六進制數字)。</translation>
    </message>
    <message>
        <source>与 W4 摄像机共用的密钥 (16 位十六进制数字):</source>
        <translation>與 W4 攝像機共用的密鑰 (16 位十六進制數字):</translation>
    </message>
    <message>
        <source>请输入 16 位十六进制数字 (0-9, A-F)</source>
        <translation>請輸入 16 位十六進制數字 (0-9, A-F)</translation>
    </message>
</context>
<context>
    <name>AutoConfigStatus</name>
    <message>
        <source>自动设置: 正在设置…</source>
        <translation>自動設置: 正在設置…</translation>
    </message>
    <message>
        <source>自动设置: 完成</source>
        <translation>自動設置: 完成</translation>
    </message>
    <message>
        <source>自动设置: 什么也没有发送</source>
        <translation>自動設置: 什麼也沒有發送</translation>
    </message>
    <message>
        <source>自动设置: 没有需要修改的参数</source>
        <translation>自動設置: 沒有需要修改的參數</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 摄像机下次重启后生效</source>
        <translation>自動設置: 已發送, 攝像機下次重啟後生效</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 没有应答 (摄像机可能已经接受)</source>
        <translation>自動設置: 已發送, 沒有應答 (攝像機可能已經接受)</translation>
    </message>
    <message>
        <source>自动设置: 没有完成: %1</source>
        <comment>%1: what went wrong</comment>
        <translation>自動設置: 沒有完成: %1</translation>
    </message>
    <message>
        <source>摄像机拒绝了</source>
        <translation>攝像機拒絕了</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 等待摄像机带着新的参数回来…</source>
        <translation>自動設置: 已發送, 等待攝像機帶著新的參數回來…</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认: %1</source>
        <comment>%1: why</comment>
        <translation>自動設置: 已發送, 未確認: %1</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认</source>
        <translation>自動設置: 已發送, 未確認</translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
    <message>
        <source>设备信息</source>
        <translation>設備信息</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>连网方式</source>
        <translation>連網方式</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>網關</translation>
    </message>
    <message>
        <source>自动获取</source>
        <translation>自動獲取</translation>
    </message>
    <message>
        <source>主DNS服务器</source>
        <translation>主DNS服務器</translation>
    </message>
    <message>
        <source>备用DNS服务器</source>
        <translation>備用DNS服務器</translation>
    </message>
    <message>
        <source>内网访问地址</source>
        <translation>內網訪問地址</translation>
    </message>
    <message>
        <source>Velmora云号地址</source>
        <translation>Velmora雲號地址</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>Velmora云号密码</source>
        <translation>Velmora雲號密碼</translation>
    </message>
    <message>
        <source>设置WIFI</source>
        <translation>設置WIFI</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>獲取</translation>
    </message>
    <message>
        <source>Velmora智云号</source>
        <translation>Velmora智雲號</translation>
    </message>
    <message>
        <source>ADSL虚拟拨号（PPPoE）</source>
        <translation>ADSL虛擬撥號（PPPoE）</translation>
    </message>
    <message>
        <source>自动获取IP地址（动态IP）</source>
        <translation>自動獲取IP地址（動態IP）</translation>
    </message>
    <message>
        <source>固定的IP地址（静态IP）</source>
        <translation>固定的IP地址（靜態IP）</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>这台摄像机的名称是固定的, 不能修改</source>
        <translation>這台攝像機的名稱是固定的, 不能修改</translation>
    </message>
    <message>
        <source>在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP</source>
        <translation>在 %1 找到; 攝像機報告的位址是 %2 (NAT 或端口轉發): 不能在這裡修改它的位址, 掩碼和 DHCP</translation>
    </message>
    <message>
        <source>这个系列的摄像机没有云号</source>
        <comment>tool tip of the cloud-ID button</comment>
        <translation>這個系列的攝像機沒有雲號</translation>
    </message>
    <message>
        <source>这个系列的摄像机不能设置这一项</source>
        <comment>tool tip of a box the family's set cannot carry</comment>
        <translation>這個系列的攝像機不能設置這一項</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格: 显示的名称在空格上可能与摄像机的不同。这个系列的每次设置都会发送名称, 所以设置前请给它一个不含空格的名称。</source>
        <translation>這台攝像機的名稱含有空格: 顯示的名稱在空格上可能與攝像機的不同。這個系列的每次設置都會發送名稱, 所以設置前請給它一個不含空格的名稱。</translation>
    </message>
    <message>
        <source>读取这台摄像机的参数需要它的账号</source>
        <translation>讀取這台攝像機的參數需要它的帳號</translation>
    </message>
    <message>
        <source>登录…</source>
        <translation>登錄…</translation>
    </message>
    <message>
        <source>码流</source>
        <comment>the tab of a standard camera's media profiles</comment>
        <translation>碼流</translation>
    </message>
</context>
<context>
    <name>ApplyInput</name>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>請輸入有效的IP地址: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>請輸入有效的端口 (1-65535): %1</translation>
    </message>
</context>
<context>
    <name>InputChecks</name>
    <message>
        <source>%1 含有代码页 %2 无法表示的字符</source>
        <translation>%1 含有代碼頁 %2 無法表示的字符</translation>
    </message>
</context>
<context>
    <name>TfrmAuthInput</name>
    <message>
        <source>Konto:</source>
        <translation>帳號:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Sprawdź uwierzytelnienie</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Zapamiętane:</source>
        <translation>已記住的帳號:</translation>
    </message>
    <message>
        <source>Zapamiętaj jako:</source>
        <translation>記住為:</translation>
    </message>
</context>
<context>
    <name>AccountKeyring</name>
    <message>
        <source>这个系统没有钥匙环。</source>
        <translation>這個系統沒有鑰匙環。</translation>
    </message>
    <message>
        <source>没有钥匙环服务在 2 秒内应答。</source>
        <translation>沒有鑰匙環服務在 2 秒內應答。</translation>
    </message>
    <message>
        <source>钥匙环拒绝了访问: %1</source>
        <translation>鑰匙環拒絕了訪問: %1</translation>
    </message>
    <message>
        <source>钥匙环无法使用: %1</source>
        <translation>鑰匙環無法使用: %1</translation>
    </message>
    <message>
        <source>这个账号只保存在内存中, 直到程序关闭。</source>
        <translation>這個帳號只保存在內存中, 直到程序關閉。</translation>
    </message>
    <message>
        <source>请输入记住这个账号所用的名称 (例如现场的名称)。</source>
        <translation>請輸入記住這個帳號所用的名稱 (例如現場的名稱)。</translation>
    </message>
    <message>
        <source>钥匙环里没有名为 "%1" 的账号。</source>
        <translation>鑰匙環裡沒有名為 "%1" 的帳號。</translation>
    </message>
    <message>
        <source>无法从钥匙环读取 "%1": %2</source>
        <translation>無法從鑰匙環讀取 "%1": %2</translation>
    </message>
</context>
<context>
    <name>AccountPrompt</name>
    <message>
        <source>%1 的账号, %2</source>
        <translation>%1 的帳號, %2</translation>
    </message>
    <message>
        <source>%1 摄像机 "%2" (%3)</source>
        <translation>%1 攝像機 "%2" (%3)</translation>
    </message>
    <message>
        <source>%1 摄像机 (%2)</source>
        <translation>%1 攝像機 (%2)</translation>
    </message>
    <message>
        <source>%1 摄像机 %2</source>
        <translation>%1 攝像機 %2</translation>
    </message>
    <message>
        <source>用于设置</source>
        <translation>用於設置</translation>
    </message>
    <message>
        <source>用于读取它的参数</source>
        <translation>用於讀取它的參數</translation>
    </message>
    <message>
        <source>用于读取它的 Wi-Fi</source>
        <translation>用於讀取它的 Wi-Fi</translation>
    </message>
    <message>
        <source>用于读取它的云号</source>
        <translation>用於讀取它的雲號</translation>
    </message>
</context>
<context>
    <name>Tfrmauthority</name>
    <message>
        <source>Access</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DetailsReader</name>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>用戶名或密碼錯誤，請確認!</translation>
    </message>
    <message>
        <source>无法读取摄像机的参数: %1</source>
        <translation>無法讀取攝像機的參數: %1</translation>
    </message>
</context>
<context>
    <name>SetFlow</name>
    <message>
        <source>摄像机需要重启才能使用新的网络参数。现在重启摄像机吗?</source>
        <translation>攝像機需要重啟才能使用新的網絡參數。現在重啟攝像機嗎?</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>被拒絕: 用戶名或密碼錯誤</translation>
    </message>
    <message>
        <source>摄像机没有回答</source>
        <translation>攝像機沒有回答</translation>
    </message>
    <message>
        <source>已发送, 摄像机可能已经接受: %1</source>
        <translation>已發送, 攝像機可能已經接受: %1</translation>
    </message>
    <message>
        <source>没有发送: %1</source>
        <translation>沒有發送: %1</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>設置成功!</translation>
    </message>
    <message>
        <source>新的网络参数在摄像机下次重启之后生效。</source>
        <translation>新的網絡參數在攝像機下次重啟之後生效。</translation>
    </message>
    <message>
        <source>已发送</source>
        <comment>a set the camera does not answer: sent, not yet confirmed</comment>
        <translation>已發送</translation>
    </message>
    <message>
        <source>已确认</source>
        <comment>a search reply shows the camera's new values</comment>
        <translation>已確認</translation>
    </message>
    <message>
        <source>摄像机在 %1 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)</source>
        <comment>%1: the setting SetConfirmSeconds</comment>
        <translation>攝像機在 %1 秒內沒有帶著新的參數回來 (帳號錯誤, 或者它沒有接受修改)</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称</source>
        <translation>這台攝像機的名稱含有空格, 而這個系列的每次設置都會發送名稱: 請先給它一個不含空格的名稱</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>名稱 "%1" 含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔</translation>
    </message>
    <message>
        <source>用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>用戶名含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔</translation>
    </message>
    <message>
        <source>密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>密碼含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔</translation>
    </message>
</context>
<context>
    <name>SetWarning</name>
    <message>
        <source>新地址 %1 已被列表中的另一台摄像机使用: %2 %3</source>
        <translation>新地址 %1 已被列表中的另一台攝像機使用: %2 %3</translation>
    </message>
    <message>
        <source>新地址 %1 是这台电脑的网卡 %2 的地址</source>
        <translation>新地址 %1 是這台電腦的網卡 %2 的地址</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用</source>
        <translation>新地址 %1 是子網掩碼 %2 下的網絡地址, 不能給攝像機使用</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用</source>
        <translation>新地址 %1 是子網掩碼 %2 下的廣播地址, 不能給攝像機使用</translation>
    </message>
    <message>
        <source>子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0</source>
        <translation>子網掩碼 %1 無效: 必須是連續的掩碼, 例如 255.255.255.0</translation>
    </message>
    <message>
        <source>网关 %1 不在新地址 %2 的子网内</source>
        <translation>網關 %1 不在新地址 %2 的子網內</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。</source>
        <translation>這台電腦沒有網卡在新的子網 %1 內: 設置後攝像機會從列表中消失, 這台電腦也無法直接訪問它。要再次找到它, 請把 %2 加入搜索地址, 或給這台電腦設置一個該子網內的地址。</translation>
    </message>
    <message>
        <source>设置前发现以下问题:</source>
        <translation>設置前發現以下問題:</translation>
    </message>
    <message>
        <source>仍要设置吗?</source>
        <translation>仍要設置嗎?</translation>
    </message>
    <message>
        <source>仍然设置</source>
        <translation>仍然設置</translation>
    </message>
    <message>
        <source>新地址已被列表中的另一台摄像机使用</source>
        <translation>新地址已被列表中的另一台攝像機使用</translation>
    </message>
    <message>
        <source>新地址是这台电脑的地址</source>
        <translation>新地址是這台電腦的地址</translation>
    </message>
    <message>
        <source>新地址是子网的网络地址</source>
        <translation>新地址是子網的網絡地址</translation>
    </message>
    <message>
        <source>新地址是子网的广播地址</source>
        <translation>新地址是子網的廣播地址</translation>
    </message>
    <message>
        <source>子网掩码无效</source>
        <translation>子網掩碼無效</translation>
    </message>
    <message>
        <source>网关不在新的子网内</source>
        <translation>網關不在新的子網內</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网内</source>
        <translation>這台電腦沒有網卡在新的子網內</translation>
    </message>
    <message>
        <source>%1: 1 台摄像机</source>
        <translation>%1: 1 台攝像機</translation>
    </message>
    <message>
        <source>%1: %2 台摄像机</source>
        <translation>%1: %2 台攝像機</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>没有可以打开的浏览器。请把这个地址复制到浏览器中:

%1</source>
        <comment>Open with no browser; %1: the address</comment>
        <translation>沒有可以打開的瀏覽器。請把這個地址複製到瀏覽器中:

%1</translation>
    </message>
</context>
<context>
    <name>BatchSetDialog</name>
    <message>
        <source>设置地址</source>
        <translation>設置地址</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>子網掩碼:</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>網關:</translation>
    </message>
    <message>
        <source>主DNS服务器:</source>
        <translation>主DNS服務器:</translation>
    </message>
    <message>
        <source>备用DNS服务器:</source>
        <translation>備用DNS服務器:</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>不變</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>不变; {n} 为序号, 例如 门口 {n}</source>
        <translation>不變; {n} 為序號, 例如 門口 {n}</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>当前地址</source>
        <translation>當前地址</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>无法生成计划: %1</source>
        <translation>無法生成計劃: %1</translation>
    </message>
    <message>
        <source>不发送: %1</source>
        <translation>不發送: %1</translation>
    </message>
    <message>
        <source>请检查计划, 然后点 "设置": 共 %1 台摄像机, 其中 %2 台会被设置。</source>
        <translation>請檢查計劃, 然後點 "設置": 共 %1 台攝像機, 其中 %2 台會被設置。</translation>
    </message>
    <message>
        <source>填写起始地址等参数, 然后点 "预览"。已跳过列表中摄像机、这台电脑和网关使用的地址。</source>
        <translation>填寫起始地址等參數, 然後點 "預覽"。已跳過列表中攝像機、這台電腦和網關使用的地址。</translation>
    </message>
    <message>
        <source>正在设置, 一次一台摄像机。点 "停止" 会在下一台之前停止。</source>
        <translation>正在設置, 一次一台攝像機。點 "停止" 會在下一台之前停止。</translation>
    </message>
    <message>
        <source>读取参数…</source>
        <translation>讀取參數…</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>發送中…</translation>
    </message>
    <message>
        <source>已发送, 未确认</source>
        <translation>已發送, 未確認</translation>
    </message>
    <message>
        <source>已发送, 未确认: %1</source>
        <translation>已發送, 未確認: %1</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>已確認</translation>
    </message>
    <message>
        <source>无需修改</source>
        <translation>無需修改</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>被拒絕: 用戶名或密碼錯誤</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>無應答</translation>
    </message>
    <message>
        <source>地址已被摄像机使用</source>
        <translation>地址已被攝像機使用</translation>
    </message>
    <message>
        <source>地址是这台电脑的</source>
        <translation>地址是這台電腦的</translation>
    </message>
    <message>
        <source>网络或广播地址</source>
        <translation>網絡或廣播地址</translation>
    </message>
    <message>
        <source>掩码无效</source>
        <translation>掩碼無效</translation>
    </message>
    <message>
        <source>网关不在子网内</source>
        <translation>網關不在子網內</translation>
    </message>
    <message>
        <source>电脑不在该子网</source>
        <translation>電腦不在該子網</translation>
    </message>
    <message>
        <source>无应答: %1</source>
        <translation>無應答: %1</translation>
    </message>
    <message>
        <source>未发送: %1</source>
        <translation>未發送: %1</translation>
    </message>
    <message>
        <source>未开始</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>不再开始新的摄像机: 正在设置的摄像机会完成 (已发出的请求决不会中途放弃), 其余的摄像机不会开始。</source>
        <translation>不再開始新的攝像機: 正在設置的攝像機會完成 (已發出的請求決不會中途放棄), 其餘的攝像機不會開始。</translation>
    </message>
    <message>
        <source>已完成 %1 台, 共 %2 台, %3 台进行中: 正在设置 %4。点 "停止" 后不再开始新的摄像机。</source>
        <translation>已完成 %1 台, 共 %2 台, %3 台進行中: 正在設置 %4。點 "停止" 後不再開始新的攝像機。</translation>
    </message>
    <message>
        <source>正在设置, 一次最多 %1 台摄像机。点 "停止" 后不再开始新的摄像机。</source>
        <translation>正在設置, 一次最多 %1 台攝像機。點 "停止" 後不再開始新的攝像機。</translation>
    </message>
    <message>
        <source>正在停止: 进行中的 %1 台摄像机完成后不再发送。</source>
        <translation>正在停止: 進行中的 %1 台攝像機完成後不再發送。</translation>
    </message>
    <message>
        <source>每台摄像机都已轮到。正在等待搜索回复确认 %1 台摄像机… 点 "停止" 结束等待。</source>
        <translation>每台攝像機都已輪到。正在等待搜索回覆確認 %1 台攝像機… 點 "停止" 結束等待。</translation>
    </message>
    <message>
        <source>停止等待确认: 尚未确认的摄像机显示 "已发送, 未确认"。</source>
        <translation>停止等待確認: 尚未確認的攝像機顯示 "已發送, 未確認"。</translation>
    </message>
    <message>
        <source>已停止: %1 台中 %2 台已设置, %3 台已发送但未确认, %4 台未开始。</source>
        <translation>已停止: %1 台中 %2 台已設置, %3 台已發送但未確認, %4 台未開始。</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置。</source>
        <translation>完成: %1 台中 %2 台已設置。</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置, %3 台已发送但未确认。</source>
        <translation>完成: %1 台中 %2 台已設置, %3 台已發送但未確認。</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>这个系列不能设置</source>
        <translation>這個系列不能設置</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔 (它的每次设置都发送名称)</source>
        <translation>名稱 "%1" 含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔 (它的每次設置都發送名稱)</translation>
    </message>
</context>
<context>
    <name>TargetsDialog</name>
    <message>
        <source>要逐个搜索的地址 (路由器后面的摄像机), 每行一项: 一个地址, 地址范围 A-B, 或最大到 /16 的网段:</source>
        <translation>要逐個搜索的地址 (路由器後面的攝像機), 每行一項: 一個地址, 地址範圍 A-B, 或最大到 /16 的網段:</translation>
    </message>
    <message>
        <source>列表为空时不按地址搜索。</source>
        <translation>列表為空時不按地址搜索。</translation>
    </message>
    <message>
        <source>发送速率 (每秒数据包):</source>
        <translation>發送速率 (每秒數據包):</translation>
    </message>
    <message>
        <source>以下系列的摄像机不能按地址搜索:</source>
        <translation>以下系列的攝像機不能按地址搜索:</translation>
    </message>
    <message>
        <source>搜索地址有误, 请改正: %1</source>
        <translation>搜索地址有誤, 請改正: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>StreamsTab</name>
    <message>
        <source>码流</source>
        <comment>accessible name of the list of profiles</comment>
        <translation>碼流</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>幀率</translation>
    </message>
    <message>
        <source>复制</source>
        <comment>copies the address without the account</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>连同账号复制</source>
        <comment>copies rtsp://user:password@...</comment>
        <translation>連同帳號複製</translation>
    </message>
    <message>
        <source>无快照</source>
        <comment>the camera has none</comment>
        <translation>無快照</translation>
    </message>
    <message>
        <source>拍摄于 %1</source>
        <comment>%1: date and time</comment>
        <translation>拍攝於 %1</translation>
    </message>
    <message>
        <source>读取码流需要这台摄像机的账号</source>
        <translation>讀取碼流需要這台攝像機的帳號</translation>
    </message>
    <message>
        <source>正在读取…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>无法读取码流: %1</source>
        <translation>無法讀取碼流: %1</translation>
    </message>
    <message>
        <source>无法读取快照: %1</source>
        <translation>無法讀取快照: %1</translation>
    </message>
    <message>
        <source>无法显示这张图片</source>
        <translation>無法顯示這張圖片</translation>
    </message>
</context>
<context>
    <name>TWifiDialog</name>
    <message>
        <source>No access points found.</source>
        <translation>沒有找到無線網絡。</translation>
    </message>
    <message>
        <source>The camera did not confirm the new settings; they may not have been applied.</source>
        <translation>攝像機沒有確認新的設置，設置可能沒有生效。</translation>
    </message>
    <message>
        <source>Sent, not confirmed: the wait for the camera's answer was cancelled, and it may have taken the new settings.</source>
        <translation>已發送, 未確認: 等待攝像機應答時取消了, 攝像機可能已經接受了新的設置。</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>用戶名或密碼錯誤!</translation>
    </message>
    <message>
        <source>Shown as the camera reports it; this dialog does not change it.</source>
        <translation>顯示攝像機當前的設置，此處不能修改。</translation>
    </message>
    <message>
        <source>Please choose the security type.</source>
        <translation>請選擇安全類型。</translation>
    </message>
    <message>
        <source>The camera did not answer in time.</source>
        <translation>攝像機沒有及時響應。</translation>
    </message>
    <message>
        <source>The camera asks for a login method this tool does not support.</source>
        <translation>攝像機要求的登錄方式本工具不支援。</translation>
    </message>
    <message>
        <source>The camera cannot be reached.</source>
        <translation>無法連接到攝像機。</translation>
    </message>
    <message>
        <source>The camera's wireless settings could not be read.</source>
        <translation>無法讀取攝像機的無線設置。</translation>
    </message>
    <message>
        <source>The camera's list of access points could not be read.</source>
        <translation>無法讀取攝像機的無線網絡列表。</translation>
    </message>
    <message>
        <source>Signal strength: %1</source>
        <translation>信號強度：%1</translation>
    </message>
    <message>
        <source>%1, signal strength %2</source>
        <translation>%1，信號強度 %2</translation>
    </message>
    <message>
        <source>Waiting for the camera...</source>
        <translation>正在等待攝像機...</translation>
    </message>
    <message>
        <source>Set needs values that the camera did not report: %1. Please choose them first.</source>
        <translation>設置需要攝像機沒有報告的值：%1。請先選擇這些值。</translation>
    </message>
    <message>
        <source>"%1" holds characters that the code page %2 cannot carry: the camera would receive another text. Please change it.</source>
        <translation>"%1"中含有代碼頁 %2 無法表示的字符，攝像機會收到不同的文字。請修改。</translation>
    </message>
</context>
<context>
    <name>TfrmSetWifi</name>
    <message>
        <source>Set Wifi</source>
        <translation>設置WIFI</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>無線網絡列表</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Use Wifi</source>
        <translation>使用無線局域網</translation>
    </message>
    <message>
        <source>NetType</source>
        <translation>網絡類型</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Share Password</source>
        <translation>共享密鑰</translation>
    </message>
    <message>
        <source>Check Mode</source>
        <translation>驗證模式</translation>
    </message>
    <message>
        <source>PassWord Format</source>
        <translation>密鑰格式</translation>
    </message>
    <message>
        <source>Choose Password</source>
        <translation>選擇密鑰</translation>
    </message>
    <message>
        <source>Password1</source>
        <translation>密鑰 1</translation>
    </message>
    <message>
        <source>Password2</source>
        <translation>密鑰 2</translation>
    </message>
    <message>
        <source>Password3</source>
        <translation>密鑰 3</translation>
    </message>
    <message>
        <source>Password4</source>
        <translation>密鑰 4</translation>
    </message>
    <message>
        <source>Length of key 1</source>
        <translation>密鑰 1 長度</translation>
    </message>
    <message>
        <source>Length of key 2</source>
        <translation>密鑰 2 長度</translation>
    </message>
    <message>
        <source>Length of key 3</source>
        <translation>密鑰 3 長度</translation>
    </message>
    <message>
        <source>Length of key 4</source>
        <translation>密鑰 4 長度</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Set WIFI succeeed!</source>
        <translation>設置WIFI成功!</translation>
    </message>
    <message>
        <source>Set WIFI failed!username or password is wrong!</source>
        <translation>設置WIFI失敗!用戶名或密碼錯誤!</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>用戶名或密碼錯誤!</translation>
    </message>
</context>
<context>
    <name>Tfrmk5setwifi</name>
    <message>
        <source>K5 设置WiFi</source>
        <translation>H264設置WIFI</translation>
    </message>
    <message>
        <source>启用无线</source>
        <translation>啟用無線</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>無線網絡列表</translation>
    </message>
    <message>
        <source>连接模式</source>
        <translation>連接模式</translation>
    </message>
    <message>
        <source>安全类型</source>
        <translation>安全類型</translation>
    </message>
    <message>
        <source>WEP密钥类型</source>
        <translation>WEP密鑰類型</translation>
    </message>
    <message>
        <source>WEP密钥选项</source>
        <translation>WEP密鑰選項</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>密鑰</translation>
    </message>
    <message>
        <source>确认密钥</source>
        <translation>確認密鑰</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>点对点</source>
        <translation>點對點</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>16进制</source>
        <translation>16進制</translation>
    </message>
    <message>
        <source>ASCII码</source>
        <translation>ASCII碼</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>WIFI設置成功!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>WIFI設置失敗!用戶名或密碼錯誤!</translation>
    </message>
    <message>
        <source>The key and its confirmation differ.</source>
        <translation>密鑰與確認密鑰不一致。</translation>
    </message>
</context>
<context>
    <name>TfrmW4SetWIFI</name>
    <message>
        <source>W4 Set WIFI</source>
        <translation>W4設置無線網絡</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>無線網絡列表</translation>
    </message>
    <message>
        <source>运行模式</source>
        <translation>運行模式</translation>
    </message>
    <message>
        <source>无线类型</source>
        <translation>無線類型</translation>
    </message>
    <message>
        <source>传输率</source>
        <translation>傳輸率</translation>
    </message>
    <message>
        <source>认证类型</source>
        <translation>認證類型</translation>
    </message>
    <message>
        <source>加密类型</source>
        <translation>加密類型</translation>
    </message>
    <message>
        <source>默认密钥</source>
        <translation>默認密鑰</translation>
    </message>
    <message>
        <source>加密密钥</source>
        <translation>加密密鑰</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>WIFI設置成功!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>WIFI設置失敗!用戶名或密碼錯誤!</translation>
    </message>
    <message>
        <source>Please choose the channel and the authorization type.</source>
        <translation>請選擇信道和認證類型。</translation>
    </message>
</context>
<context>
    <name>Tfrmk9SetWifi</name>
    <message>
        <source>K9 Set WIFI</source>
        <translation>K9 WIFI設置</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>無線網絡列表</translation>
    </message>
    <message>
        <source>启用无线网络</source>
        <translation>啟用無線網絡</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>自動獲取IP</translation>
    </message>
    <message>
        <source>手动配置IP</source>
        <translation>手動配置IP</translation>
    </message>
    <message>
        <source>网络掩码</source>
        <translation>網絡掩碼</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>默認網関</translation>
    </message>
    <message>
        <source>请点击搜索按钮查找AP节点!</source>
        <translation>請點擊搜索按鈕查找AP節點!</translation>
    </message>
    <message>
        <source>设置WIFI 成功!</source>
        <translation>設置WIFI 成功!</translation>
    </message>
    <message>
        <source>请在列表中选择无线网络!</source>
        <translation>請在列表中選擇無線網絡!</translation>
    </message>
    <message>
        <source>The camera did not report its MAC address, which a save sends back: the settings cannot be saved. Close the dialog and open it again to read the camera once more.</source>
        <translation>攝像機沒有報告其MAC地址，而保存時需要將其發回：無法保存設置。請關閉對話框後重新打開，再次讀取攝像機。</translation>
    </message>
</context>
<context>
    <name>TfrmDev</name>
    <message>
        <source>精灵模式(&amp;W)</source>
        <translation>精靈模式(&amp;W)</translation>
    </message>
    <message>
        <source>高级模式(&amp;A)</source>
        <translation>高級模式(&amp;A)</translation>
    </message>
    <message>
        <source>一步一步按提示操作,适合第一次安装网络摄像机或者对</source>
        <translation>一步一步按提示操作,適合第一次安裝網絡攝像機或者對</translation>
    </message>
    <message>
        <source>网络摄像机不是很熟悉的客户使用。</source>
        <translation>網絡攝像機不是很熟悉的客戶使用。</translation>
    </message>
    <message>
        <source>手动设置网络摄像机的IP地址等参数,适合对网络摄像机</source>
        <translation>手動設置網絡攝像機的IP地址等參數,適合對網絡攝像機</translation>
    </message>
    <message>
        <source>安装比较熟悉的用户。</source>
        <translation>安裝比較熟悉的用戶。</translation>
    </message>
    <message>
        <source>注：该软件只能对同一个局域网的网络摄像机进行设置。</source>
        <translation>注：該軟件只能對同一個局域網的網絡攝像機進行設置。</translation>
    </message>
    <message>
        <source>下次进入时直接进入高级模式</source>
        <translation>下次進入時直接進入高級模式</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>选择设置模式</source>
        <translation>選擇設置模式</translation>
    </message>
    <message>
        <source>按照下图所示连接网络摄像机:</source>
        <translation>按照下圖所示連接網絡攝像機:</translation>
    </message>
    <message>
        <source>连接到路由器</source>
        <translation>連接到路由器</translation>
    </message>
    <message>
        <source>直接连接电脑</source>
        <translation>直接連接電腦</translation>
    </message>
    <message>
        <source>网络摄像机连接好。网络接口指示灯如上图所示，一个灯常亮，一个灯闪烁。如果不正常，请检查：</source>
        <translation>網絡攝像機連接好。網絡接口指示燈如上圖所示，一個燈常亮，一個燈閃爍。如果不正常，請檢查：</translation>
    </message>
    <message>
        <source>1.电源适配器是否正常；</source>
        <translation>1.電源適配器是否正常；</translation>
    </message>
    <message>
        <source>2.网线是否正常；</source>
        <translation>2.網線是否正常；</translation>
    </message>
    <message>
        <source>3.网线水晶头与接口接触是否正常；</source>
        <translation>3.網線水晶頭與接口接觸是否正常；</translation>
    </message>
    <message>
        <source>4.交换机/路由器是否正常；</source>
        <translation>4.交換機/路由器是否正常；</translation>
    </message>
    <message>
        <source>连接好网络摄像机之后，点击下一步。</source>
        <translation>連接好網絡攝像機之後，點擊下一步。</translation>
    </message>
    <message>
        <source>搜索到的网络摄像机：</source>
        <translation>搜索到的網絡攝像機：</translation>
    </message>
    <message>
        <source>如果设备没有出现在上面的列表，请检查：</source>
        <translation>如果設備沒有出現在上面的列表，請檢查：</translation>
    </message>
    <message>
        <source>1.是否按照第一步正确连接好了网络摄像机；</source>
        <translation>1.是否按照第一步正確連接好了網絡攝像機；</translation>
    </message>
    <message>
        <source>2.网络摄像机的IP地址是否和网络中其他电脑或设备冲突；</source>
        <translation>2.網絡攝像機的IP地址是否和網絡中其他電腦或設備衝突；</translation>
    </message>
    <message>
        <source>3.当前电脑是否运行了防火墙，阻止了程序搜索网络摄像机；</source>
        <translation>3.當前電腦是否運行了防火牆，阻止了程序搜索網絡攝像機；</translation>
    </message>
    <message>
        <source>选择需要设置的网络摄像机，然后点击下一步。</source>
        <translation>選擇需要設置的網絡攝像機，然後點擊下一步。</translation>
    </message>
    <message>
        <source>名称</source>
        <comment>list column</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>机身编码</source>
        <comment>list column</comment>
        <translation>機身編碼</translation>
    </message>
    <message>
        <source>版本号</source>
        <comment>list column</comment>
        <translation>版本號</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>網關</translation>
    </message>
    <message>
        <source>DNS服务器</source>
        <comment>list column</comment>
        <translation>DNS服務器</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>當前IP地址：</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>當前HTTP端口：</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>當前子網掩碼：</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>當前網關：</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>當前DNS服務器：</translation>
    </message>
    <message>
        <source>当前内网访问地址：</source>
        <translation>當前內網訪問地址：</translation>
    </message>
    <message>
        <source>注：出厂缺省访问账号为admin，密码为907315</source>
        <translation>注：出廠缺省訪問賬號為admin，密碼為907315</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>一键设置(&amp;K)</source>
        <translation>一鍵設置(&amp;K)</translation>
    </message>
    <message>
        <source>手动设置(&amp;M)</source>
        <translation>手動設置(&amp;M)</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>蘋果</translation>
    </message>
    <message>
        <source>第一步：连接线缆</source>
        <translation>第一步：連接線纜</translation>
    </message>
    <message>
        <source>第二步：选择设备</source>
        <translation>第二步：選擇設備</translation>
    </message>
    <message>
        <source>请先在列表中选择一台摄像机</source>
        <translation>請先在列表中選擇一台攝像機</translation>
    </message>
    <message>
        <source>第三步：设置IP地址</source>
        <translation>第三步：設置IP地址</translation>
    </message>
    <message>
        <source>第四步：手机Pivora软件下载</source>
        <translation>第四步：手機Pivora軟件下載</translation>
    </message>
    <message>
        <source>网络摄像机能正常访问到，可点"打开"按钮立即访问。</source>
        <translation>網絡攝像機能正常訪問到，可點"打開"按鈕立即訪問。</translation>
    </message>
    <message>
        <source>点击 "下一步" ,下载手机"Pivora"软件; 否则点击"上一步"按钮设置其它设备。</source>
        <translation>點擊 "下一步" ,下載手機"Pivora"軟件; 否則點擊"上一步"按鈕設置其它設備。</translation>
    </message>
    <message>
        <source>网络摄像机不能正常访问，请确定摄像机是否像"第一步"正常连接。</source>
        <translation>網絡攝像機不能正常訪問，請確定攝像機是否像"第一步"正常連接。</translation>
    </message>
    <message>
        <source>请检查网络是否正常!</source>
        <translation>請檢查網絡是否正常!</translation>
    </message>
    <message>
        <source>当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!</source>
        <translation>當前網絡攝像機的IP地址與一鍵設置的IP地址一樣，不需要設置!</translation>
    </message>
    <message>
        <source>参数设置成功!</source>
        <translation>參數設置成功!</translation>
    </message>
    <message>
        <source>参数设置失败，用户名或密码错误!</source>
        <translation>參數設置失敗，用戶名或密碼錯誤!</translation>
    </message>
    <message>
        <source>Velmora网络摄像机搜索软件</source>
        <translation>Velmora網絡攝像機搜索軟件</translation>
    </message>
    <message>
        <source>网络摄像机*查找器</source>
        <translation>網絡攝像機*查找器</translation>
    </message>
    <message>
        <source>正在检查网络摄像机能否访问...</source>
        <translation>正在檢查網絡攝像機能否訪問...</translation>
    </message>
    <message>
        <source>访问检查: 第 %1 次尝试, 共 %2 次…</source>
        <comment>%1: the attempt under way, %2: how many may be made</comment>
        <translation>訪問檢查: 第 %1 次嘗試, 共 %2 次…</translation>
    </message>
    <message>
        <source>访问检查: 能访问</source>
        <translation>訪問檢查: 能訪問</translation>
    </message>
    <message>
        <source>访问检查: 不能访问</source>
        <translation>訪問檢查: 不能訪問</translation>
    </message>
    <message>
        <source>访问检查: 已取消</source>
        <translation>訪問檢查: 已取消</translation>
    </message>
    <message>
        <source>取消检查</source>
        <translation>取消檢查</translation>
    </message>
    <message>
        <source>这个检查只读取摄像机的网页, 取消它是安全的。</source>
        <translation>這個檢查只讀取攝像機的網頁, 取消它是安全的。</translation>
    </message>
    <message>
        <source>检查已取消: 不知道网络摄像机能否访问。</source>
        <translation>檢查已取消: 不知道網絡攝像機能否訪問。</translation>
    </message>
    <message>
        <source>可点"打开"按钮试试访问; 或者点击"上一步"按钮设置其它设备。</source>
        <translation>可點"打開"按鈕試試訪問; 或者點擊"上一步"按鈕設置其它設備。</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>設置沒有完成: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>沒有需要修改的參數: 所有的值都和攝像機當前的一樣。</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>設置成功!</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>有些攝像機無法搜索:
%1</translation>
    </message>
    <message>
        <source>这台电脑没有可用的网络地址，请手动设置。</source>
        <translation>這台電腦沒有可用的網絡地址，請手動設置。</translation>
    </message>
</context>
<context>
    <name>TfrmManualSetIP</name>
    <message>
        <source>手动设置IP地址</source>
        <translation>手動設置IP地址</translation>
    </message>
    <message>
        <source>当前配置</source>
        <translation>當前配置</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>當前IP:</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>當前HTTP端口:</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>當前子網掩碼:</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>當前網關:</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>當前DNS服務器:</translation>
    </message>
    <message>
        <source>建议值：</source>
        <translation>建議值</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>請輸入有效的IP地址: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>請輸入有效的端口 (1-65535): %1</translation>
    </message>
</context>
</TS>
