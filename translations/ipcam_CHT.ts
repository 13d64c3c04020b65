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
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>沒有需要修改的: 所有值都和攝像機的相同</translation>
    </message>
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
        <source>查找</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>應用(&amp;A)</translation>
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
        <source>请输入有效的IP地址: %1</source>
        <translation>請輸入有效的IP地址: %1</translation>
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
</context>
</TS>
