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
        <source>查找</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>&amp;Apply</translation>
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
        <source>请输入有效的IP地址: %1</source>
        <translation>Please enter a valid IPv4 address: %1</translation>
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
        <source>无法打开无线设置: %1</source>
        <translation>Cannot open the wireless settings: %1</translation>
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
</TS>
