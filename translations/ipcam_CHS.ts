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
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>没有需要修改的: 所有值都和摄像机的相同</translation>
    </message>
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
