# Texts of the four wireless dialogs, one context per dialog class, and the messages they share.
# A language left out of a row keeps the designed (source) text.
from texts_table import add


def rows(ctx, table, comment=None):
    for src, enu, chs, cht, ko in table:
        tr = {}
        for code, text in (("ENU", enu), ("CHS", chs), ("CHT", cht), ("KOREA", ko)):
            if text is not None:
                tr[code] = text
        add(ctx, src, tr, comment)


# Shared messages: where the dialogs' own texts say nothing (time-outs, empty scans...).
rows("TWifiDialog", [
    ("No access points found.", None, "没有找到无线网络。", "沒有找到無線網絡。", "무선 네트워크를 찾을 수 없습니다."),
    ("The camera did not confirm the new settings; they may not have been applied.", None,
     "摄像机没有确认新的设置，设置可能没有生效。", "攝像機沒有確認新的設置，設置可能沒有生效。",
     "카메라가 새 설정을 확인하지 않았습니다. 설정이 적용되지 않았을 수 있습니다."),
    ("Sent, not confirmed: the wait for the camera's answer was cancelled, and it may have taken the "
     "new settings.", None, "已发送, 未确认: 等待摄像机应答时取消了, 摄像机可能已经接受了新的设置。",
     "已發送, 未確認: 等待攝像機應答時取消了, 攝像機可能已經接受了新的設置。",
     "보냄, 확인되지 않음: 카메라의 응답을 기다리다 취소했습니다. 카메라가 새 설정을 받아들였을 수 있습니다."),
    ("Username or password is wrong!", None, "用户名或密码错误!", "用戶名或密碼錯誤!",
     "사용자 이름 또는 비밀번호가 틀렸습니다!"),
    ("Shown as the camera reports it; this dialog does not change it.", None,
     "显示摄像机当前的设置，此处不能修改。", "顯示攝像機當前的設置，此處不能修改。",
     "카메라가 보고한 값입니다. 여기에서는 변경되지 않습니다."),
    ("Please choose the security type.", None, "请选择安全类型。", "請選擇安全類型。", "보안 유형을 선택하십시오."),
    ("The camera did not answer in time.", None, "摄像机没有及时响应。", "攝像機沒有及時響應。",
     "카메라가 제시간에 응답하지 않았습니다."),
    ("The camera asks for a login method this tool does not support.", None,
     "摄像机要求的登录方式本工具不支持。", "攝像機要求的登錄方式本工具不支援。",
     "카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다."),
    ("The camera cannot be reached.", None, "无法连接到摄像机。", "無法連接到攝像機。", "카메라에 연결할 수 없습니다."),
    ("The camera's wireless settings could not be read.", None, "无法读取摄像机的无线设置。",
     "無法讀取攝像機的無線設置。", "카메라의 무선 설정을 읽을 수 없습니다."),
    ("The camera's list of access points could not be read.", None, "无法读取摄像机的无线网络列表。",
     "無法讀取攝像機的無線網絡列表。", "카메라의 무선 네트워크 목록을 읽을 수 없습니다."),
    # An access point's signal strength in the list: its row's tool tip, and what a screen
    # reader reads of the row (the SSID, then the strength).
    ("Signal strength: %1", None, "信号强度：%1", "信號強度：%1", "신호 강도: %1"),
    ("%1, signal strength %2", None, "%1，信号强度 %2", "%1，信號強度 %2", "%1, 신호 강도 %2"),
    # The status line under the form: why Set is off.
    ("Waiting for the camera...", None, "正在等待摄像机...", "正在等待攝像機...", "카메라를 기다리는 중..."),
    ("Set needs values that the camera did not report: %1. Please choose them first.", None,
     "设置需要摄像机没有报告的值：%1。请先选择这些值。", "設置需要攝像機沒有報告的值：%1。請先選擇這些值。",
     "카메라가 보고하지 않은 값이 필요합니다: %1. 먼저 선택하십시오."),
    ("\"%1\" holds characters that the code page %2 cannot carry: the camera would receive another text. "
     "Please change it.", None,
     "\"%1\"中含有代码页 %2 无法表示的字符，摄像机会收到不同的文字。请修改。",
     "\"%1\"中含有代碼頁 %2 無法表示的字符，攝像機會收到不同的文字。請修改。",
     "\"%1\"에 코드 페이지 %2(으)로 나타낼 수 없는 문자가 있어 카메라가 다른 텍스트를 받게 됩니다. 수정하십시오."),
])

# K8 and W: designed in English.
rows("TfrmSetWifi", [
    ("Set Wifi", "Set WIFI", "设置WIFI", "設置WIFI", "WIFI 설정"),
    ("WIFI", None, "无线网络列表", "無線網絡列表", "무선 네트워크 목록"),
    ("Search", "&Search", "搜索", "搜索", "검색(&S)"),
    ("Use Wifi", " Use WIFI", "使用无线局域网", "使用無線局域網", "무선 LAN 사용"),
    ("NetType", None, "网络类型", "網絡類型", "네트워크 유형"),
    ("Security Mode", None, "安全模式", "安全模式", "보안 모드"),
    ("Share Password", None, "共享密钥", "共享密鑰", "공유 키"),
    ("Check Mode", None, "验证模式", "驗證模式", "인증 모드"),
    ("PassWord Format", None, "密钥格式", "密鑰格式", "키 형식"),
    ("Choose Password", None, "选择密钥", "選擇密鑰", "키 선택"),
    ("Password1", None, "密钥 1", "密鑰 1", "키 1"),
    ("Password2", None, "密钥 2", "密鑰 2", "키 2"),
    ("Password3", None, "密钥 3", "密鑰 3", "키 3"),
    ("Password4", None, "密钥 4", "密鑰 4", "키 4"),
    ("Length of key 1", None, "密钥 1 长度", "密鑰 1 長度", "키 1 길이"),
    ("Length of key 2", None, "密钥 2 长度", "密鑰 2 長度", "키 2 길이"),
    ("Length of key 3", None, "密钥 3 长度", "密鑰 3 長度", "키 3 길이"),
    ("Length of key 4", None, "密钥 4 长度", "密鑰 4 長度", "키 4 길이"),
    ("&Set", None, "设置", "設置", "설정(&S)"),
    ("&Cancel", None, "取消", "取消", "취소(&C)"),
    ("Information", None, "提示", "提示", "알림"),
    ("Set WIFI succeeed!", None, "设置WIFI成功!", "設置WIFI成功!", "WIFI 설정에 성공했습니다!"),
    ("Set WIFI failed!username or password is wrong!", None, "设置WIFI失败!用户名或密码错误!",
     "設置WIFI失敗!用戶名或密碼錯誤!", "WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!"),
    ("Username or password is wrong!", None, "用户名或密码错误!", "用戶名或密碼錯誤!",
     "사용자 이름 또는 비밀번호가 틀렸습니다!"),
])

# K5: designed in simplified Chinese.
rows("Tfrmk5setwifi", [
    ("K5 设置WiFi", "H264 SET WIFI", "H264设置WIFI", "H264設置WIFI", "H264 WIFI 설정"),
    ("启用无线", "Enable Wireless", None, "啟用無線", "무선 사용"),
    ("开启", "Open", None, "開啟", "켜기"),
    ("关闭", "Close", None, "關閉", "끄기"),
    ("无线网络列表", "WIFI List", None, "無線網絡列表", "무선 네트워크 목록"),
    ("连接模式", "Connection mode", None, "連接模式", "연결 모드"),
    ("安全类型", "Security Type", None, "安全類型", "보안 유형"),
    ("加密方法", "Encryption method", None, "加密方法", "암호화 방식"),
    ("WEP密钥类型", "WEP Key Type", None, "WEP密鑰類型", "WEP 키 유형"),
    ("WEP密钥选项", "WEP key options", None, "WEP密鑰選項", "WEP 키 선택"),
    ("密钥", "Key", None, "密鑰", "키"),
    ("确认密钥", "Confirmation key", None, "確認密鑰", "키 확인"),
    ("应用", "OK", None, "應用", "적용"),
    ("取消", "Cancel", None, "取消", "취소"),
    ("查找", "Search", None, "查找", "검색"),
    ("路由", "Routing", None, "路由", "라우팅"),
    ("点对点", "Point to Point", None, "點對點", "지점 간"),
    ("无", "NONE", None, "無", "없음"),
    ("WEP128", "WEB128", "WEB128", None, None),
    # The names of the standards read the same in every language.
    ("WEP64", None, None, None, None),
    ("WPA-PSK", None, None, None, None),
    ("WPA2-PSK", None, None, None, None),
    ("16进制", "16 hex", None, "16進制", "16진수"),
    ("ASCII码", "ASCII code", None, "ASCII碼", "ASCII 코드"),
    ("提示", "Information", None, "提示", "알림"),
    ("WIFI设置成功!", "WIFI Successed!", None, "WIFI設置成功!", "WIFI 설정에 성공했습니다!"),
    ("WIFI设置失败!用户名或密码错误!", "WIFI Failed!username or password is wrong!", None,
     "WIFI設置失敗!用戶名或密碼錯誤!", "WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!"),
    ("The key and its confirmation differ.", None, "密钥与确认密钥不一致。", "密鑰與確認密鑰不一致。",
     "키와 확인 키가 일치하지 않습니다."),
])

# W4: labels designed in simplified Chinese, the caption in English.
rows("TfrmW4SetWIFI", [
    ("W4 Set WIFI", None, "W4设置无线网络", "W4設置無線網絡", "W4 WIFI 설정"),
    ("无线网络列表", "WIFI List", None, "無線網絡列表", "무선 네트워크 목록"),
    ("运行模式", "Operation Mode", None, "運行模式", "운영 모드"),
    ("无线类型", "Wireless Type", None, "無線類型", "무선 유형"),
    ("传输率", "TX Rate", None, "傳輸率", "전송 속도"),
    ("信道", "Channel", None, "信道", "채널"),
    ("认证类型", "Authorization Type", None, "認證類型", "인증 유형"),
    ("加密类型", "Encryption Type", None, "加密類型", "암호화 유형"),
    ("默认密钥", "Default Key ID", None, "默認密鑰", "기본 키 ID"),
    ("加密密钥", "WPAPSK Key", None, "加密密鑰", "WPAPSK 키"),
    ("设置", "&Set", None, "設置", "설정(&S)"),
    ("取消", "&Cancel", None, "取消", "취소(&C)"),
    ("搜索", "&Search", None, "搜索", "검색(&S)"),
    ("提示", "Information", None, "提示", "알림"),
    ("WIFI设置成功!", "Set WIFI Successed!", None, "WIFI設置成功!", "WIFI 설정에 성공했습니다!"),
    ("WIFI设置失败!用户名或密码错误!", "Set WIFI Failed!username or password is wrong!", None,
     "WIFI設置失敗!用戶名或密碼錯誤!", "WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!"),
    ("Please choose the channel and the authorization type.", None, "请选择信道和认证类型。",
     "請選擇信道和認證類型。", "채널과 인증 유형을 선택하십시오."),
])

# K9: designed in simplified Chinese, the caption in English.
rows("Tfrmk9SetWifi", [
    ("K9 Set WIFI", "K9 WIFI Set", "K9 WIFI设置", "K9 WIFI設置", "K9 WIFI 설정"),
    ("无线网络列表", "Wifi List", None, "無線網絡列表", "무선 네트워크 목록"),
    ("搜索", "Search", None, "搜索", "검색"),
    ("启用无线网络", "Use Wifi", None, "啟用無線網絡", "무선 네트워크 사용"),
    ("密码", "Password", None, "密碼", "비밀번호"),
    ("自动获取IP", "Auto IP", None, "自動獲取IP", "자동 IP"),
    ("手动配置IP", "Fix IP", None, "手動配置IP", "고정 IP"),
    ("IP地址", "IP Address", None, "IP地址", "IP 주소"),
    ("网络掩码", "Net Mask", None, "網絡掩碼", "넷마스크"),
    ("默认网关", "GateWay", None, "默認網関", "기본 게이트웨이"),
    ("保存", "&Save", None, "保存", "저장(&S)"),
    ("取消", "&Cancel", None, "取消", "취소(&C)"),
    ("请点击搜索按钮查找AP节点!", "Please click the search button to search AP!", None,
     "請點擊搜索按鈕查找AP節點!", "검색 버튼을 눌러 AP를 찾으십시오!"),
    ("设置WIFI 成功!", "Set WIFI Successful!", None, "設置WIFI 成功!", "WIFI 설정에 성공했습니다!"),
    ("请在列表中选择无线网络!", "Please choose the network in the list!", None, "請在列表中選擇無線網絡!",
     "목록에서 무선 네트워크를 선택하십시오!"),
    ("The camera did not report its MAC address, which a save sends back: the settings cannot be saved. "
     "Close the dialog and open it again to read the camera once more.", None,
     "摄像机没有报告其MAC地址，而保存时需要将其发回：无法保存设置。请关闭对话框后重新打开，再次读取摄像机。",
     "攝像機沒有報告其MAC地址，而保存時需要將其發回：無法保存設置。請關閉對話框後重新打開，再次讀取攝像機。",
     "카메라가 MAC 주소를 보고하지 않았습니다. 저장할 때 이 주소를 다시 보내야 하므로 설정을 저장할 수 없습니다. "
     "대화 상자를 닫았다가 다시 열어 카메라를 다시 읽으십시오."),
])
