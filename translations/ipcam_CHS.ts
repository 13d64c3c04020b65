<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SetOperation</name>
    <message>
        <source>cameras of this family cannot be set</source>
        <translation>这个系列的摄像机不能设置</translation>
    </message>
    <message>
        <source>sent; the camera gives no answer, its next search reply shows whether it took the settings</source>
        <translation>已发送; 摄像机不回答, 下一次搜索时可以看到它是否接受了设置</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>没有需要修改的: 所有值都和摄像机的相同</translation>
    </message>
</context>
<context>
    <name>K9Family</name>
    <message>
        <source>the camera accepted the settings</source>
        <translation>摄像机接受了设置</translation>
    </message>
    <message>
        <source>wrong user name or password: the camera refused the settings</source>
        <translation>用户名或密码错误: 摄像机拒绝了设置</translation>
    </message>
    <message>
        <source>the camera did not answer</source>
        <translation>摄像机没有回答</translation>
    </message>
</context>
<context>
    <name>W4Family</name>
    <message>
        <source>the camera accepted the user name and password; the settings were sent</source>
        <translation>摄像机接受了用户名和密码; 设置已发送</translation>
    </message>
    <message>
        <source>the camera accepted the user name and password, but the settings could not be sent: %1</source>
        <translation>摄像机接受了用户名和密码, 但是设置无法发送: %1</translation>
    </message>
    <message>
        <source>the camera did not accept the user name and password (wrong account, or no answer); the settings were not sent</source>
        <translation>摄像机没有接受用户名和密码 (账号错误或没有回答); 设置没有发送</translation>
    </message>
</context>
<context>
    <name>SetConfinement</name>
    <message>
        <source>in the demo a camera may only move within %1, so that nothing leaves this computer: %2 is outside it</source>
        <translation>演示中摄像机只能在 %1 内移动, 这样什么都不会离开这台电脑: %2 在它之外</translation>
    </message>
    <message>
        <source>in the demo a camera keeps a fixed address within %1: there is no DHCP server</source>
        <translation>演示中摄像机保持 %1 内的固定地址: 没有DHCP服务器</translation>
    </message>
</context>
<context>
    <name>SearchSession</name>
    <message>
        <source>%1 cameras cannot be searched: %2</source>
        <translation>%1 摄像机无法搜索: %2</translation>
    </message>
    <message>
        <source>no network adapter with an IPv4 address is up and running, so no camera can answer</source>
        <translation>没有已启用并带IPv4地址的网卡, 所以没有摄像机能回答</translation>
    </message>
</context>
<context>
    <name>TW4Search</name>
    <message>
        <source>no W4 key is configured (setting "W4ScrambleKey", 16 hex digits)</source>
        <translation>没有配置W4密钥 (设置项 "W4ScrambleKey", 16位十六进制数)</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
</context>
<context>
    <name>K5Codec</name>
    <message>
        <source>A value for the camera contains a line break; nothing was sent.</source>
        <translation>发给摄像机的值包含换行符; 什么都没有发送。</translation>
    </message>
</context>
<context>
    <name>UdpChannel</name>
    <message>
        <source>cannot bind UDP port %1: %2</source>
        <translation>无法绑定UDP端口 %1: %2</translation>
    </message>
    <message>
        <source>cannot join group %1 on port %2: %3</source>
        <translation>无法在端口 %2 上加入组播组 %1: %3</translation>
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
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>unexpected answer</source>
        <translation>意外的回答</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>没有及时回答</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>无法访问</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>不是IPv4地址</translation>
    </message>
    <message>
        <source>request refused before sending</source>
        <translation>请求在发送前被拒绝</translation>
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
        <translation>不支持的登录方式</translation>
    </message>
</context>
<context>
    <name>SoapXml</name>
    <message>
        <source>the message is larger than %1 bytes</source>
        <translation>消息大于 %1 字节</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>不接受文档类型声明</translation>
    </message>
    <message>
        <source>entity references are not accepted</source>
        <translation>不接受实体引用</translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>the message holds no XML document</source>
        <translation>消息中没有XML文档</translation>
    </message>
    <message>
        <source>the message is not well-formed XML (line %1: %2)</source>
        <translation>消息不是格式正确的XML (第 %1 行: %2)</translation>
    </message>
    <message>
        <source>the message is not a SOAP 1.2 envelope</source>
        <translation>消息不是SOAP 1.2信封</translation>
    </message>
    <message>
        <source>the SOAP envelope has no body</source>
        <translation>SOAP信封没有正文</translation>
    </message>
</context>
<context>
    <name>OnvifSoap</name>
    <message>
        <source>a value for the camera holds characters XML cannot carry; nothing was sent</source>
        <translation>发给摄像机的值包含XML无法表示的字符; 什么都没有发送</translation>
    </message>
    <message>
        <source>not an IPv4 address: %1</source>
        <translation>不是IPv4地址: %1</translation>
    </message>
    <message>
        <source>port 0 cannot be set</source>
        <translation>不能设置端口0</translation>
    </message>
    <message>
        <source>unknown network protocol: %1</source>
        <translation>未知的网络协议: %1</translation>
    </message>
    <message>
        <source>the network interface has no token</source>
        <translation>网络接口没有标识</translation>
    </message>
    <message>
        <source>the prefix length %1 is not between 1 and 32</source>
        <translation>前缀长度 %1 不在1到32之间</translation>
    </message>
    <message>
        <source>the time for the account token is not valid</source>
        <translation>账号令牌的时间无效</translation>
    </message>
    <message>
        <source>the camera answered with a fault: %1</source>
        <translation>摄像机回答了错误: %1</translation>
    </message>
    <message>
        <source>the camera's reply is not an answer to %1</source>
        <translation>摄像机的回答不是对 %1 的回答</translation>
    </message>
    <message>
        <source>the camera reported no UTC time</source>
        <translation>摄像机没有报告UTC时间</translation>
    </message>
    <message>
        <source>the camera's time is not a valid date and time</source>
        <translation>摄像机的时间不是有效的日期和时间</translation>
    </message>
    <message>
        <source>not an IPv6 address: %1</source>
        <translation>不是 IPv6 地址: %1</translation>
    </message>
    <message>
        <source>the camera reported no endpoint reference</source>
        <translation>摄像机没有报告端点引用</translation>
    </message>
</context>
<context>
    <name>HttpDigest</name>
    <message>
        <source>the camera's login challenge is malformed</source>
        <translation>摄像机的登录质询格式错误</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1</source>
        <translation>摄像机要求本工具不支持的登录方式: %1</translation>
    </message>
    <message>
        <source>the camera asks for no Digest login</source>
        <translation>摄像机没有要求Digest登录</translation>
    </message>
    <message>
        <source>the user name, password or request cannot be written in a Digest header</source>
        <translation>用户名、密码或请求无法写入Digest头</translation>
    </message>
</context>
<context>
    <name>OnvifFamily</name>
    <message>
        <source>standard cameras are set over their web server</source>
        <translation>标准摄像机通过其Web服务器设置</translation>
    </message>
</context>
<context>
    <name>OnvifSetter</name>
    <message>
        <source>the camera refused the user name or password; nothing was changed</source>
        <translation>摄像机拒绝了用户名或密码; 什么都没有修改</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; 什么都没有修改</translation>
    </message>
    <message>
        <source>%1 (at %2); no later setting was sent</source>
        <translation>%1 (在 %2 时); 后面的设置没有发送</translation>
    </message>
    <message>
        <source>the camera did not answer; nothing was changed</source>
        <translation>摄像机没有回答; 什么都没有修改</translation>
    </message>
    <message>
        <source>the camera's settings could not be read (%1); nothing was sent</source>
        <translation>无法读取摄像机的设置 (%1); 什么都没有发送</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>没有需要修改的: 所有值都和摄像机的相同</translation>
    </message>
    <message>
        <source>the camera's name cannot be changed</source>
        <translation>摄像机的名称不能修改</translation>
    </message>
    <message>
        <source>the camera reports no HTTP port that could be changed; nothing was sent</source>
        <translation>摄像机没有报告可以修改的HTTP端口; 什么都没有发送</translation>
    </message>
    <message>
        <source>the subnet mask %1 is not a valid mask; nothing was sent</source>
        <translation>子网掩码 %1 不是有效的掩码; 什么都没有发送</translation>
    </message>
    <message>
        <source>%1 cannot be sent (%2); nothing was sent</source>
        <translation>%1 无法发送 (%2); 什么都没有发送</translation>
    </message>
    <message>
        <source>the camera took every setting</source>
        <translation>摄像机接受了所有设置</translation>
    </message>
    <message>
        <source>the camera took every setting; they take effect when it restarts</source>
        <translation>摄像机接受了所有设置; 重启后生效</translation>
    </message>
    <message>
        <source>the camera took every setting and is restarting</source>
        <translation>摄像机接受了所有设置, 正在重启</translation>
    </message>
    <message>
        <source>the camera refused the user name or password at %1; no later setting was sent</source>
        <translation>摄像机在 %1 时拒绝了用户名或密码; 后面的设置没有发送</translation>
    </message>
    <message>
        <source>%1: sent, the camera may have taken it (%2); no later setting was sent</source>
        <translation>%1: 已发送, 摄像机可能已经接受 (%2); 后面的设置没有发送</translation>
    </message>
    <message>
        <source>the connection closed without an answer</source>
        <translation>连接在回答之前关闭了</translation>
    </message>
    <message>
        <source>another device answers at this address; nothing was sent</source>
        <translation>这个地址上回答的是另一台设备; 什么都没有发送</translation>
    </message>
    <message>
        <source>the camera reports its address as %1, not %2 where it was found (NAT or port forwarding): its address, mask and DHCP cannot be changed from here</source>
        <translation>摄像机报告的地址是 %1, 不是找到它的 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; 什么都没有发送</translation>
    </message>
    <message>
        <source>the camera took the other settings; not sent: %1</source>
        <translation>摄像机接受了其他设置; 没有发送: %1</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; nothing was changed</source>
        <translation>摄像机要求本工具不支持的登录方式: %1; 什么都没有修改</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; no later setting was sent</source>
        <translation>摄像机要求本工具不支持的登录方式: %1; 后面的设置没有发送</translation>
    </message>
    <message>
        <source>the camera refused %1: %2; no later setting was sent</source>
        <translation>摄像机拒绝了 %1: %2; 后面的设置没有发送</translation>
    </message>
</context>
<context>
    <name>CameraUri</name>
    <message>
        <source>the camera handed back no usable address: %1</source>
        <translation>摄像机给出的地址不能使用: %1</translation>
    </message>
    <message>
        <source>the camera handed back an address on another host (%1), not where it was found (%2); it is not used</source>
        <translation>摄像机给出的地址在另一台主机上 (%1), 不是找到它的地方 (%2); 不使用它</translation>
    </message>
</context>
<context>
    <name>SearchTargets</name>
    <message>
        <source>not an address a camera can have (0.x.x.x, multicast or broadcast)</source>
        <translation>不是摄像机可以使用的地址 (0.x.x.x, 组播或广播)</translation>
    </message>
    <message>
        <source>not an address block (such as 198.51.100.0/24)</source>
        <translation>不是地址段 (例如 198.51.100.0/24)</translation>
    </message>
    <message>
        <source>larger than a /16 (65536 addresses); split it into /16 blocks or smaller</source>
        <translation>大于 /16 (65536 个地址); 请分成 /16 或更小的地址段</translation>
    </message>
    <message>
        <source>not an address range (such as 192.0.2.10-192.0.2.40)</source>
        <translation>不是地址范围 (例如 192.0.2.10-192.0.2.40)</translation>
    </message>
    <message>
        <source>the range ends before it begins</source>
        <translation>范围的结束地址在开始地址之前</translation>
    </message>
    <message>
        <source>more than 65536 addresses; split it into ranges of a /16 or fewer</source>
        <translation>超过 65536 个地址; 请分成不超过 /16 的范围</translation>
    </message>
    <message>
        <source>not an IPv4 address, range or block</source>
        <translation>不是 IPv4 地址, 地址范围或地址段</translation>
    </message>
</context>
<context>
    <name>K5Family</name>
    <message>
        <source>K5 cameras answer only to their multicast group, which does not cross a router: they are found on this PC's own networks only</source>
        <translation>K5 摄像机只回答到它们的组播组, 组播不能穿过路由器: 只能在本机所在的网络中找到它们</translation>
    </message>
</context>
<context>
    <name>CameraIdentity</name>
    <message>
        <source>shares its identity with %1</source>
        <translation>与 %1 共用同一个身份</translation>
    </message>
</context>
<context>
    <name>OnvifMedia</name>
    <message>
        <source>the camera's media service is not on plain HTTP: %1</source>
        <translation>摄像机的媒体服务不在普通 HTTP 上: %1</translation>
    </message>
    <message>
        <source>the camera gave no stream address</source>
        <translation>摄像机没有给出码流地址</translation>
    </message>
    <message>
        <source>not an RTSP address: %1</source>
        <translation>不是 RTSP 地址: %1</translation>
    </message>
    <message>
        <source>the camera offers no media service</source>
        <translation>摄像机没有媒体服务</translation>
    </message>
    <message>
        <source>the snapshot is not on plain HTTP: %1</source>
        <translation>快照不在普通 HTTP 上: %1</translation>
    </message>
</context>
<context>
    <name>TfrmAuthInput</name>
    <message>
        <source>Konto:</source>
        <translation>账号:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Sprawdź uwierzytelnienie</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Zapamiętane:</source>
        <translation>已记住的账号:</translation>
    </message>
    <message>
        <source>Zapamiętaj jako:</source>
        <translation>记住为:</translation>
    </message>
</context>
<context>
    <name>Tfrmauthority</name>
    <message>
        <source>Access</source>
        <translation>认证</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TWifiDialog</name>
    <message>
        <source>No access points found.</source>
        <translation>没有找到无线网络。</translation>
    </message>
    <message>
        <source>The camera did not confirm the new settings; they may not have been applied.</source>
        <translation>摄像机没有确认新的设置，设置可能没有生效。</translation>
    </message>
    <message>
        <source>Sent, not confirmed: the wait for the camera's answer was cancelled, and it may have taken the new settings.</source>
        <translation>已发送, 未确认: 等待摄像机应答时取消了, 摄像机可能已经接受了新的设置。</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>用户名或密码错误!</translation>
    </message>
    <message>
        <source>Shown as the camera reports it; this dialog does not change it.</source>
        <translation>显示摄像机当前的设置，此处不能修改。</translation>
    </message>
    <message>
        <source>Please choose the security type.</source>
        <translation>请选择安全类型。</translation>
    </message>
    <message>
        <source>The camera did not answer in time.</source>
        <translation>摄像机没有及时响应。</translation>
    </message>
    <message>
        <source>The camera asks for a login method this tool does not support.</source>
        <translation>摄像机要求的登录方式本工具不支持。</translation>
    </message>
    <message>
        <source>The camera cannot be reached.</source>
        <translation>无法连接到摄像机。</translation>
    </message>
    <message>
        <source>The camera's wireless settings could not be read.</source>
        <translation>无法读取摄像机的无线设置。</translation>
    </message>
    <message>
        <source>The camera's list of access points could not be read.</source>
        <translation>无法读取摄像机的无线网络列表。</translation>
    </message>
    <message>
        <source>Signal strength: %1</source>
        <translation>信号强度：%1</translation>
    </message>
    <message>
        <source>%1, signal strength %2</source>
        <translation>%1，信号强度 %2</translation>
    </message>
    <message>
        <source>Waiting for the camera...</source>
        <translation>正在等待摄像机...</translation>
    </message>
    <message>
        <source>Set needs values that the camera did not report: %1. Please choose them first.</source>
        <translation>设置需要摄像机没有报告的值：%1。请先选择这些值。</translation>
    </message>
    <message>
        <source>"%1" holds characters that the code page %2 cannot carry: the camera would receive another text. Please change it.</source>
        <translation>"%1"中含有代码页 %2 无法表示的字符，摄像机会收到不同的文字。请修改。</translation>
    </message>
</context>
<context>
    <name>TfrmSetWifi</name>
    <message>
        <source>Set Wifi</source>
        <translation>设置WIFI</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>无线网络列表</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Use Wifi</source>
        <translation>使用无线局域网</translation>
    </message>
    <message>
        <source>NetType</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Share Password</source>
        <translation>共享密钥</translation>
    </message>
    <message>
        <source>Check Mode</source>
        <translation>验证模式</translation>
    </message>
    <message>
        <source>PassWord Format</source>
        <translation>密钥格式</translation>
    </message>
    <message>
        <source>Choose Password</source>
        <translation>选择密钥</translation>
    </message>
    <message>
        <source>Password1</source>
        <translation>密钥 1</translation>
    </message>
    <message>
        <source>Password2</source>
        <translation>密钥 2</translation>
    </message>
    <message>
        <source>Password3</source>
        <translation>密钥 3</translation>
    </message>
    <message>
        <source>Password4</source>
        <translation>密钥 4</translation>
    </message>
    <message>
        <source>Length of key 1</source>
        <translation>密钥 1 长度</translation>
    </message>
    <message>
        <source>Length of key 2</source>
        <translation>密钥 2 长度</translation>
    </message>
    <message>
        <source>Length of key 3</source>
        <translation>密钥 3 长度</translation>
    </message>
    <message>
        <source>Length of key 4</source>
        <translation>密钥 4 长度</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>设置</translation>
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
        <translation>设置WIFI成功!</translation>
    </message>
    <message>
        <source>Set WIFI failed!username or password is wrong!</source>
        <translation>设置WIFI失败!用户名或密码错误!</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>用户名或密码错误!</translation>
    </message>
</context>
<context>
    <name>Tfrmk5setwifi</name>
    <message>
        <source>K5 设置WiFi</source>
        <translation>H264设置WIFI</translation>
    </message>
    <message>
        <source>WEP128</source>
        <translation>WEB128</translation>
    </message>
    <message>
        <source>The key and its confirmation differ.</source>
        <translation>密钥与确认密钥不一致。</translation>
    </message>
</context>
<context>
    <name>TfrmW4SetWIFI</name>
    <message>
        <source>W4 Set WIFI</source>
        <translation>W4设置无线网络</translation>
    </message>
    <message>
        <source>Please choose the channel and the authorization type.</source>
        <translation>请选择信道和认证类型。</translation>
    </message>
</context>
<context>
    <name>Tfrmk9SetWifi</name>
    <message>
        <source>K9 Set WIFI</source>
        <translation>K9 WIFI设置</translation>
    </message>
    <message>
        <source>The camera did not report its MAC address, which a save sends back: the settings cannot be saved. Close the dialog and open it again to read the camera once more.</source>
        <translation>摄像机没有报告其MAC地址，而保存时需要将其发回：无法保存设置。请关闭对话框后重新打开，再次读取摄像机。</translation>
    </message>
</context>
<context>
    <name>TfrmManualSetIP</name>
    <message>
        <source>当前IP地址：</source>
        <translation>当前IP:</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>当前HTTP端口:</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>当前子网掩码:</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>当前网关:</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>当前DNS服务器:</translation>
    </message>
    <message>
        <source>建议值：</source>
        <translation>建议值</translation>
    </message>
</context>
</TS>
