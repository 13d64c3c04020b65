# Reasons the engine gives (set results, web outcomes, socket and file trouble). The windows
# show them after their own sentence ("设置没有完成: %1"...); the command-line tool installs no
# translator and prints the English source.
from texts_table import add


def e(ctx, src, chs, cht, ko):
    add(ctx, src, {"CHS": chs, "CHT": cht, "KOREA": ko})


S = "SetOperation"
e(S, "cameras of this family cannot be set", "这个系列的摄像机不能设置", "這個系列的攝像機不能設置",
  "이 시리즈의 카메라는 설정할 수 없습니다")
e(S, "sent; the camera gives no answer, its next search reply shows whether it took the settings",
  "已发送; 摄像机不回答, 下一次搜索时可以看到它是否接受了设置",
  "已發送; 攝像機不回答, 下一次搜索時可以看到它是否接受了設置",
  "전송했습니다. 카메라는 응답하지 않으며, 다음 검색 결과에서 설정 적용 여부를 알 수 있습니다")
e("K9Family", "the camera accepted the settings", "摄像机接受了设置", "攝像機接受了設置", "카메라가 설정을 받아들였습니다")
e("K9Family", "wrong user name or password: the camera refused the settings", "用户名或密码错误: 摄像机拒绝了设置",
  "用戶名或密碼錯誤: 攝像機拒絕了設置", "사용자 이름 또는 비밀번호가 틀렸습니다: 카메라가 설정을 거부했습니다")
e("K9Family", "the camera did not answer", "摄像机没有回答", "攝像機沒有回答", "카메라가 응답하지 않았습니다")
e(S, "nothing to change: every value is the camera's own", "没有需要修改的: 所有值都和摄像机的相同",
  "沒有需要修改的: 所有值都和攝像機的相同", "변경할 내용이 없습니다: 모든 값이 카메라의 값과 같습니다")
e("W4Family", "the camera accepted the user name and password; the settings were sent", "摄像机接受了用户名和密码; 设置已发送",
  "攝像機接受了用戶名和密碼; 設置已發送", "카메라가 사용자 이름과 비밀번호를 받아들였습니다. 설정을 전송했습니다")
e("W4Family", "the camera accepted the user name and password, but the settings could not be sent: %1",
  "摄像机接受了用户名和密码, 但是设置无法发送: %1", "攝像機接受了用戶名和密碼, 但是設置無法發送: %1",
  "카메라가 사용자 이름과 비밀번호를 받아들였지만 설정을 전송할 수 없습니다: %1")
e("W4Family", "the camera did not accept the user name and password (wrong account, or no answer); the settings were not sent",
  "摄像机没有接受用户名和密码 (账号错误或没有回答); 设置没有发送",
  "攝像機沒有接受用戶名和密碼 (帳號錯誤或沒有回答); 設置沒有發送",
  "카메라가 사용자 이름과 비밀번호를 받아들이지 않았습니다(계정 오류 또는 응답 없음). 설정을 전송하지 않았습니다")

C = "SetConfinement"
e(C, "in the demo a camera may only move within %1, so that nothing leaves this computer: %2 is outside it",
  "演示中摄像机只能在 %1 内移动, 这样什么都不会离开这台电脑: %2 在它之外",
  "演示中攝像機只能在 %1 內移動, 這樣什麼都不會離開這台電腦: %2 在它之外",
  "데모에서는 아무것도 이 컴퓨터를 벗어나지 않도록 카메라를 %1 안에서만 옮길 수 있습니다: %2은(는) 그 밖에 있습니다")
e(C, "in the demo a camera keeps a fixed address within %1: there is no DHCP server",
  "演示中摄像机保持 %1 内的固定地址: 没有DHCP服务器", "演示中攝像機保持 %1 內的固定地址: 沒有DHCP伺服器",
  "데모에서는 카메라가 %1 안의 고정 주소를 유지합니다: DHCP 서버가 없습니다")

e("SearchSession", "%1 cameras cannot be searched: %2", "%1 摄像机无法搜索: %2", "%1 攝像機無法搜索: %2",
  "%1 카메라를 검색할 수 없습니다: %2")
e("SearchSession", "no network adapter with an IPv4 address is up and running, so no camera can answer",
  "没有已启用并带IPv4地址的网卡, 所以没有摄像机能回答", "沒有已啟用並帶IPv4地址的網卡, 所以沒有攝像機能回答",
  "IPv4 주소가 있는 사용 중인 네트워크 카드가 없어 카메라가 응답할 수 없습니다")
e("TW4Search", "no W4 key is configured (setting \"W4ScrambleKey\", 16 hex digits)",
  "没有配置W4密钥 (设置项 \"W4ScrambleKey\", 16位十六进制数)", "沒有配置W4密鑰 (設置項 \"W4ScrambleKey\", 16位十六進制數)",
  "W4 키가 설정되지 않았습니다(설정 \"W4ScrambleKey\", 16자리 16진수)")
e("ExportFile", "cannot write %1: %2", "无法写入 %1: %2", "無法寫入 %1: %2", "%1에 쓸 수 없습니다: %2")
e("K5Codec", "A value for the camera contains a line break; nothing was sent.", "发给摄像机的值包含换行符; 什么都没有发送。",
  "發給攝像機的值包含換行符; 什麼都沒有發送。", "카메라에 보낼 값에 줄 바꿈이 있습니다. 아무것도 보내지 않았습니다.")
e("UdpChannel", "cannot bind UDP port %1: %2", "无法绑定UDP端口 %1: %2", "無法綁定UDP端口 %1: %2",
  "UDP 포트 %1에 바인딩할 수 없습니다: %2")
e("UdpChannel", "cannot join group %1 on port %2: %3", "无法在端口 %2 上加入组播组 %1: %3",
  "無法在端口 %2 上加入組播組 %1: %3", "포트 %2에서 그룹 %1에 가입할 수 없습니다: %3")

W = "WebCall"
for src, chs, cht, ko in [
    ("answered", "已回答", "已回答", "응답함"),
    ("login refused", "登录被拒绝", "登錄被拒絕", "로그인이 거부되었습니다"),
    ("unexpected answer", "意外的回答", "意外的回答", "예상하지 못한 응답"),
    ("no answer in time", "没有及时回答", "沒有及時回答", "제시간에 응답이 없습니다"),
    ("connection refused", "连接被拒绝", "連接被拒絕", "연결이 거부되었습니다"),
    ("unreachable", "无法访问", "無法訪問", "연결할 수 없습니다"),
    ("not an IPv4 address", "不是IPv4地址", "不是IPv4地址", "IPv4 주소가 아닙니다"),
    ("request refused before sending", "请求在发送前被拒绝", "請求在發送前被拒絕", "요청을 보내기 전에 거부했습니다"),
    ("reply too large", "回答太大", "回答太大", "응답이 너무 큽니다"),
    ("cancelled", "已取消", "已取消", "취소됨"),
    ("login method not supported", "不支持的登录方式", "不支援的登錄方式", "지원하지 않는 로그인 방식"),
]:
    e(W, src, chs, cht, ko)

X = "SoapXml"
for src, chs, cht, ko in [
    ("the message is larger than %1 bytes", "消息大于 %1 字节", "消息大於 %1 位元組", "메시지가 %1바이트보다 큽니다"),
    ("document type declarations are not accepted", "不接受文档类型声明", "不接受文件類型聲明", "문서 형식 선언은 허용되지 않습니다"),
    ("entity references are not accepted", "不接受实体引用", "不接受實體引用", "엔터티 참조는 허용되지 않습니다"),
    ("the elements nest deeper than %1 levels", "元素嵌套超过 %1 层", "元素嵌套超過 %1 層", "요소가 %1단계보다 깊게 중첩되어 있습니다"),
    ("the message holds no XML document", "消息中没有XML文档", "消息中沒有XML文件", "메시지에 XML 문서가 없습니다"),
    ("the message is not well-formed XML (line %1: %2)", "消息不是格式正确的XML (第 %1 行: %2)",
     "消息不是格式正確的XML (第 %1 行: %2)", "메시지가 올바른 XML이 아닙니다(%1행: %2)"),
    ("the message is not a SOAP 1.2 envelope", "消息不是SOAP 1.2信封", "消息不是SOAP 1.2信封", "메시지가 SOAP 1.2 봉투가 아닙니다"),
    ("the SOAP envelope has no body", "SOAP信封没有正文", "SOAP信封沒有正文", "SOAP 봉투에 본문이 없습니다"),
]:
    e(X, src, chs, cht, ko)

O = "OnvifSoap"
for src, chs, cht, ko in [
    ("a value for the camera holds characters XML cannot carry; nothing was sent",
     "发给摄像机的值包含XML无法表示的字符; 什么都没有发送", "發給攝像機的值包含XML無法表示的字符; 什麼都沒有發送",
     "카메라에 보낼 값에 XML로 표현할 수 없는 문자가 있습니다. 아무것도 보내지 않았습니다"),
    ("not an IPv4 address: %1", "不是IPv4地址: %1", "不是IPv4地址: %1", "IPv4 주소가 아닙니다: %1"),
    ("port 0 cannot be set", "不能设置端口0", "不能設置端口0", "포트 0은 설정할 수 없습니다"),
    ("unknown network protocol: %1", "未知的网络协议: %1", "未知的網絡協議: %1", "알 수 없는 네트워크 프로토콜: %1"),
    ("the network interface has no token", "网络接口没有标识", "網絡接口沒有標識", "네트워크 인터페이스에 식별자가 없습니다"),
    ("the prefix length %1 is not between 1 and 32", "前缀长度 %1 不在1到32之间", "前綴長度 %1 不在1到32之間",
     "접두사 길이 %1이(가) 1에서 32 사이가 아닙니다"),
    ("the time for the account token is not valid", "账号令牌的时间无效", "帳號令牌的時間無效", "계정 토큰의 시간이 올바르지 않습니다"),
    ("the camera answered with a fault: %1", "摄像机回答了错误: %1", "攝像機回答了錯誤: %1", "카메라가 오류로 응답했습니다: %1"),
    ("the camera's reply is not an answer to %1", "摄像机的回答不是对 %1 的回答", "攝像機的回答不是對 %1 的回答",
     "카메라의 응답이 %1에 대한 응답이 아닙니다"),
    ("the camera reported no UTC time", "摄像机没有报告UTC时间", "攝像機沒有報告UTC時間", "카메라가 UTC 시간을 알려 주지 않았습니다"),
    ("the camera's time is not a valid date and time", "摄像机的时间不是有效的日期和时间", "攝像機的時間不是有效的日期和時間",
     "카메라의 시간이 올바른 날짜와 시간이 아닙니다"),
]:
    e(O, src, chs, cht, ko)

D = "HttpDigest"
for src, chs, cht, ko in [
    ("the camera's login challenge is malformed", "摄像机的登录质询格式错误", "攝像機的登錄質詢格式錯誤",
     "카메라의 로그인 요청 형식이 잘못되었습니다"),
    ("the camera asks for a login method this tool does not support: %1", "摄像机要求本工具不支持的登录方式: %1",
     "攝像機要求本工具不支援的登錄方式: %1", "카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1"),
    ("the camera asks for no Digest login", "摄像机没有要求Digest登录", "攝像機沒有要求Digest登錄",
     "카메라가 Digest 로그인을 요구하지 않습니다"),
    ("the user name, password or request cannot be written in a Digest header", "用户名、密码或请求无法写入Digest头",
     "用戶名、密碼或請求無法寫入Digest頭", "사용자 이름, 비밀번호 또는 요청을 Digest 헤더에 쓸 수 없습니다"),
]:
    e(D, src, chs, cht, ko)

e("OnvifFamily", "standard cameras are set over their web server", "标准摄像机通过其Web服务器设置",
  "標準攝像機通過其Web伺服器設置", "표준 카메라는 웹 서버를 통해 설정합니다")

V = "OnvifSetter"
for src, chs, cht, ko in [
    ("the camera refused the user name or password; nothing was changed", "摄像机拒绝了用户名或密码; 什么都没有修改",
     "攝像機拒絕了用戶名或密碼; 什麼都沒有修改", "카메라가 사용자 이름 또는 비밀번호를 거부했습니다. 아무것도 변경하지 않았습니다"),
    ("%1; nothing was changed", "%1; 什么都没有修改", "%1; 什麼都沒有修改", "%1. 아무것도 변경하지 않았습니다"),
    ("%1 (at %2); no later setting was sent", "%1 (在 %2 时); 后面的设置没有发送", "%1 (在 %2 時); 後面的設置沒有發送",
     "%1(%2에서). 이후 설정은 보내지 않았습니다"),
    ("the camera did not answer; nothing was changed", "摄像机没有回答; 什么都没有修改", "攝像機沒有回答; 什麼都沒有修改",
     "카메라가 응답하지 않았습니다. 아무것도 변경하지 않았습니다"),
    ("the camera's settings could not be read (%1); nothing was sent", "无法读取摄像机的设置 (%1); 什么都没有发送",
     "無法讀取攝像機的設置 (%1); 什麼都沒有發送", "카메라 설정을 읽을 수 없습니다(%1). 아무것도 보내지 않았습니다"),
    ("nothing to change: every value is the camera's own", "没有需要修改的: 所有值都和摄像机的相同",
     "沒有需要修改的: 所有值都和攝像機的相同", "변경할 내용이 없습니다: 모든 값이 카메라의 값과 같습니다"),
    ("the camera's name cannot be changed", "摄像机的名称不能修改", "攝像機的名稱不能修改", "카메라 이름은 변경할 수 없습니다"),
    ("the camera reports no HTTP port that could be changed; nothing was sent", "摄像机没有报告可以修改的HTTP端口; 什么都没有发送",
     "攝像機沒有報告可以修改的HTTP端口; 什麼都沒有發送", "카메라가 변경할 수 있는 HTTP 포트를 알려 주지 않았습니다. 아무것도 보내지 않았습니다"),
    ("the subnet mask %1 is not a valid mask; nothing was sent", "子网掩码 %1 不是有效的掩码; 什么都没有发送",
     "子網掩碼 %1 不是有效的掩碼; 什麼都沒有發送", "서브넷 마스크 %1은(는) 올바른 마스크가 아닙니다. 아무것도 보내지 않았습니다"),
    ("%1 cannot be sent (%2); nothing was sent", "%1 无法发送 (%2); 什么都没有发送", "%1 無法發送 (%2); 什麼都沒有發送",
     "%1을(를) 보낼 수 없습니다(%2). 아무것도 보내지 않았습니다"),
    ("the camera took every setting", "摄像机接受了所有设置", "攝像機接受了所有設置", "카메라가 모든 설정을 받아들였습니다"),
    ("the camera took every setting; they take effect when it restarts", "摄像机接受了所有设置; 重启后生效",
     "攝像機接受了所有設置; 重啟後生效", "카메라가 모든 설정을 받아들였습니다. 다시 시작하면 적용됩니다"),
    ("the camera took every setting and is restarting", "摄像机接受了所有设置, 正在重启", "攝像機接受了所有設置, 正在重啟",
     "카메라가 모든 설정을 받아들였고 다시 시작하는 중입니다"),
    ("the camera refused the user name or password at %1; no later setting was sent",
     "摄像机在 %1 时拒绝了用户名或密码; 后面的设置没有发送", "攝像機在 %1 時拒絕了用戶名或密碼; 後面的設置沒有發送",
     "카메라가 %1에서 사용자 이름 또는 비밀번호를 거부했습니다. 이후 설정은 보내지 않았습니다"),
    ("%1: sent, the camera may have taken it (%2); no later setting was sent",
     "%1: 已发送, 摄像机可能已经接受 (%2); 后面的设置没有发送", "%1: 已發送, 攝像機可能已經接受 (%2); 後面的設置沒有發送",
     "%1: 전송했습니다. 카메라가 적용했을 수 있습니다(%2). 이후 설정은 보내지 않았습니다"),
    ("the connection closed without an answer", "连接在回答之前关闭了", "連接在回答之前關閉了", "응답 없이 연결이 끊어졌습니다"),
    ("another device answers at this address; nothing was sent", "这个地址上回答的是另一台设备; 什么都没有发送",
     "這個位址上回答的是另一台設備; 什麼都沒有發送", "이 주소에서 다른 장치가 응답합니다. 아무것도 보내지 않았습니다"),
    ("the camera reports its address as %1, not %2 where it was found (NAT or port forwarding): its address, mask and DHCP cannot be changed from here",
     "摄像机报告的地址是 %1, 不是找到它的 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP",
     "攝像機報告的位址是 %1, 不是找到它的 %2 (NAT 或端口轉發): 不能在這裡修改它的位址, 掩碼和 DHCP",
     "카메라가 알려 준 주소는 %1이며, 찾은 주소 %2가 아닙니다(NAT 또는 포트 포워딩): 여기서는 주소, 마스크, DHCP를 변경할 수 없습니다"),
    ("%1; nothing was sent", "%1; 什么都没有发送", "%1; 什麼都沒有發送", "%1. 아무것도 보내지 않았습니다"),
    ("the camera took the other settings; not sent: %1", "摄像机接受了其他设置; 没有发送: %1",
     "攝像機接受了其他設置; 沒有發送: %1", "카메라가 다른 설정을 받아들였습니다. 보내지 않은 것: %1"),
    ("the camera asks for a login method this tool does not support: %1; nothing was changed",
     "摄像机要求本工具不支持的登录方式: %1; 什么都没有修改", "攝像機要求本工具不支援的登入方式: %1; 什麼都沒有修改",
     "카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1. 아무것도 변경하지 않았습니다"),
    ("the camera asks for a login method this tool does not support: %1; no later setting was sent",
     "摄像机要求本工具不支持的登录方式: %1; 后面的设置没有发送", "攝像機要求本工具不支援的登入方式: %1; 後面的設置沒有發送",
     "카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1. 이후 설정은 보내지 않았습니다"),
    ("the camera refused %1: %2; no later setting was sent", "摄像机拒绝了 %1: %2; 后面的设置没有发送",
     "攝像機拒絕了 %1: %2; 後面的設置沒有發送", "카메라가 %1을(를) 거부했습니다: %2. 이후 설정은 보내지 않았습니다"),
]:
    e(V, src, chs, cht, ko)

e("OnvifSoap", "not an IPv6 address: %1", "不是 IPv6 地址: %1", "不是 IPv6 位址: %1", "IPv6 주소가 아닙니다: %1")
e("OnvifSoap", "the camera reported no endpoint reference", "摄像机没有报告端点引用", "攝像機沒有報告端點引用",
  "카메라가 엔드포인트 참조를 알려 주지 않았습니다")
e("CameraUri", "the camera handed back no usable address: %1", "摄像机给出的地址不能使用: %1", "攝像機給出的位址不能使用: %1",
  "카메라가 알려 준 주소를 사용할 수 없습니다: %1")
e("CameraUri", "the camera handed back an address on another host (%1), not where it was found (%2); it is not used",
  "摄像机给出的地址在另一台主机上 (%1), 不是找到它的地方 (%2); 不使用它",
  "攝像機給出的位址在另一台主機上 (%1), 不是找到它的地方 (%2); 不使用它",
  "카메라가 알려 준 주소는 다른 호스트(%1)에 있으며 찾은 곳(%2)이 아닙니다. 사용하지 않습니다")

X = "SearchTargets"
e(X, "not an address a camera can have (0.x.x.x, multicast or broadcast)",
  "不是摄像机可以使用的地址 (0.x.x.x, 组播或广播)", "不是攝像機可以使用的位址 (0.x.x.x, 群播或廣播)",
  "카메라가 가질 수 있는 주소가 아닙니다 (0.x.x.x, 멀티캐스트 또는 브로드캐스트)")
e(X, "not an address block (such as 198.51.100.0/24)", "不是地址段 (例如 198.51.100.0/24)",
  "不是位址段 (例如 198.51.100.0/24)", "주소 블록이 아닙니다 (예: 198.51.100.0/24)")
e(X, "larger than a /16 (65536 addresses); split it into /16 blocks or smaller",
  "大于 /16 (65536 个地址); 请分成 /16 或更小的地址段", "大於 /16 (65536 個位址); 請分成 /16 或更小的位址段",
  "/16 (주소 65536개)보다 큽니다. /16 이하의 블록으로 나누십시오")
e(X, "not an address range (such as 192.0.2.10-192.0.2.40)", "不是地址范围 (例如 192.0.2.10-192.0.2.40)",
  "不是位址範圍 (例如 192.0.2.10-192.0.2.40)", "주소 범위가 아닙니다 (예: 192.0.2.10-192.0.2.40)")
e(X, "the range ends before it begins", "范围的结束地址在开始地址之前", "範圍的結束位址在開始位址之前",
  "범위의 끝 주소가 시작 주소보다 앞에 있습니다")
e(X, "more than 65536 addresses; split it into ranges of a /16 or fewer",
  "超过 65536 个地址; 请分成不超过 /16 的范围", "超過 65536 個位址; 請分成不超過 /16 的範圍",
  "주소가 65536개를 넘습니다. /16 이하의 범위로 나누십시오")
e(X, "not an IPv4 address, range or block", "不是 IPv4 地址, 地址范围或地址段", "不是 IPv4 位址, 位址範圍或位址段",
  "IPv4 주소, 범위 또는 블록이 아닙니다")
e("K5Family", "K5 cameras answer only to their multicast group, which does not cross a router: they are found on this PC's own networks only",
  "K5 摄像机只回答到它们的组播组, 组播不能穿过路由器: 只能在本机所在的网络中找到它们",
  "K5 攝像機只回答到它們的群播組, 群播不能穿過路由器: 只能在本機所在的網路中找到它們",
  "K5 카메라는 멀티캐스트 그룹으로만 응답하며 멀티캐스트는 라우터를 넘지 못합니다: 이 PC의 네트워크에서만 찾을 수 있습니다")
e("CameraIdentity", "shares its identity with %1", "与 %1 共用同一个身份", "與 %1 共用同一個身分",
  "%1 과(와) 같은 식별자를 사용합니다")

# What a standard camera's media services hand back that is not used.
M = "OnvifMedia"
e(M, "the camera's media service is not on plain HTTP: %1", "摄像机的媒体服务不在普通 HTTP 上: %1",
  "攝像機的媒體服務不在普通 HTTP 上: %1", "카메라의 미디어 서비스가 일반 HTTP에 있지 않습니다: %1")
e(M, "the camera gave no stream address", "摄像机没有给出码流地址", "攝像機沒有給出碼流位址", "카메라가 스트림 주소를 주지 않았습니다")
e(M, "not an RTSP address: %1", "不是 RTSP 地址: %1", "不是 RTSP 位址: %1", "RTSP 주소가 아닙니다: %1")
e(M, "the camera offers no media service", "摄像机没有媒体服务", "攝像機沒有媒體服務", "카메라에 미디어 서비스가 없습니다")
e(M, "the snapshot is not on plain HTTP: %1", "快照不在普通 HTTP 上: %1", "快照不在普通 HTTP 上: %1",
  "스냅샷이 일반 HTTP에 있지 않습니다: %1")
