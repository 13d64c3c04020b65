<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
</TS>
