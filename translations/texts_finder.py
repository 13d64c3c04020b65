# Texts of the finder window and its account prompt.
from texts_table import add

F = "TfrmDevFinder"
P = "DetailsPane"  # the window's details pane, a form of its own
I = "ApplyInput"  # Apply's reading of the pane: the messages of a value refused
def row(ctx, src, enu, cht, ko, comment):
    tr = {"ENU": enu, "CHT": cht}
    if ko is not None:
        tr["KOREA"] = ko
    add(ctx, src, tr, comment)
def f(src, enu, cht, ko=None, comment=None):
    row(F, src, enu, cht, ko, comment)
def p(src, enu, cht, ko=None, comment=None):
    row(P, src, enu, cht, ko, comment)
def i(src, enu, cht, ko=None, comment=None):
    row(I, src, enu, cht, ko, comment)

f("查找器", "Search IP Camera", "網絡攝像機·搜索配置設備", "IP카메라.장치검색")
f("当前电脑信息", "Current Computer", "當前電腦信息", "현재 컴퓨터 정보")
f("网卡:", "Network Card:", "網卡:", "네트워크 카드:")
f("IP 地址:", "IP:", "IP 地址:", "IP 주소:")
f("子网掩码:", "Sub Mask:", "子網掩碼:", "서브넷 마스크:")
f("网关:", "Gateway:", "網關:", "게이트웨이:")
f("主DNS服务器:", "Primary DNS:", "主DNS服務器:", "기본 DNS 서버:")
f("备用DNS服务器:", "Secondary DNS:", "備用DNS服務器:", "보조 DNS 서버:")
f("自动设置", "Auto Config", "自動設置", "자동 설정")
f("设备列表", "Equipments", "設備列表", "장치 목록")
f("系列", "Series", "系列", "시리즈", "list column")
f("名称", "Name", "名稱", "이름", "list column")
f("IP 地址", "IP", "IP 地址", "IP 주소", "list column")
f("共有设备:", "Count:", "共有設備:", "공유장치: ")
f("导出(&E)", "&Export", "導出(&E)", "내보내기(&E)")
f("导出文件 (*.txt)", "Export file (*.txt)", "導出文件 (*.txt)", "내보내기 파일 (*.txt)", "save dialog: file type")
f("CSV 表格 (*.csv)", "CSV (*.csv)", "CSV 表格 (*.csv)", "CSV 표 (*.csv)", "save dialog: file type")
f("%1 已存在。要替换它吗？", "%1 already exists. Do you want to replace it?", "%1 已存在。要替換它嗎？",
  "%1이(가) 이미 있습니다. 바꾸시겠습니까?", "export: a name typed without extension got one; %1: the file")
f("W4 密钥…", "W4 key…", "W4 密鑰…", "W4 키…", "row menu: the key W4 cameras share")
for src, enu, cht, ko in [
    ("W4 密钥", "W4 key", "W4 密鑰", "W4 키"),
    ("设置 W4 摄像机需要与摄像机共用的密钥 (16 位十六进制数字)。",
     "Setting a W4 camera needs the key it shares with this tool (16 hex digits).",
     "設置 W4 攝像機需要與攝像機共用的密鑰 (16 位十六進制數字)。",
     "W4 카메라를 설정하려면 카메라와 공유하는 키(16자리 16진수)가 필요합니다."),
    ("与 W4 摄像机共用的密钥 (16 位十六进制数字):", "The key W4 cameras share with this tool (16 hex digits):",
     "與 W4 攝像機共用的密鑰 (16 位十六進制數字):", "W4 카메라와 공유하는 키(16자리 16진수):"),
    ("请输入 16 位十六进制数字 (0-9, A-F)", "Type 16 hex digits (0-9, A-F)", "請輸入 16 位十六進制數字 (0-9, A-F)",
     "16자리 16진수(0-9, A-F)를 입력하십시오"),
]:
    add("W4KeyPrompt", src, {"ENU": enu, "CHT": cht, "KOREA": ko})
f("按地址查找: 已询问 %1 / %2 个地址", "Search by address: %1 of %2 addresses asked", "按地址查找: 已詢問 %1 / %2 個地址",
  "주소로 검색: %2개 중 %1개 주소 확인", "status line while the search by address runs its first round")
f("按地址查找: %1 个地址都已询问, 仍在继续", "Search by address: all %1 addresses asked, still searching",
  "按地址查找: %1 個地址都已詢問, 仍在繼續", "주소로 검색: %1개 주소를 모두 확인, 계속 검색 중",
  "status line once the search by address asked every address")
# The status line while the window waits on a camera, and its Cancel (for reads only).
f("正在用账号读取 %1…", "Reading %1 with its account…", "正在用賬號讀取 %1…", "계정으로 %1 읽는 중…", "%1: the camera")
f("读取已取消", "Read cancelled", "讀取已取消", "읽기 취소됨")
f("正在设置 %1…", "Setting %1…", "正在設置 %1…", "%1 설정 중…", "%1: the camera")
f("正在读取 %1 的云ID…", "Reading the cloud ID of %1…", "正在讀取 %1 的雲ID…", "%1의 클라우드 ID 읽는 중…", "%1: the camera")
f("云ID: 已取消", "Cloud ID: cancelled", "雲ID: 已取消", "클라우드 ID: 취소됨")
f("取消", "Cancel", "取消", "취소", "status line: stops a read")
f("只是读取, 取消它不会改变摄像机。", "Only a read: cancelling it changes nothing on the camera.", "只是讀取, 取消它不會改變攝像機。",
  "읽기일 뿐이므로 취소해도 카메라는 바뀌지 않습니다.")
# Auto Config's word in the finder's status line, from its set's start to its end.
def a(src, enu, cht, ko, comment=None):
    row("AutoConfigStatus", src, enu, cht, ko, comment)
a("自动设置: 正在设置…", "Auto Config: setting…", "自動設置: 正在設置…", "자동 설정: 설정 중…")
a("自动设置: 完成", "Auto Config: done", "自動設置: 完成", "자동 설정: 완료")
a("自动设置: 什么也没有发送", "Auto Config: nothing sent", "自動設置: 什麼也沒有發送", "자동 설정: 아무것도 보내지 않음")
a("自动设置: 没有需要修改的参数", "Auto Config: nothing to change", "自動設置: 沒有需要修改的參數",
  "자동 설정: 변경할 내용 없음")
a("自动设置: 已发送, 摄像机下次重启后生效", "Auto Config: sent; the camera takes it at its next restart",
  "自動設置: 已發送, 攝像機下次重啟後生效", "자동 설정: 보냄, 카메라를 다시 시작하면 적용됨")
a("自动设置: 已发送, 没有应答 (摄像机可能已经接受)", "Auto Config: sent, no answer (the camera may have taken it)",
  "自動設置: 已發送, 沒有應答 (攝像機可能已經接受)", "자동 설정: 보냄, 응답 없음(카메라가 받아들였을 수 있음)")
a("自动设置: 没有完成: %1", "Auto Config: not done: %1", "自動設置: 沒有完成: %1", "자동 설정: 완료되지 않음: %1",
  "%1: what went wrong")
a("摄像机拒绝了", "the camera refused it", "攝像機拒絕了", "카메라가 거부함")
a("自动设置: 已发送, 等待摄像机带着新的参数回来…", "Auto Config: sent, waiting for the camera to come back with its new values…",
  "自動設置: 已發送, 等待攝像機帶著新的參數回來…", "자동 설정: 보냄, 카메라가 새 값으로 다시 나타나기를 기다리는 중…")
a("自动设置: 已发送, 未确认: %1", "Auto Config: sent, not confirmed: %1", "自動設置: 已發送, 未確認: %1",
  "자동 설정: 보냄, 확인되지 않음: %1", "%1: why")
a("自动设置: 已发送, 未确认", "Auto Config: sent, not confirmed", "自動設置: 已發送, 未確認", "자동 설정: 보냄, 확인되지 않음")
f("已将 %1 台摄像机保存到 %2", "Saved %1 cameras to %2", "已將 %1 台攝像機保存到 %2", "카메라 %1대를 %2에 저장했습니다",
  "status line after an export; %1: how many, %2: the file")
p("设备信息", "Equipment Information", "設備信息", "장치 정보")
p("基本信息", "General", "基本信息", "기본 정보")
p("其他信息", "Others", "其他信息", "기타 정보")
p("名称", "Name:", "名稱", "이름")
p("端口", "HTTP Port:", "端口", "HTTP 포트")
p("连网方式", "Network:", "連網方式", "네트워크 방식")
p("IP 地址", "IP:", "IP 地址", "IP 주소")
p("子网掩码", "Sub Mask:", "子網掩碼", "서브넷 마스크")
p("网关", "Gateway:", "網關", "게이트웨이")
p("固定", "Custom", "固定", "고정")
p("自动获取", "Auto", "自動獲取", "자동")
p("主DNS服务器", "Primary DNS:", "主DNS服務器", "기본 DNS 서버")
p("备用DNS服务器", "Secondary DNS:", "備用DNS服務器", "보조 DNS 서버")
p("内网访问地址", "Inner access:", "內網訪問地址", "내부 접속 주소")
p("Velmora云号地址", "Velmora Cloud ID:", "Velmora雲號地址", "Velmora 클라우드 주소")
p("打开", "Open", "打開", "열기")
f("查找", "&Find", "查找(&F)", "검색")
f("应用", "&Apply", "應用(&A)", "확인")
p("版本", "Version", "版本", "버전")
p("MAC 地址", "MAC", "MAC 地址", "MAC 주소")
p("Velmora云号密码", "Velmora Cloud Pwd:", "Velmora雲號密碼", "Velmora 클라우드 비밀번호")
p("WEB 版本", "WEB Version", "WEB 版本", "WEB 버전")
p("设置WIFI", "Set WIFI", "設置WIFI", "WIFI 설정")
# Korean keeps the designed texts of the cloud-ID button and label.
p("获取", "Get", "獲取")
p("Velmora智云号", "Zorvi ID ", "Velmora智雲號")
p("ADSL虚拟拨号（PPPoE）", "PPPoE", "ADSL虛擬撥號（PPPoE）", "ADSL 전화접속(PPPoE)")
p("自动获取IP地址（动态IP）", "Dynamic IP", "自動獲取IP地址（動態IP）", "자동IP주소(동적IP)")
p("固定的IP地址（静态IP）", "Fixed IP", "固定的IP地址（靜態IP）", "고정IP주소(고정IP)")
f("请输入HTTP端口 ", "Please input HTTP port. ", "請輸入HTTP端口 ", "HTTP 포트를 입력하십시오 ")
f("警告 ", "Warning ", "警告 ", "경고 ")
f("确定要根据当前电脑信息来自动配置选中的网络摄像机?点\"确定\"之后,请等待一到两分钟。",
  "Sure to configurate IP Camera according to current computer configuration?If you select \"yes\",Please wait one or two minutes.",
  "確定要根據當前電腦信息來自動配置選中的網絡攝像機?點\"確定\"之後,請等待一到兩分鐘。",
  "현재 컴퓨터 정보에 따라 선택한 네트워크 카메라를 자동으로 설정하시겠습니까? \"예\"를 누른 후 1~2분 기다려 주십시오.")
f("提醒", "Information ", "提醒", "알림")
f("当前的连网方式不是\"固定的IP地址（静态IP）\"，不能使用自动设置功能.  ",
  "The network is not \"Fixed IP\", this operation could not be done.",
  "當前的連網方式不是\"固定的IP地址（靜態IP）\"，不能使用自動設置功能.  ",
  "현재 네트워크 방식이 \"고정IP주소(고정IP)\"가 아니므로 자동 설정을 사용할 수 없습니다.")
f("共有设备: ", "Count: ", "共有設備:", "공유장치:")
f("不能连接到", "Can't connect the ", "不能連接到", "연결할 수 없습니다.")
f("用户名或密码错误，请确认!", "Username or Password is wrong,please check it!", "用戶名或密碼錯誤，請確認!",
  "사용자 이름 또는 비밀번호가 틀렸습니다. 확인하십시오!")
f("设置没有完成: %1", "The setting was not made: %1", "設置沒有完成: %1", "설정이 완료되지 않았습니다: %1")
i("请输入有效的IP地址: %1", "Please enter a valid IPv4 address: %1", "請輸入有效的IP地址: %1",
  "올바른 IPv4 주소를 입력하십시오: %1")
f("有些摄像机无法搜索:\n%1", "Some cameras cannot be searched:\n%1", "有些攝像機無法搜索:\n%1",
  "일부 카메라를 검색할 수 없습니다:\n%1")
f("获取云号失败: %1", "Could not get the cloud ID: %1", "獲取雲號失敗: %1", "클라우드 ID를 가져오지 못했습니다: %1")
i("请输入有效的端口 (1-65535): %1", "Please enter a valid port (1-65535): %1", "請輸入有效的端口 (1-65535): %1",
  "올바른 포트를 입력하십시오 (1-65535): %1")
# Shared by the finder and both account prompts.
add("InputChecks", "%1 含有代码页 %2 无法表示的字符",
    {"ENU": "%1 holds characters that code page %2 cannot represent", "CHT": "%1 含有代碼頁 %2 無法表示的字符",
     "KOREA": "%1에 코드 페이지 %2(으)로 나타낼 수 없는 문자가 있습니다"})

# The account prompt was designed with Polish texts; Korean users get Korean ones.
A = "TfrmAuthInput"
for src, enu, chs, cht, ko in [("Konto:", "Account:", "账号:", "帳號:", "계정:"),
                               ("Hasło:", "Password:", "密码:", "密碼:", "비밀번호:"),
                               ("Sprawdź uwierzytelnienie", "Validate Authentication", "权限", "權限", "인증 확인"),
                               ("OK", "&OK", "确定", "確定(&O)", "확인"), ("Anuluj", "&Cancel", "取消", "取消(&C)", "취소")]:
    add(A, src, {"ENU": enu, "CHS": chs, "CHT": cht, "KOREA": ko})
f("没有需要修改的参数: 所有的值都和摄像机当前的一样。", "Nothing to change: every value is already the camera's own.",
  "沒有需要修改的參數: 所有的值都和攝像機當前的一樣。", "변경할 내용이 없습니다: 모든 값이 카메라의 현재 값과 같습니다.")
f("无法打开无线设置: %1", "Cannot open the wireless settings: %1", "無法打開無線設置: %1",
  "무선 설정을 열 수 없습니다: %1")
f("未发送", "not sent", "未發送", "전송되지 않음",
  "a value typed into the pane that a failed set did not deliver")

# The account prompt's remembered accounts: the keyring and what it answered.
add(A, "Zapamiętane:", {"ENU": "&Remembered:", "CHS": "已记住的账号:", "CHT": "已記住的帳號:", "KOREA": "기억된 계정:"})
add(A, "Zapamiętaj jako:", {"ENU": "Remember as:", "CHS": "记住为:", "CHT": "記住為:", "KOREA": "다음 이름으로 기억:"})
for src, enu, cht, ko in [
    ("这个系统没有钥匙环。", "There is no keyring on this system.", "這個系統沒有鑰匙環。", "이 시스템에는 키링이 없습니다."),
    ("没有钥匙环服务在 2 秒内应答。", "No keyring service answered within 2 s.", "沒有鑰匙環服務在 2 秒內應答。",
     "2초 안에 응답한 키링 서비스가 없습니다."),
    ("钥匙环拒绝了访问: %1", "The keyring refused access: %1", "鑰匙環拒絕了訪問: %1", "키링이 접근을 거부했습니다: %1"),
    ("钥匙环无法使用: %1", "The keyring cannot be used: %1", "鑰匙環無法使用: %1", "키링을 사용할 수 없습니다: %1"),
    ("这个账号只保存在内存中, 直到程序关闭。", "The account is kept in memory only, until the program closes.",
     "這個帳號只保存在內存中, 直到程序關閉。", "이 계정은 프로그램을 닫을 때까지 메모리에만 보관됩니다."),
    ("请输入记住这个账号所用的名称 (例如现场的名称)。", "Type a label to remember the account by (the site's name, say).",
     "請輸入記住這個帳號所用的名稱 (例如現場的名稱)。", "계정을 기억할 이름을 입력하십시오 (예: 현장 이름)."),
    ("钥匙环里没有名为 \"%1\" 的账号。", "The keyring holds no account labelled \"%1\".", "鑰匙環裡沒有名為 \"%1\" 的帳號。",
     "키링에 \"%1\"(이)라는 계정이 없습니다."),
    ("无法从钥匙环读取 \"%1\": %2", "Cannot read \"%1\" from the keyring: %2", "無法從鑰匙環讀取 \"%1\": %2",
     "키링에서 \"%1\"을(를) 읽을 수 없습니다: %2"),
]:
    add("AccountKeyring", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# Both account prompts say whom and what the account is for.
for src, enu, cht, ko in [
    ("%1 的账号, %2", "The account of %1, %2", "%1 的帳號, %2", "%1의 계정, %2"),
    ("%1 摄像机 \"%2\" (%3)", "the %1 camera \"%2\" at %3", "%1 攝像機 \"%2\" (%3)", "%1 카메라 \"%2\" (%3)"),
    ("%1 摄像机 (%2)", "the %1 camera at %2", "%1 攝像機 (%2)", "%1 카메라 (%2)"),
    ("%1 摄像机 %2", "the %1 cameras %2", "%1 攝像機 %2", "%1 카메라 %2"),
    ("及另外 %1 台", "and %1 more", "及另外 %1 台", "외 %1대"),
    ("用于设置", "to set", "用於設置", "설정용"),
    ("用于读取它的参数", "to read its settings", "用於讀取它的參數", "설정을 읽기 위한"),
    ("用于读取它的 Wi-Fi", "to read its Wi-Fi", "用於讀取它的 Wi-Fi", "Wi-Fi를 읽기 위한"),
    ("用于读取它的云号", "to read its cloud ID", "用於讀取它的雲號", "클라우드 ID를 읽기 위한"),
]:
    add("AccountPrompt", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# The wireless button's account prompt, designed in English; Korean keeps the designed texts.
R = "Tfrmauthority"
for src, chs, cht in [("Access", "认证", "認證"), ("user name", "用户", "用戶"), ("password", "密码", "密碼"),
                      ("&ok", "确定", "確定"), ("&cancel", "取消", "取消")]:
    add(R, src, {"CHS": chs, "CHT": cht})

# Standard cameras: the model box, the fixed name, the read with the account.
p("型号", "Model", "型號", "모델")
p("这台摄像机的名称是固定的, 不能修改", "This camera's name is fixed and cannot be changed",
  "這台攝像機的名稱是固定的, 不能修改", "이 카메라의 이름은 고정되어 있어 변경할 수 없습니다")
for src, enu, cht, ko in [
    ("用户名或密码错误，请确认!", "User name or password is wrong, please check!", "用戶名或密碼錯誤，請確認!",
     "사용자 이름 또는 비밀번호가 틀렸습니다. 확인하십시오!"),
    ("无法读取摄像机的参数: %1", "Cannot read the camera's settings: %1", "無法讀取攝像機的參數: %1",
     "카메라 설정을 읽을 수 없습니다: %1"),
]:
    add("DetailsReader", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# A set over the camera's web server: each request's outcome, and the restart it may need.
for src, enu, cht, ko in [
    ("摄像机需要重启才能使用新的网络参数。现在重启摄像机吗?",
     "The camera must restart to use its new network settings. Restart it now?",
     "攝像機需要重啟才能使用新的網絡參數。現在重啟攝像機嗎?", "카메라가 새 네트워크 설정을 사용하려면 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?"),
    ("完成", "done", "完成", "완료"),
    ("被拒绝: 用户名或密码错误", "refused: wrong user name or password", "被拒絕: 用戶名或密碼錯誤",
     "거부됨: 사용자 이름 또는 비밀번호가 틀렸습니다"),
    ("摄像机没有回答", "the camera did not answer", "攝像機沒有回答", "카메라가 응답하지 않았습니다"),
    ("已发送, 摄像机可能已经接受: %1", "sent, the camera may have taken it: %1", "已發送, 攝像機可能已經接受: %1",
     "전송했습니다. 카메라가 적용했을 수 있습니다: %1"),
    ("没有发送: %1", "not sent: %1", "沒有發送: %1", "보내지 않았습니다: %1"),
    ("失败", "failed", "失敗", "실패"),
    ("失败: %1", "failed: %1", "失敗: %1", "실패: %1"),
    ("设置成功!", "The settings were made.", "設置成功!", "설정했습니다."),
    ("新的网络参数在摄像机下次重启之后生效。", "The new network settings take effect after the camera's next restart.",
     "新的網絡參數在攝像機下次重啟之後生效。", "새 네트워크 설정은 카메라를 다음에 다시 시작한 후에 적용됩니다."),
]:
    add("SetFlow", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# The warning before a set whose new values conflict (finder and wizard).
for src, enu, cht, ko in [
    ("新地址 %1 已被列表中的另一台摄像机使用: %2 %3", "The new address %1 is used by another listed camera: %2 %3",
     "新地址 %1 已被列表中的另一台攝像機使用: %2 %3", "새 주소 %1은(는) 목록의 다른 카메라가 사용 중입니다: %2 %3"),
    ("新地址 %1 是这台电脑的网卡 %2 的地址", "The new address %1 is this computer's address on %2",
     "新地址 %1 是這台電腦的網卡 %2 的地址", "새 주소 %1은(는) 이 컴퓨터의 %2 주소입니다"),
    ("新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用",
     "The new address %1 is the network address of mask %2 and cannot be a camera's",
     "新地址 %1 是子網掩碼 %2 下的網絡地址, 不能給攝像機使用",
     "새 주소 %1은(는) 서브넷 마스크 %2의 네트워크 주소이므로 카메라에 사용할 수 없습니다"),
    ("新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用",
     "The new address %1 is the broadcast address of mask %2 and cannot be a camera's",
     "新地址 %1 是子網掩碼 %2 下的廣播地址, 不能給攝像機使用",
     "새 주소 %1은(는) 서브넷 마스크 %2의 브로드캐스트 주소이므로 카메라에 사용할 수 없습니다"),
    ("子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0",
     "The subnet mask %1 is not valid: it must be a contiguous mask such as 255.255.255.0",
     "子網掩碼 %1 無效: 必須是連續的掩碼, 例如 255.255.255.0",
     "서브넷 마스크 %1이(가) 올바르지 않습니다: 255.255.255.0과 같은 연속된 마스크여야 합니다"),
    ("网关 %1 不在新地址 %2 的子网内", "The gateway %1 is outside the subnet of the new address %2",
     "網關 %1 不在新地址 %2 的子網內", "게이트웨이 %1이(가) 새 주소 %2의 서브넷 밖에 있습니다"),
    ("这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。"
     "要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。",
     "No adapter of this computer is in the new subnet %1: the camera will drop out of the list and this "
     "computer cannot reach it directly. To find it again, add %2 to the search addresses, or give this "
     "computer an address in that subnet.",
     "這台電腦沒有網卡在新的子網 %1 內: 設置後攝像機會從列表中消失, 這台電腦也無法直接訪問它。"
     "要再次找到它, 請把 %2 加入搜索地址, 或給這台電腦設置一個該子網內的地址。",
     "이 컴퓨터의 어떤 어댑터도 새 서브넷 %1에 없습니다: 설정 후 카메라가 목록에서 사라지고 이 컴퓨터에서 "
     "직접 접근할 수 없습니다. 다시 찾으려면 %2을(를) 검색 주소에 추가하거나 이 컴퓨터에 그 서브넷의 주소를 "
     "설정하십시오."),
    ("设置前发现以下问题:", "Before setting, these problems were found:", "設置前發現以下問題:",
     "설정하기 전에 다음 문제가 발견되었습니다:"),
    ("仍要设置吗?", "Set anyway?", "仍要設置嗎?", "그래도 설정하시겠습니까?"),
    ("仍然设置", "Set anyway", "仍然設置", "그래도 설정"),
    # A batch's warning: one line per problem, then the cameras of each.
    ("新地址已被列表中的另一台摄像机使用", "address of another listed camera", "新地址已被列表中的另一台攝像機使用",
     "목록의 다른 카메라 주소"),
    ("新地址是这台电脑的地址", "address of this computer", "新地址是這台電腦的地址", "이 컴퓨터의 주소"),
    ("新地址是子网的网络地址", "network address of the new subnet", "新地址是子網的網絡地址", "새 서브넷의 네트워크 주소"),
    ("新地址是子网的广播地址", "broadcast address of the new subnet", "新地址是子網的廣播地址",
     "새 서브넷의 브로드캐스트 주소"),
    ("子网掩码无效", "subnet mask not valid", "子網掩碼無效", "서브넷 마스크가 올바르지 않음"),
    ("网关不在新的子网内", "gateway outside the new subnet", "網關不在新的子網內", "게이트웨이가 새 서브넷 밖에 있음"),
    ("这台电脑没有网卡在新的子网内", "no adapter of this computer in the new subnet", "這台電腦沒有網卡在新的子網內",
     "이 컴퓨터의 어댑터가 새 서브넷에 없음"),
    ("%1: 1 台摄像机", "%1: 1 camera", "%1: 1 台攝像機", "%1: 카메라 1대"),
    ("%1: %2 台摄像机", "%1: %2 cameras", "%1: %2 台攝像機", "%1: 카메라 %2대"),
]:
    add("SetWarning", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

add("OpenAddress", "没有可以打开的浏览器。请把这个地址复制到浏览器中:\n\n%1",
    {"ENU": "No web browser could be opened. Copy this address into one:\n\n%1",
     "CHT": "沒有可以打開的瀏覽器。請把這個地址複製到瀏覽器中:\n\n%1",
     "KOREA": "웹 브라우저를 열 수 없습니다. 이 주소를 브라우저에 복사하십시오:\n\n%1"},
    "Open with no browser; %1: the address")

f("设置地址…", "Set addresses…", "設置地址…", "주소 설정…")
f("给选中的摄像机依次设置地址 (按住 Ctrl 或 Shift 可选择多台)",
  "Give the chosen cameras one address each (Ctrl or Shift chooses several)",
  "給選中的攝像機依次設置地址 (按住 Ctrl 或 Shift 可選擇多台)",
  "선택한 카메라에 차례로 주소를 설정합니다 (Ctrl 또는 Shift로 여러 대 선택)")

# The batch dialog behind "Set addresses…".
for src, enu, cht, ko in [
    ("设置地址", "Set addresses", "設置地址", "주소 설정"),
    ("起始地址:", "Start address:", "起始地址:", "시작 주소:"),
    ("子网掩码:", "Sub Mask:", "子網掩碼:", "서브넷 마스크:"),
    ("网关:", "Gateway:", "網關:", "게이트웨이:"),
    ("主DNS服务器:", "Primary DNS:", "主DNS服務器:", "기본 DNS 서버:"),
    ("备用DNS服务器:", "Secondary DNS:", "備用DNS服務器:", "보조 DNS 서버:"),
    ("HTTP 端口:", "HTTP port:", "HTTP 端口:", "HTTP 포트:"),
    ("不变", "unchanged", "不變", "변경 안 함"),
    ("名称:", "Name:", "名稱:", "이름:"),
    ("不变; {n} 为序号, 例如 门口 {n}", "unchanged; {n} numbers them, e.g. Gate {n}",
     "不變; {n} 為序號, 例如 門口 {n}", "변경 안 함; {n}은 번호, 예: 출입구 {n}"),
    ("系列", "Series", "系列", "시리즈"),
    ("名称", "Name", "名稱", "이름"),
    ("当前地址", "Current address", "當前地址", "현재 주소"),
    ("新地址", "New address", "新地址", "새 주소"),
    ("检查", "Check", "檢查", "확인"),
    ("结果", "Result", "結果", "결과"),
    ("预览", "Preview", "預覽", "미리 보기"),
    ("设置", "Set", "設置", "설정"),
    ("无法生成计划: %1", "No plan can be made: %1", "無法生成計劃: %1", "계획을 만들 수 없습니다: %1"),
    ("不发送: %1", "not sent: %1", "不發送: %1", "보내지 않음: %1"),
    ("请检查计划, 然后点 \"设置\": 共 %1 台摄像机, 其中 %2 台会被设置。",
     "Check the plan, then click \"Set\": %2 of %1 cameras will be set.",
     "請檢查計劃, 然後點 \"設置\": 共 %1 台攝像機, 其中 %2 台會被設置。",
     "계획을 확인한 후 \"설정\"을 누르십시오: 카메라 %1대 중 %2대가 설정됩니다."),
    ("填写起始地址等参数, 然后点 \"预览\"。已跳过列表中摄像机、这台电脑和网关使用的地址。",
     "Fill in the start address and the other values, then click \"Preview\". Addresses used by listed "
     "cameras, this computer and the gateway are skipped.",
     "填寫起始地址等參數, 然後點 \"預覽\"。已跳過列表中攝像機、這台電腦和網關使用的地址。",
     "시작 주소 등을 입력한 후 \"미리 보기\"를 누르십시오. 목록의 카메라, 이 컴퓨터, 게이트웨이가 쓰는 주소는 "
     "건너뜁니다."),
    ("停止", "Stop", "停止", "중지"),
    ("正在设置, 一次一台摄像机。点 \"停止\" 会在下一台之前停止。",
     "Setting the cameras one at a time. \"Stop\" stops before the next one.",
     "正在設置, 一次一台攝像機。點 \"停止\" 會在下一台之前停止。",
     "카메라를 한 대씩 설정하는 중입니다. \"중지\"는 다음 카메라 전에 멈춥니다."),
    ("读取参数…", "reading…", "讀取參數…", "읽는 중…"),
    ("发送中…", "sending…", "發送中…", "보내는 중…"),
    ("已发送, 未确认", "sent, not confirmed", "已發送, 未確認", "보냄, 확인되지 않음"),
    ("已发送, 未确认: %1", "sent, not confirmed: %1", "已發送, 未確認: %1", "보냄, 확인되지 않음: %1"),
    ("已确认", "confirmed", "已確認", "확인됨"),
    ("无需修改", "unchanged: nothing to send", "無需修改", "변경 없음"),
    ("被拒绝: 用户名或密码错误", "refused: wrong user name or password", "被拒絕: 用戶名或密碼錯誤",
     "거부됨: 사용자 이름 또는 비밀번호 오류"),
    ("无应答", "no answer", "無應答", "응답 없음"),
    ("地址已被摄像机使用", "address of a listed camera", "地址已被攝像機使用", "다른 카메라의 주소"),
    ("地址是这台电脑的", "address of this computer", "地址是這台電腦的", "이 컴퓨터의 주소"),
    ("网络或广播地址", "network or broadcast address", "網絡或廣播地址", "네트워크 또는 브로드캐스트 주소"),
    ("掩码无效", "invalid mask", "掩碼無效", "잘못된 마스크"),
    ("网关不在子网内", "gateway outside the subnet", "網關不在子網內", "게이트웨이가 서브넷 밖"),
    ("电脑不在该子网", "this computer is not in the subnet", "電腦不在該子網", "이 컴퓨터가 서브넷에 없음"),
    ("无应答: %1", "no answer: %1", "無應答: %1", "응답 없음: %1"),
    ("未发送: %1", "not sent: %1", "未發送: %1", "보내지 않음: %1"),
    ("已停止", "stopped", "已停止", "중지됨"),
    ("未开始", "not started", "未開始", "시작 안 함"),
    ("进度", "Progress", "進度", "진행"),
    ("不再开始新的摄像机: 正在设置的摄像机会完成 (已发出的请求决不会中途放弃), 其余的摄像机不会开始。",
     "Starts no further camera: the ones under way finish (a request already sent is never abandoned "
     "halfway); the others are not started.",
     "不再開始新的攝像機: 正在設置的攝像機會完成 (已發出的請求決不會中途放棄), 其餘的攝像機不會開始。",
     "새 카메라를 더 시작하지 않습니다: 진행 중인 카메라는 끝까지 진행되고(이미 보낸 요청은 중간에 버리지 않습니다), "
     "나머지 카메라는 시작하지 않습니다."),
    ("已完成 %1 台, 共 %2 台, %3 台进行中: 正在设置 %4。点 \"停止\" 后不再开始新的摄像机。",
     "%1 of %2 done, %3 under way: setting %4. \"Stop\" starts no further camera.",
     "已完成 %1 台, 共 %2 台, %3 台進行中: 正在設置 %4。點 \"停止\" 後不再開始新的攝像機。",
     "%2대 중 %1대 완료, %3대 진행 중: %4 설정 중. \"중지\"를 누르면 새 카메라를 더 시작하지 않습니다."),
    ("正在设置, 一次最多 %1 台摄像机。点 \"停止\" 后不再开始新的摄像机。",
     "Setting the cameras, up to %1 at a time. \"Stop\" starts no further camera.",
     "正在設置, 一次最多 %1 台攝像機。點 \"停止\" 後不再開始新的攝像機。",
     "카메라를 한 번에 최대 %1대씩 설정하는 중입니다. \"중지\"를 누르면 새 카메라를 더 시작하지 않습니다."),
    ("正在停止: 进行中的 %1 台摄像机完成后不再发送。",
     "Stopping: nothing more is sent once the %1 cameras under way finish.",
     "正在停止: 進行中的 %1 台攝像機完成後不再發送。",
     "중지하는 중: 진행 중인 카메라 %1대가 끝나면 더 보내지 않습니다."),
    ("每台摄像机都已轮到。正在等待搜索回复确认 %1 台摄像机… 点 \"停止\" 结束等待。",
     "Every camera had its turn. Waiting for search replies to confirm %1 cameras… \"Stop\" ends the wait.",
     "每台攝像機都已輪到。正在等待搜索回覆確認 %1 台攝像機… 點 \"停止\" 結束等待。",
     "모든 카메라 차례가 끝났습니다. 검색 응답으로 카메라 %1대를 확인하는 중… \"중지\"를 누르면 기다리지 않습니다."),
    ("停止等待确认: 尚未确认的摄像机显示 \"已发送, 未确认\"。",
     "Stops waiting for confirmation: the cameras not yet confirmed stay \"sent, not confirmed\".",
     "停止等待確認: 尚未確認的攝像機顯示 \"已發送, 未確認\"。",
     "확인을 기다리지 않습니다: 아직 확인되지 않은 카메라는 \"보냄, 확인되지 않음\"으로 남습니다."),
    ("已停止: %1 台中 %2 台已设置, %3 台已发送但未确认, %4 台未开始。",
     "Stopped: %2 of %1 cameras set, %3 sent but not confirmed, %4 not started.",
     "已停止: %1 台中 %2 台已設置, %3 台已發送但未確認, %4 台未開始。",
     "중지됨: %1대 중 %2대 설정됨, %3대는 보냈지만 확인되지 않음, %4대는 시작 안 함."),
    ("失败: %1", "failed: %1", "失敗: %1", "실패: %1"),
    ("关闭", "Close", "關閉", "닫기"),
    ("完成: %1 台中 %2 台已设置。", "Done: %2 of %1 cameras set.", "完成: %1 台中 %2 台已設置。",
     "완료: %1대 중 %2대 설정됨."),
    ("完成: %1 台中 %2 台已设置, %3 台已发送但未确认。", "Done: %2 of %1 cameras set, %3 sent but not confirmed.",
     "完成: %1 台中 %2 台已設置, %3 台已發送但未確認。", "완료: %1대 중 %2대 설정됨, %3대는 보냈지만 확인되지 않음."),
    ("新名称", "New name", "新名稱", "새 이름"),
    ("新地址:", "New address:", "新地址:", "새 주소:"),
    ("这个系列不能设置", "cannot be set for this family", "這個系列不能設置", "이 제품군에서는 설정할 수 없음"),
    ("名称 \"%1\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔 (它的每次设置都发送名称)",
     "the name \"%1\" holds a blank or a comma, which this family's cameras read as a field boundary (every "
     "set of the family sends the name)",
     "名稱 \"%1\" 含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔 (它的每次設置都發送名稱)",
     "이름 \"%1\"에 공백이나 쉼표가 있습니다. 이 제품군의 카메라는 이를 필드 구분으로 읽습니다(이 제품군은 설정할 때마다 "
     "이름을 보냅니다)"),
]:
    add("BatchSetDialog", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# Search by address: the finder's button and its dialog.
f("搜索地址…", "Search addresses…", "搜索地址…", "주소 검색…")
for src, enu, cht, ko in [
    ("搜索地址", "Search addresses", "搜索地址", "주소 검색"),
    ("要逐个搜索的地址 (路由器后面的摄像机), 每行一项: 一个地址, 地址范围 A-B, 或最大到 /16 的网段:",
     "Addresses to search one by one (cameras behind a router), one entry a line: an address, a range A-B, "
     "or a block up to /16:",
     "要逐個搜索的地址 (路由器後面的攝像機), 每行一項: 一個地址, 地址範圍 A-B, 或最大到 /16 的網段:",
     "하나씩 검색할 주소(라우터 뒤의 카메라), 한 줄에 하나씩: 주소, 범위 A-B 또는 /16 이하의 블록:"),
    ("列表为空时不按地址搜索。", "An empty list turns the search by address off.", "列表為空時不按地址搜索。",
     "목록이 비어 있으면 주소로 검색하지 않습니다."),
    ("发送速率 (每秒数据包):", "Send rate (datagrams per second):", "發送速率 (每秒數據包):",
     "전송 속도(초당 데이터그램):"),
    ("以下系列的摄像机不能按地址搜索:", "These cameras cannot be found by address:", "以下系列的攝像機不能按地址搜索:",
     "다음 카메라는 주소로 찾을 수 없습니다:"),
    ("搜索地址有误, 请改正: %1", "A search address is not valid; please correct it: %1", "搜索地址有誤, 請改正: %1",
     "검색 주소가 올바르지 않습니다. 고쳐 주십시오: %1"),
    ("确定", "&OK", "確定(&O)", "확인"),
    ("取消", "&Cancel", "取消(&C)", "취소"),
]:
    add("TargetsDialog", src, {"ENU": enu, "CHT": cht, "KOREA": ko})

# The list's further columns, its filter, its menus and the rows that stopped answering.
for src, enu, cht, ko in [
    ("MAC 地址", "MAC", "MAC 地址", "MAC 주소"),
    ("HTTP 端口", "HTTP port", "HTTP 端口", "HTTP 포트"),
    ("版本", "Version", "版本", "버전"),
    ("子网掩码", "Mask", "子網掩碼", "서브넷 마스크"),
    ("网关", "Gateway", "網關", "게이트웨이"),
    ("网卡", "Adapter", "網卡", "네트워크 카드"),
    ("型号", "Model", "型號", "모델"),
    ("序列号", "Serial number", "序號", "일련번호"),
]:
    f(src, enu, cht, ko, "list column")
for src, enu, cht, ko in [
    ("筛选 (Ctrl+F)", "Filter (Ctrl+F)", "篩選 (Ctrl+F)", "필터 (Ctrl+F)"),
    ("筛选设备列表", "Filter the camera list", "篩選設備列表", "장치 목록 필터"),
    ("显示 %1 / 共 %2", "%1 of %2 shown", "顯示 %1 / 共 %2", "%2개 중 %1개 표시"),
    ("没有应答", "not answering", "沒有應答", "응답 없음"),
    ("复制 IP 地址", "Copy IP address", "複製 IP 地址", "IP 주소 복사"),
    ("复制 MAC 地址", "Copy MAC address", "複製 MAC 地址", "MAC 주소 복사"),
    ("复制行", "Copy row", "複製行", "행 복사"),
    ("打开摄像机网页", "Open camera page", "打開攝像機網頁", "카메라 웹 페이지 열기"),
    ("无线设置…", "Wireless settings…", "無線設置…", "무선 설정…"),
    ("移除不再应答的行", "Remove row that no longer answers", "移除不再應答的行", "응답 없는 행 제거"),
    ("重新查找", "Search again", "重新查找", "다시 검색"),
    ("筛选", "Filter", "篩選", "필터"),
]:
    f(src, enu, cht, ko)
p("在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP",
  "found at %1; the camera reports its address as %2 (NAT or port forwarding): its address, mask and DHCP cannot be changed from here",
  "在 %1 找到; 攝像機報告的位址是 %2 (NAT 或端口轉發): 不能在這裡修改它的位址, 掩碼和 DHCP",
  "%1에서 찾았습니다. 카메라가 알려 준 주소는 %2입니다(NAT 또는 포트 포워딩): 여기서는 주소, 마스크, DHCP를 변경할 수 없습니다")
