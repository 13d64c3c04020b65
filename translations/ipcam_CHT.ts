<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
    <message>
        <source>无法打开无线设置: %1</source>
        <translation>無法打開無線設置: %1</translation>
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
</context>
</TS>
