<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TfrmDevFinder</name>
    <message>
        <source>查找器</source>
        <translation>Search IP Camera</translation>
    </message>
    <message>
        <source>当前电脑信息</source>
        <translation>Current Computer</translation>
    </message>
    <message>
        <source>网卡:</source>
        <translation>Network Card:</translation>
    </message>
    <message>
        <source>IP 地址:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>Sub Mask:</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>主DNS服务器:</source>
        <translation>Primary DNS:</translation>
    </message>
    <message>
        <source>备用DNS服务器:</source>
        <translation>Secondary DNS:</translation>
    </message>
    <message>
        <source>自动设置</source>
        <translation>Auto Config</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Equipments</translation>
    </message>
    <message>
        <source>系列</source>
        <comment>list column</comment>
        <translation>Series</translation>
    </message>
    <message>
        <source>名称</source>
        <comment>list column</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <comment>list column</comment>
        <translation>IP</translation>
    </message>
    <message>
        <source>共有设备:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>导出(&amp;E)</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>导出文件 (*.txt)</source>
        <comment>save dialog: file type</comment>
        <translation>Export file (*.txt)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <comment>save dialog: file type</comment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <comment>export: a name typed without extension got one; %1: the file</comment>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>W4 密钥…</source>
        <comment>row menu: the key W4 cameras share</comment>
        <translation>W4 key…</translation>
    </message>
    <message>
        <source>按地址查找: 已询问 %1 / %2 个地址</source>
        <comment>status line while the search by address runs its first round</comment>
        <translation>Search by address: %1 of %2 addresses asked</translation>
    </message>
    <message>
        <source>按地址查找: %1 个地址都已询问, 仍在继续</source>
        <comment>status line once the search by address asked every address</comment>
        <translation>Search by address: all %1 addresses asked, still searching</translation>
    </message>
    <message>
        <source>正在用账号读取 %1…</source>
        <comment>%1: the camera</comment>
        <translation>Reading %1 with its account…</translation>
    </message>
    <message>
        <source>读取已取消</source>
        <translation>Read cancelled</translation>
    </message>
    <message>
        <source>正在设置 %1…</source>
        <comment>%1: the camera</comment>
        <translation>Setting %1…</translation>
    </message>
    <message>
        <source>正在读取 %1 的云ID…</source>
        <comment>%1: the camera</comment>
        <translation>Reading the cloud ID of %1…</translation>
    </message>
    <message>
        <source>云ID: 已取消</source>
        <translation>Cloud ID: cancelled</translation>
    </message>
    <message>
        <source>取消</source>
        <comment>status line: stops a read</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>只是读取, 取消它不会改变摄像机。</source>
        <translation>Only a read: cancelling it changes nothing on the camera.</translation>
    </message>
    <message>
        <source>已将 %1 台摄像机保存到 %2</source>
        <comment>status line after an export; %1: how many, %2: the file</comment>
        <translation>Saved %1 cameras to %2</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>请输入HTTP端口 </source>
        <translation>Please input HTTP port. </translation>
    </message>
    <message>
        <source>警告 </source>
        <translation>Warning </translation>
    </message>
    <message>
        <source>确定要根据当前电脑信息来自动配置选中的网络摄像机?点"确定"之后,请等待一到两分钟。</source>
        <translation>Sure to configurate IP Camera according to current computer configuration?If you select "yes",Please wait one or two minutes.</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>Information </translation>
    </message>
    <message>
        <source>当前的连网方式不是"固定的IP地址（静态IP）"，不能使用自动设置功能.  </source>
        <translation>The network is not "Fixed IP", this operation could not be done.</translation>
    </message>
    <message>
        <source>共有设备: </source>
        <translation>Count: </translation>
    </message>
    <message>
        <source>不能连接到</source>
        <translation>Can't connect the </translation>
    </message>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>Username or Password is wrong,please check it!</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>The setting was not made: %1</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>Some cameras cannot be searched:
%1</translation>
    </message>
    <message>
        <source>获取云号失败: %1</source>
        <translation>Could not get the cloud ID: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>Nothing to change: every value is already the camera's own.</translation>
    </message>
    <message>
        <source>无法打开无线设置: %1</source>
        <translation>Cannot open the wireless settings: %1</translation>
    </message>
    <message>
        <source>未发送</source>
        <comment>a value typed into the pane that a failed set did not deliver</comment>
        <translation>not sent</translation>
    </message>
    <message>
        <source>设置地址…</source>
        <translation>Set addresses…</translation>
    </message>
    <message>
        <source>给选中的摄像机依次设置地址 (按住 Ctrl 或 Shift 可选择多台)</source>
        <translation>Give the chosen cameras one address each (Ctrl or Shift chooses several)</translation>
    </message>
    <message>
        <source>搜索地址…</source>
        <translation>Search addresses…</translation>
    </message>
    <message>
        <source>MAC 地址</source>
        <comment>list column</comment>
        <translation>MAC</translation>
    </message>
    <message>
        <source>HTTP 端口</source>
        <comment>list column</comment>
        <translation>HTTP port</translation>
    </message>
    <message>
        <source>版本</source>
        <comment>list column</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>Mask</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>网卡</source>
        <comment>list column</comment>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>型号</source>
        <comment>list column</comment>
        <translation>Model</translation>
    </message>
    <message>
        <source>序列号</source>
        <comment>list column</comment>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>筛选 (Ctrl+F)</source>
        <translation>Filter (Ctrl+F)</translation>
    </message>
    <message>
        <source>筛选设备列表</source>
        <translation>Filter the camera list</translation>
    </message>
    <message>
        <source>显示 %1 / 共 %2</source>
        <translation>%1 of %2 shown</translation>
    </message>
    <message>
        <source>没有应答</source>
        <translation>not answering</translation>
    </message>
    <message>
        <source>复制 IP 地址</source>
        <translation>Copy IP address</translation>
    </message>
    <message>
        <source>复制 MAC 地址</source>
        <translation>Copy MAC address</translation>
    </message>
    <message>
        <source>复制行</source>
        <translation>Copy row</translation>
    </message>
    <message>
        <source>打开摄像机网页</source>
        <translation>Open camera page</translation>
    </message>
    <message>
        <source>无线设置…</source>
        <translation>Wireless settings…</translation>
    </message>
    <message>
        <source>移除不再应答的行</source>
        <translation>Remove row that no longer answers</translation>
    </message>
    <message>
        <source>重新查找</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>W4KeyPrompt</name>
    <message>
        <source>W4 密钥</source>
        <translation>W4 key</translation>
    </message>
    <message>
        <source>设置 W4 摄像机需要与摄像机共用的密钥 (16 位十六进制数字)。</source>
        <translation>Setting a W4 camera needs the key it shares with this tool (16 hex digits).</translation>
    </message>
    <message>
        <source>与 W4 摄像机共用的密钥 (16 位十六进制数字):</source>
        <translation>The key W4 cameras share with this tool (16 hex digits):</translation>
    </message>
    <message>
        <source>请输入 16 位十六进制数字 (0-9, A-F)</source>
        <translation>Type 16 hex digits (0-9, A-F)</translation>
    </message>
</context>
<context>
    <name>AutoConfigStatus</name>
    <message>
        <source>自动设置: 正在设置…</source>
        <translation>Auto Config: setting…</translation>
    </message>
    <message>
        <source>自动设置: 完成</source>
        <translation>Auto Config: done</translation>
    </message>
    <message>
        <source>自动设置: 什么也没有发送</source>
        <translation>Auto Config: nothing sent</translation>
    </message>
    <message>
        <source>自动设置: 没有需要修改的参数</source>
        <translation>Auto Config: nothing to change</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 摄像机下次重启后生效</source>
        <translation>Auto Config: sent; the camera takes it at its next restart</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 没有应答 (摄像机可能已经接受)</source>
        <translation>Auto Config: sent, no answer (the camera may have taken it)</translation>
    </message>
    <message>
        <source>自动设置: 没有完成: %1</source>
        <comment>%1: what went wrong</comment>
        <translation>Auto Config: not done: %1</translation>
    </message>
    <message>
        <source>摄像机拒绝了</source>
        <translation>the camera refused it</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 等待摄像机带着新的参数回来…</source>
        <translation>Auto Config: sent, waiting for the camera to come back with its new values…</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认: %1</source>
        <comment>%1: why</comment>
        <translation>Auto Config: sent, not confirmed: %1</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认</source>
        <translation>Auto Config: sent, not confirmed</translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
    <message>
        <source>设备信息</source>
        <translation>Equipment Information</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>General</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>连网方式</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Sub Mask:</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>自动获取</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>主DNS服务器</source>
        <translation>Primary DNS:</translation>
    </message>
    <message>
        <source>备用DNS服务器</source>
        <translation>Secondary DNS:</translation>
    </message>
    <message>
        <source>内网访问地址</source>
        <translation>Inner access:</translation>
    </message>
    <message>
        <source>Velmora云号地址</source>
        <translation>Velmora Cloud ID:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>MAC 地址</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Velmora云号密码</source>
        <translation>Velmora Cloud Pwd:</translation>
    </message>
    <message>
        <source>WEB 版本</source>
        <translation>WEB Version</translation>
    </message>
    <message>
        <source>设置WIFI</source>
        <translation>Set WIFI</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Velmora智云号</source>
        <translation>Zorvi ID </translation>
    </message>
    <message>
        <source>ADSL虚拟拨号（PPPoE）</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>自动获取IP地址（动态IP）</source>
        <translation>Dynamic IP</translation>
    </message>
    <message>
        <source>固定的IP地址（静态IP）</source>
        <translation>Fixed IP</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>这台摄像机的名称是固定的, 不能修改</source>
        <translation>This camera's name is fixed and cannot be changed</translation>
    </message>
    <message>
        <source>在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP</source>
        <translation>found at %1; the camera reports its address as %2 (NAT or port forwarding): its address, mask and DHCP cannot be changed from here</translation>
    </message>
    <message>
        <source>这个系列的摄像机没有云号</source>
        <comment>tool tip of the cloud-ID button</comment>
        <translation>Cameras of this family have no cloud ID</translation>
    </message>
    <message>
        <source>这个系列的摄像机不能设置这一项</source>
        <comment>tool tip of a box the family's set cannot carry</comment>
        <translation>cannot be set for this family</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格: 显示的名称在空格上可能与摄像机的不同。这个系列的每次设置都会发送名称, 所以设置前请给它一个不含空格的名称。</source>
        <translation>This camera's name holds blanks: the name shown may differ from the camera's in its blanks. Every set of this family sends the name, so give it a name without blanks before setting it.</translation>
    </message>
    <message>
        <source>读取这台摄像机的参数需要它的账号</source>
        <translation>Log in to read this camera's settings</translation>
    </message>
    <message>
        <source>登录…</source>
        <translation>Log in…</translation>
    </message>
    <message>
        <source>码流</source>
        <comment>the tab of a standard camera's media profiles</comment>
        <translation>Streams</translation>
    </message>
</context>
<context>
    <name>ApplyInput</name>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>Please enter a valid IPv4 address: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>Please enter a valid port (1-65535): %1</translation>
    </message>
</context>
<context>
    <name>InputChecks</name>
    <message>
        <source>%1 含有代码页 %2 无法表示的字符</source>
        <translation>%1 holds characters that code page %2 cannot represent</translation>
    </message>
</context>
<context>
    <name>TfrmAuthInput</name>
    <message>
        <source>Konto:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Sprawdź uwierzytelnienie</source>
        <translation>Validate Authentication</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Zapamiętane:</source>
        <translation>&amp;Remembered:</translation>
    </message>
    <message>
        <source>Zapamiętaj jako:</source>
        <translation>Remember as:</translation>
    </message>
</context>
<context>
    <name>AccountKeyring</name>
    <message>
        <source>这个系统没有钥匙环。</source>
        <translation>There is no keyring on this system.</translation>
    </message>
    <message>
        <source>没有钥匙环服务在 2 秒内应答。</source>
        <translation>No keyring service answered within 2 s.</translation>
    </message>
    <message>
        <source>钥匙环拒绝了访问: %1</source>
        <translation>The keyring refused access: %1</translation>
    </message>
    <message>
        <source>钥匙环无法使用: %1</source>
        <translation>The keyring cannot be used: %1</translation>
    </message>
    <message>
        <source>这个账号只保存在内存中, 直到程序关闭。</source>
        <translation>The account is kept in memory only, until the program closes.</translation>
    </message>
    <message>
        <source>请输入记住这个账号所用的名称 (例如现场的名称)。</source>
        <translation>Type a label to remember the account by (the site's name, say).</translation>
    </message>
    <message>
        <source>钥匙环里没有名为 "%1" 的账号。</source>
        <translation>The keyring holds no account labelled "%1".</translation>
    </message>
    <message>
        <source>无法从钥匙环读取 "%1": %2</source>
        <translation>Cannot read "%1" from the keyring: %2</translation>
    </message>
</context>
<context>
    <name>AccountPrompt</name>
    <message>
        <source>%1 的账号, %2</source>
        <translation>The account of %1, %2</translation>
    </message>
    <message>
        <source>%1 摄像机 "%2" (%3)</source>
        <translation>the %1 camera "%2" at %3</translation>
    </message>
    <message>
        <source>%1 摄像机 (%2)</source>
        <translation>the %1 camera at %2</translation>
    </message>
    <message>
        <source>%1 摄像机 %2</source>
        <translation>the %1 cameras %2</translation>
    </message>
    <message>
        <source>及另外 %1 台</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>用于设置</source>
        <translation>to set</translation>
    </message>
    <message>
        <source>用于读取它的参数</source>
        <translation>to read its settings</translation>
    </message>
    <message>
        <source>用于读取它的 Wi-Fi</source>
        <translation>to read its Wi-Fi</translation>
    </message>
    <message>
        <source>用于读取它的云号</source>
        <translation>to read its cloud ID</translation>
    </message>
</context>
<context>
    <name>DetailsReader</name>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>User name or password is wrong, please check!</translation>
    </message>
    <message>
        <source>无法读取摄像机的参数: %1</source>
        <translation>Cannot read the camera's settings: %1</translation>
    </message>
</context>
<context>
    <name>SetFlow</name>
    <message>
        <source>摄像机需要重启才能使用新的网络参数。现在重启摄像机吗?</source>
        <translation>The camera must restart to use its new network settings. Restart it now?</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>done</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>refused: wrong user name or password</translation>
    </message>
    <message>
        <source>摄像机没有回答</source>
        <translation>the camera did not answer</translation>
    </message>
    <message>
        <source>已发送, 摄像机可能已经接受: %1</source>
        <translation>sent, the camera may have taken it: %1</translation>
    </message>
    <message>
        <source>没有发送: %1</source>
        <translation>not sent: %1</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>failed: %1</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>The settings were made.</translation>
    </message>
    <message>
        <source>新的网络参数在摄像机下次重启之后生效。</source>
        <translation>The new network settings take effect after the camera's next restart.</translation>
    </message>
    <message>
        <source>已发送</source>
        <comment>a set the camera does not answer: sent, not yet confirmed</comment>
        <translation>sent</translation>
    </message>
    <message>
        <source>已确认</source>
        <comment>a search reply shows the camera's new values</comment>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>摄像机在 %1 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)</source>
        <comment>%1: the setting SetConfirmSeconds</comment>
        <translation>the camera did not come back within %1 s (wrong account, or it did not take the change)</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称</source>
        <translation>this camera's name holds a blank, and every set of this family sends the name: give it a name without blanks first</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>the name "%1" holds a blank or a comma, which this family's cameras read as a field boundary</translation>
    </message>
    <message>
        <source>用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>the user name holds a blank or a comma, which this family's cameras read as a field boundary</translation>
    </message>
    <message>
        <source>密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>the password holds a blank or a comma, which this family's cameras read as a field boundary</translation>
    </message>
</context>
<context>
    <name>SetWarning</name>
    <message>
        <source>新地址 %1 已被列表中的另一台摄像机使用: %2 %3</source>
        <translation>The new address %1 is used by another listed camera: %2 %3</translation>
    </message>
    <message>
        <source>新地址 %1 是这台电脑的网卡 %2 的地址</source>
        <translation>The new address %1 is this computer's address on %2</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用</source>
        <translation>The new address %1 is the network address of mask %2 and cannot be a camera's</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用</source>
        <translation>The new address %1 is the broadcast address of mask %2 and cannot be a camera's</translation>
    </message>
    <message>
        <source>子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0</source>
        <translation>The subnet mask %1 is not valid: it must be a contiguous mask such as 255.255.255.0</translation>
    </message>
    <message>
        <source>网关 %1 不在新地址 %2 的子网内</source>
        <translation>The gateway %1 is outside the subnet of the new address %2</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。</source>
        <translation>No adapter of this computer is in the new subnet %1: the camera will drop out of the list and this computer cannot reach it directly. To find it again, add %2 to the search addresses, or give this computer an address in that subnet.</translation>
    </message>
    <message>
        <source>设置前发现以下问题:</source>
        <translation>Before setting, these problems were found:</translation>
    </message>
    <message>
        <source>仍要设置吗?</source>
        <translation>Set anyway?</translation>
    </message>
    <message>
        <source>仍然设置</source>
        <translation>Set anyway</translation>
    </message>
    <message>
        <source>新地址已被列表中的另一台摄像机使用</source>
        <translation>address of another listed camera</translation>
    </message>
    <message>
        <source>新地址是这台电脑的地址</source>
        <translation>address of this computer</translation>
    </message>
    <message>
        <source>新地址是子网的网络地址</source>
        <translation>network address of the new subnet</translation>
    </message>
    <message>
        <source>新地址是子网的广播地址</source>
        <translation>broadcast address of the new subnet</translation>
    </message>
    <message>
        <source>子网掩码无效</source>
        <translation>subnet mask not valid</translation>
    </message>
    <message>
        <source>网关不在新的子网内</source>
        <translation>gateway outside the new subnet</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网内</source>
        <translation>no adapter of this computer in the new subnet</translation>
    </message>
    <message>
        <source>%1: 1 台摄像机</source>
        <translation>%1: 1 camera</translation>
    </message>
    <message>
        <source>%1: %2 台摄像机</source>
        <translation>%1: %2 cameras</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>没有可以打开的浏览器。请把这个地址复制到浏览器中:

%1</source>
        <comment>Open with no browser; %1: the address</comment>
        <translation>No web browser could be opened. Copy this address into one:

%1</translation>
    </message>
</context>
<context>
    <name>BatchSetDialog</name>
    <message>
        <source>设置地址</source>
        <translation>Set addresses</translation>
    </message>
    <message>
        <source>起始地址:</source>
        <translation>Start address:</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>Sub Mask:</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>主DNS服务器:</source>
        <translation>Primary DNS:</translation>
    </message>
    <message>
        <source>备用DNS服务器:</source>
        <translation>Secondary DNS:</translation>
    </message>
    <message>
        <source>HTTP 端口:</source>
        <translation>HTTP port:</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>不变; {n} 为序号, 例如 门口 {n}</source>
        <translation>unchanged; {n} numbers them, e.g. Gate {n}</translation>
    </message>
    <message>
        <source>系列</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>当前地址</source>
        <translation>Current address</translation>
    </message>
    <message>
        <source>新地址</source>
        <translation>New address</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>无法生成计划: %1</source>
        <translation>No plan can be made: %1</translation>
    </message>
    <message>
        <source>不发送: %1</source>
        <translation>not sent: %1</translation>
    </message>
    <message>
        <source>请检查计划, 然后点 "设置": 共 %1 台摄像机, 其中 %2 台会被设置。</source>
        <translation>Check the plan, then click "Set": %2 of %1 cameras will be set.</translation>
    </message>
    <message>
        <source>填写起始地址等参数, 然后点 "预览"。已跳过列表中摄像机、这台电脑和网关使用的地址。</source>
        <translation>Fill in the start address and the other values, then click "Preview". Addresses used by listed cameras, this computer and the gateway are skipped.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>正在设置, 一次一台摄像机。点 "停止" 会在下一台之前停止。</source>
        <translation>Setting the cameras one at a time. "Stop" stops before the next one.</translation>
    </message>
    <message>
        <source>读取参数…</source>
        <translation>reading…</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>sending…</translation>
    </message>
    <message>
        <source>已发送, 未确认</source>
        <translation>sent, not confirmed</translation>
    </message>
    <message>
        <source>已发送, 未确认: %1</source>
        <translation>sent, not confirmed: %1</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>无需修改</source>
        <translation>unchanged: nothing to send</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>refused: wrong user name or password</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>地址已被摄像机使用</source>
        <translation>address of a listed camera</translation>
    </message>
    <message>
        <source>地址是这台电脑的</source>
        <translation>address of this computer</translation>
    </message>
    <message>
        <source>网络或广播地址</source>
        <translation>network or broadcast address</translation>
    </message>
    <message>
        <source>掩码无效</source>
        <translation>invalid mask</translation>
    </message>
    <message>
        <source>网关不在子网内</source>
        <translation>gateway outside the subnet</translation>
    </message>
    <message>
        <source>电脑不在该子网</source>
        <translation>this computer is not in the subnet</translation>
    </message>
    <message>
        <source>无应答: %1</source>
        <translation>no answer: %1</translation>
    </message>
    <message>
        <source>未发送: %1</source>
        <translation>not sent: %1</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>未开始</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>不再开始新的摄像机: 正在设置的摄像机会完成 (已发出的请求决不会中途放弃), 其余的摄像机不会开始。</source>
        <translation>Starts no further camera: the ones under way finish (a request already sent is never abandoned halfway); the others are not started.</translation>
    </message>
    <message>
        <source>已完成 %1 台, 共 %2 台, %3 台进行中: 正在设置 %4。点 "停止" 后不再开始新的摄像机。</source>
        <translation>%1 of %2 done, %3 under way: setting %4. "Stop" starts no further camera.</translation>
    </message>
    <message>
        <source>正在设置, 一次最多 %1 台摄像机。点 "停止" 后不再开始新的摄像机。</source>
        <translation>Setting the cameras, up to %1 at a time. "Stop" starts no further camera.</translation>
    </message>
    <message>
        <source>正在停止: 进行中的 %1 台摄像机完成后不再发送。</source>
        <translation>Stopping: nothing more is sent once the %1 cameras under way finish.</translation>
    </message>
    <message>
        <source>每台摄像机都已轮到。正在等待搜索回复确认 %1 台摄像机… 点 "停止" 结束等待。</source>
        <translation>Every camera had its turn. Waiting for search replies to confirm %1 cameras… "Stop" ends the wait.</translation>
    </message>
    <message>
        <source>停止等待确认: 尚未确认的摄像机显示 "已发送, 未确认"。</source>
        <translation>Stops waiting for confirmation: the cameras not yet confirmed stay "sent, not confirmed".</translation>
    </message>
    <message>
        <source>已停止: %1 台中 %2 台已设置, %3 台已发送但未确认, %4 台未开始。</source>
        <translation>Stopped: %2 of %1 cameras set, %3 sent but not confirmed, %4 not started.</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>failed: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置。</source>
        <translation>Done: %2 of %1 cameras set.</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置, %3 台已发送但未确认。</source>
        <translation>Done: %2 of %1 cameras set, %3 sent but not confirmed.</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>新地址:</source>
        <translation>New address:</translation>
    </message>
    <message>
        <source>这个系列不能设置</source>
        <translation>cannot be set for this family</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔 (它的每次设置都发送名称)</source>
        <translation>the name "%1" holds a blank or a comma, which this family's cameras read as a field boundary (every set of the family sends the name)</translation>
    </message>
</context>
<context>
    <name>TargetsDialog</name>
    <message>
        <source>搜索地址</source>
        <translation>Search addresses</translation>
    </message>
    <message>
        <source>要逐个搜索的地址 (路由器后面的摄像机), 每行一项: 一个地址, 地址范围 A-B, 或最大到 /16 的网段:</source>
        <translation>Addresses to search one by one (cameras behind a router), one entry a line: an address, a range A-B, or a block up to /16:</translation>
    </message>
    <message>
        <source>列表为空时不按地址搜索。</source>
        <translation>An empty list turns the search by address off.</translation>
    </message>
    <message>
        <source>发送速率 (每秒数据包):</source>
        <translation>Send rate (datagrams per second):</translation>
    </message>
    <message>
        <source>以下系列的摄像机不能按地址搜索:</source>
        <translation>These cameras cannot be found by address:</translation>
    </message>
    <message>
        <source>搜索地址有误, 请改正: %1</source>
        <translation>A search address is not valid; please correct it: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>StreamsTab</name>
    <message>
        <source>码流</source>
        <comment>accessible name of the list of profiles</comment>
        <translation>Streams</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>RTSP 地址</source>
        <translation>RTSP address</translation>
    </message>
    <message>
        <source>快照</source>
        <comment>accessible name of the picture</comment>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>刷新</source>
        <comment>takes the snapshot afresh</comment>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>复制</source>
        <comment>copies the address without the account</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>连同账号复制</source>
        <comment>copies rtsp://user:password@...</comment>
        <translation>Copy with account</translation>
    </message>
    <message>
        <source>无快照</source>
        <comment>the camera has none</comment>
        <translation>no snapshot</translation>
    </message>
    <message>
        <source>拍摄于 %1</source>
        <comment>%1: date and time</comment>
        <translation>Taken at %1</translation>
    </message>
    <message>
        <source>读取码流需要这台摄像机的账号</source>
        <translation>Log in to see this camera's streams</translation>
    </message>
    <message>
        <source>正在读取…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>无法读取码流: %1</source>
        <translation>Cannot read the streams: %1</translation>
    </message>
    <message>
        <source>无法读取快照: %1</source>
        <translation>Cannot read the snapshot: %1</translation>
    </message>
    <message>
        <source>无法显示这张图片</source>
        <translation>the picture cannot be shown</translation>
    </message>
    <message>
        <source>未使用: %1</source>
        <comment>an address the camera handed back, refused</comment>
        <translation>not used: %1</translation>
    </message>
</context>
<context>
    <name>TfrmSetWifi</name>
    <message>
        <source>Set Wifi</source>
        <translation>Set WIFI</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Use Wifi</source>
        <translation> Use WIFI</translation>
    </message>
</context>
<context>
    <name>Tfrmk5setwifi</name>
    <message>
        <source>K5 设置WiFi</source>
        <translation>H264 SET WIFI</translation>
    </message>
    <message>
        <source>启用无线</source>
        <translation>Enable Wireless</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>WIFI List</translation>
    </message>
    <message>
        <source>连接模式</source>
        <translation>Connection mode</translation>
    </message>
    <message>
        <source>安全类型</source>
        <translation>Security Type</translation>
    </message>
    <message>
        <source>加密方法</source>
        <translation>Encryption method</translation>
    </message>
    <message>
        <source>WEP密钥类型</source>
        <translation>WEP Key Type</translation>
    </message>
    <message>
        <source>WEP密钥选项</source>
        <translation>WEP key options</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>确认密钥</source>
        <translation>Confirmation key</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>路由</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>点对点</source>
        <translation>Point to Point</translation>
    </message>
    <message>
        <source>无</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>WEP128</source>
        <translation>WEB128</translation>
    </message>
    <message>
        <source>16进制</source>
        <translation>16 hex</translation>
    </message>
    <message>
        <source>ASCII码</source>
        <translation>ASCII code</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>WIFI Successed!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>WIFI Failed!username or password is wrong!</translation>
    </message>
</context>
<context>
    <name>TfrmW4SetWIFI</name>
    <message>
        <source>无线网络列表</source>
        <translation>WIFI List</translation>
    </message>
    <message>
        <source>运行模式</source>
        <translation>Operation Mode</translation>
    </message>
    <message>
        <source>无线类型</source>
        <translation>Wireless Type</translation>
    </message>
    <message>
        <source>传输率</source>
        <translation>TX Rate</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>认证类型</source>
        <translation>Authorization Type</translation>
    </message>
    <message>
        <source>加密类型</source>
        <translation>Encryption Type</translation>
    </message>
    <message>
        <source>默认密钥</source>
        <translation>Default Key ID</translation>
    </message>
    <message>
        <source>加密密钥</source>
        <translation>WPAPSK Key</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>Set WIFI Successed!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>Set WIFI Failed!username or password is wrong!</translation>
    </message>
</context>
<context>
    <name>Tfrmk9SetWifi</name>
    <message>
        <source>K9 Set WIFI</source>
        <translation>K9 WIFI Set</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>Wifi List</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>启用无线网络</source>
        <translation>Use Wifi</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>Auto IP</translation>
    </message>
    <message>
        <source>手动配置IP</source>
        <translation>Fix IP</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>网络掩码</source>
        <translation>Net Mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>GateWay</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>请点击搜索按钮查找AP节点!</source>
        <translation>Please click the search button to search AP!</translation>
    </message>
    <message>
        <source>设置WIFI 成功!</source>
        <translation>Set WIFI Successful!</translation>
    </message>
    <message>
        <source>请在列表中选择无线网络!</source>
        <translation>Please choose the network in the list!</translation>
    </message>
</context>
<context>
    <name>TfrmDev</name>
    <message>
        <source>精灵模式(&amp;W)</source>
        <translation>&amp;Wizard Mode</translation>
    </message>
    <message>
        <source>高级模式(&amp;A)</source>
        <translation>&amp;Advance Mode</translation>
    </message>
    <message>
        <source>一步一步按提示操作,适合第一次安装网络摄像机或者对</source>
        <translation>Step by step,follow the prompts.Suitable for the first time installation</translation>
    </message>
    <message>
        <source>网络摄像机不是很熟悉的客户使用。</source>
        <translation> of the IP Camera or the IP Camera is not very familiar to users。</translation>
    </message>
    <message>
        <source>手动设置网络摄像机的IP地址等参数,适合对网络摄像机</source>
        <translation>Manually set the network parameters such as the IP address.Suitable for installation </translation>
    </message>
    <message>
        <source>安装比较熟悉的用户。</source>
        <translation>of IP Camera are more familiar with the user。</translation>
    </message>
    <message>
        <source>注：该软件只能对同一个局域网的网络摄像机进行设置。</source>
        <translation>Note:This software can only be on the same LAN network of IP Camera set up。</translation>
    </message>
    <message>
        <source>下次进入时直接进入高级模式</source>
        <translation>Open "Advance Mode" on running</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&amp;Prev</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>选择设置模式</source>
        <translation>Select Mode</translation>
    </message>
    <message>
        <source>按照下图所示连接网络摄像机:</source>
        <translation>In accordance with the figure below to connect IP Camera:</translation>
    </message>
    <message>
        <source>连接到路由器</source>
        <translation>Connect to the router</translation>
    </message>
    <message>
        <source>直接连接电脑</source>
        <translation>Connect to a computer directly</translation>
    </message>
    <message>
        <source>网络摄像机连接好。网络接口指示灯如上图所示，一个灯常亮，一个灯闪烁。如果不正常，请检查：</source>
        <translation>IP Camera connected.Cable interface indicator as shown at right above,a light always,a ligth flashes if not normal ,Please check：</translation>
    </message>
    <message>
        <source>1.电源适配器是否正常；</source>
        <translation>1.Whether power adapter is normal；</translation>
    </message>
    <message>
        <source>2.网线是否正常；</source>
        <translation>2.Whether network cable is normal；</translation>
    </message>
    <message>
        <source>3.网线水晶头与接口接触是否正常；</source>
        <translation>3.Whether the interface cable access is normal；</translation>
    </message>
    <message>
        <source>4.交换机/路由器是否正常；</source>
        <translation>4.Whether switcher or router is normal；</translation>
    </message>
    <message>
        <source>连接好网络摄像机之后，点击下一步。</source>
        <translation>After the IP Camera is connected,click "Next" button。</translation>
    </message>
    <message>
        <source>搜索到的网络摄像机：</source>
        <translation>IP Camera Searched：</translation>
    </message>
    <message>
        <source>如果设备没有出现在上面的列表，请检查：</source>
        <translation>If the device not appear above list,Please Check：</translation>
    </message>
    <message>
        <source>1.是否按照第一步正确连接好了网络摄像机；</source>
        <translation>1.Whether the IP Camera is connected correctly in accordance with the step 1；</translation>
    </message>
    <message>
        <source>2.网络摄像机的IP地址是否和网络中其他电脑或设备冲突；</source>
        <translation>2.Whether the IP Camera' IP address conflicts with other computers or devices；</translation>
    </message>
    <message>
        <source>3.当前电脑是否运行了防火墙，阻止了程序搜索网络摄像机；</source>
        <translation>3.Whether the Computer is running a firewall to prevent the program searches for IP Cameras；</translation>
    </message>
    <message>
        <source>选择需要设置的网络摄像机，然后点击下一步。</source>
        <translation>Choose the IP Camera to be set ,and then click next。</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>系列</source>
        <comment>list column</comment>
        <translation>Series</translation>
    </message>
    <message>
        <source>名称</source>
        <comment>list column</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP地址</source>
        <comment>list column</comment>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>端口</source>
        <comment>list column</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>机身编码</source>
        <comment>list column</comment>
        <translation>MachineNo</translation>
    </message>
    <message>
        <source>版本号</source>
        <comment>list column</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>SubMask</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>GateWay</translation>
    </message>
    <message>
        <source>DNS服务器</source>
        <comment>list column</comment>
        <translation>DNSServer</translation>
    </message>
    <message>
        <source>MAC值</source>
        <comment>list column</comment>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>Current IP Address：</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>Current HTTP Port：</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>Current Submask：</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>Current GateWay：</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>Current DNS Server：</translation>
    </message>
    <message>
        <source>当前内网访问地址：</source>
        <translation>Inner Access：</translation>
    </message>
    <message>
        <source>注：出厂缺省访问账号为admin，密码为907315</source>
        <translation>Note:The default account is "admin",password is "907315" </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>一键设置(&amp;K)</source>
        <translation>&amp;One key Set</translation>
    </message>
    <message>
        <source>手动设置(&amp;M)</source>
        <translation>&amp;Manually Set</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>For Apple </translation>
    </message>
    <message>
        <source>安卓</source>
        <translation>For Android</translation>
    </message>
    <message>
        <source>第一步：连接线缆</source>
        <translation>Step 1：Connect cable</translation>
    </message>
    <message>
        <source>第二步：选择设备</source>
        <translation>Step 2：Select Device</translation>
    </message>
    <message>
        <source>请先在列表中选择一台摄像机</source>
        <translation>Choose a camera in the list first</translation>
    </message>
    <message>
        <source>第三步：设置IP地址</source>
        <translation>Step 3：Set IP Address</translation>
    </message>
    <message>
        <source>第四步：手机Pivora软件下载</source>
        <translation>Step 4：Pivora Download</translation>
    </message>
    <message>
        <source>网络摄像机能正常访问到，可点"打开"按钮立即访问。</source>
        <translation>The IP Camera can be accessed,Click "Open" button to immediately to access。</translation>
    </message>
    <message>
        <source>点击 "下一步" ,下载手机"Pivora"软件; 否则点击"上一步"按钮设置其它设备。</source>
        <translation>If you want to download mobile software ,please press "Next" button ;Or Press "Prev" button to Set others!</translation>
    </message>
    <message>
        <source>网络摄像机不能正常访问，请确定摄像机是否像"第一步"正常连接。</source>
        <translation>The IP Camera can not access,Please check it!</translation>
    </message>
    <message>
        <source>请检查网络是否正常!</source>
        <translation>Please Check the internet!</translation>
    </message>
    <message>
        <source>当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!</source>
        <translation>It's same to the setting,don't need set again!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>参数设置成功!</source>
        <translation>Set Succeeful!</translation>
    </message>
    <message>
        <source>参数设置失败，用户名或密码错误!</source>
        <translation>Set Failed，Username or Password is wrong!</translation>
    </message>
    <message>
        <source>Velmora网络摄像机搜索软件</source>
        <translation>Velmora Ipcam Finder </translation>
    </message>
    <message>
        <source>网络摄像机*查找器</source>
        <translation>Search IP Camera  Finder</translation>
    </message>
    <message>
        <source>正在检查网络摄像机能否访问...</source>
        <translation>Checking whether the IP Camera can be accessed...</translation>
    </message>
    <message>
        <source>访问检查: 第 %1 次尝试, 共 %2 次…</source>
        <comment>%1: the attempt under way, %2: how many may be made</comment>
        <translation>Access check: attempt %1 of %2…</translation>
    </message>
    <message>
        <source>访问检查: 能访问</source>
        <translation>Access check: reachable</translation>
    </message>
    <message>
        <source>访问检查: 不能访问</source>
        <translation>Access check: not reachable</translation>
    </message>
    <message>
        <source>访问检查: 已取消</source>
        <translation>Access check: cancelled</translation>
    </message>
    <message>
        <source>取消检查</source>
        <translation>Cancel check</translation>
    </message>
    <message>
        <source>这个检查只读取摄像机的网页, 取消它是安全的。</source>
        <translation>The check only reads the camera's page: cancelling it is safe.</translation>
    </message>
    <message>
        <source>检查已取消: 不知道网络摄像机能否访问。</source>
        <translation>The check was cancelled: whether the IP Camera can be accessed is not known.</translation>
    </message>
    <message>
        <source>可点"打开"按钮试试访问; 或者点击"上一步"按钮设置其它设备。</source>
        <translation>Click "Open" to try the camera's page, or "Prev" to set another device.</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>The setting was not made: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>Nothing to change: every value is already the camera's own.</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>The settings were made.</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>Some cameras cannot be searched for:
%1</translation>
    </message>
    <message>
        <source>这台电脑没有可用的网络地址，请手动设置。</source>
        <translation>This computer has no network address to use; please set the address by hand.</translation>
    </message>
</context>
<context>
    <name>TfrmManualSetIP</name>
    <message>
        <source>手动设置IP地址</source>
        <translation>Set IP by Manual</translation>
    </message>
    <message>
        <source>当前配置</source>
        <translation>Current Setting</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>Current IP:</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>Current Http port:</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>Current sub mask:</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>Current gateway:</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>Current DNS Server:</translation>
    </message>
    <message>
        <source>建议值：</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>Please enter a valid IP address: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>Please enter a valid port (1-65535): %1</translation>
    </message>
</context>
</TS>
