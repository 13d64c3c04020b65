# Texts of the setup wizard and its manual IP dialog. The wizard is designed in simplified
# Chinese, so CHS needs no entry there; the manual dialog's simplified-Chinese texts differ
# from its designed ones and are listed.
from texts_table import add

W = "TfrmDev"
def w(src, enu, cht, ko, comment=None):
    add(W, src, {"ENU": enu, "CHT": cht, "KOREA": ko}, comment)

w("精灵模式(&W)", "&Wizard Mode", "精靈模式(&W)", "최적화모드(&W)")
w("高级模式(&A)", "&Advance Mode", "高級模式(&A)", "고급모드(&A)")
w("一步一步按提示操作,适合第一次安装网络摄像机或者对",
  "Step by step,follow the prompts.Suitable for the first time installation",
  "一步一步按提示操作,適合第一次安裝網絡攝像機或者對", "단계별로 안내에 따라 설정합니다. 처음 IP카메라를 설치하거나")
w("网络摄像机不是很熟悉的客户使用。",
  " of the IP Camera or the IP Camera is not very familiar to users。",
  "網絡攝像機不是很熟悉的客戶使用。", "IP카메라에 익숙하지 않은 사용자에게 적합합니다。")
w("手动设置网络摄像机的IP地址等参数,适合对网络摄像机",
  "Manually set the network parameters such as the IP address.Suitable for installation ",
  "手動設置網絡攝像機的IP地址等參數,適合對網絡攝像機", "IP주소 등 네트워크 설정을 직접 변경합니다. IP카메라")
w("安装比较熟悉的用户。", "of IP Camera are more familiar with the user。",
  "安裝比較熟悉的用戶。", "설치에 익숙한 사용자에게 적합합니다。")
w("注：该软件只能对同一个局域网的网络摄像机进行设置。",
  "Note:This software can only be on the same LAN network of IP Camera set up。",
  "注：該軟件只能對同一個局域網的網絡攝像機進行設置。", "주의：이 프로그램은 같은 LAN에 있는 IP카메라만 설정할 수 있습니다。")
w("下次进入时直接进入高级模式", "Open \"Advance Mode\" on running", "下次進入時直接進入高級模式",
  "다음 실행 시 \"고급모드\"로 시작")
w("上一步", "&Prev", "上一步", "이전(&P)")
w("下一步", "&Next", "下一步", "다음(&N)")
w("关闭", "&Close", "關閉", "닫기(&C)")
w("选择设置模式", "Select Mode", "選擇設置模式", "모드 선택")
w("按照下图所示连接网络摄像机:", "In accordance with the figure below to connect IP Camera:",
  "按照下圖所示連接網絡攝像機:", "아래 그림과 같이 IP카메라를 연결하십시오:")
w("连接到路由器", "Connect to the router", "連接到路由器", "공유기에 연결")
w("直接连接电脑", "Connect to a computer directly", "直接連接電腦", "컴퓨터에 직접 연결")
w("网络摄像机连接好。网络接口指示灯如上图所示，一个灯常亮，一个灯闪烁。如果不正常，请检查：",
  "IP Camera connected.Cable interface indicator as shown at right above,a light always,a ligth flashes if not normal ,Please check：",
  "網絡攝像機連接好。網絡接口指示燈如上圖所示，一個燈常亮，一個燈閃爍。如果不正常，請檢查：",
  "IP카메라가 연결되면 네트워크 포트 표시등은 위 그림처럼 하나는 켜져 있고 하나는 깜박입니다. 그렇지 않으면 확인하십시오：")
w("1.电源适配器是否正常；", "1.Whether power adapter is normal；", "1.電源適配器是否正常；", "1.전원 어댑터가 정상인지；")
w("2.网线是否正常；", "2.Whether network cable is normal；", "2.網線是否正常；", "2.네트워크 케이블이 정상인지；")
w("3.网线水晶头与接口接触是否正常；", "3.Whether the interface cable access is normal；",
  "3.網線水晶頭與接口接觸是否正常；", "3.케이블 커넥터가 포트에 제대로 꽂혀 있는지；")
w("4.交换机/路由器是否正常；", "4.Whether switcher or router is normal；", "4.交換機/路由器是否正常；",
  "4.스위치/공유기가 정상인지；")
w("连接好网络摄像机之后，点击下一步。", "After the IP Camera is connected,click \"Next\" button。",
  "連接好網絡攝像機之後，點擊下一步。", "IP카메라를 연결한 후 \"다음\" 버튼을 누르십시오。")
w("搜索到的网络摄像机：", "IP Camera Searched：", "搜索到的網絡攝像機：", "검색된 IP카메라：")
w("如果设备没有出现在上面的列表，请检查：", "If the device not appear above list,Please Check：",
  "如果設備沒有出現在上面的列表，請檢查：", "장치가 위 목록에 나타나지 않으면 확인하십시오：")
w("1.是否按照第一步正确连接好了网络摄像机；",
  "1.Whether the IP Camera is connected correctly in accordance with the step 1；",
  "1.是否按照第一步正確連接好了網絡攝像機；", "1.1단계에 따라 IP카메라를 올바르게 연결했는지；")
w("2.网络摄像机的IP地址是否和网络中其他电脑或设备冲突；",
  "2.Whether the IP Camera' IP address conflicts with other computers or devices；",
  "2.網絡攝像機的IP地址是否和網絡中其他電腦或設備衝突；", "2.IP카메라의 IP주소가 다른 컴퓨터나 장치와 충돌하지 않는지；")
w("3.当前电脑是否运行了防火墙，阻止了程序搜索网络摄像机；",
  "3.Whether the Computer is running a firewall to prevent the program searches for IP Cameras；",
  "3.當前電腦是否運行了防火牆，阻止了程序搜索網絡攝像機；", "3.컴퓨터의 방화벽이 IP카메라 검색을 막고 있지 않은지；")
w("选择需要设置的网络摄像机，然后点击下一步。", "Choose the IP Camera to be set ,and then click next。",
  "選擇需要設置的網絡攝像機，然後點擊下一步。", "설정할 IP카메라를 선택한 후 \"다음\"을 누르십시오。")
w("查找", "&Search", "查找", "검색(&S)")
w("系列", "Series", "系列", "시리즈", "list column")
w("名称", "Name", "名稱", "이름", "list column")
w("IP地址", "IP Address", "IP地址", "IP주소", "list column")
w("端口", "Port", "端口", "포트", "list column")
w("机身编码", "MachineNo", "機身編碼", "기기번호", "list column")
w("版本号", "Version", "版本號", "버전", "list column")
w("子网掩码", "SubMask", "子網掩碼", "서브넷마스크", "list column")
w("网关", "GateWay", "網關", "게이트웨이", "list column")
w("DNS服务器", "DNSServer", "DNS服務器", "DNS서버", "list column")
w("MAC值", "MAC Address", "MAC值", "MAC주소", "list column")
w("当前IP地址：", "Current IP Address：", "當前IP地址：", "현재 IP주소：")
w("当前HTTP端口：", "Current HTTP Port：", "當前HTTP端口：", "현재 HTTP포트：")
w("当前子网掩码：", "Current Submask：", "當前子網掩碼：", "현재 서브넷마스크：")
w("当前网关：", "Current GateWay：", "當前網關：", "현재 게이트웨이：")
w("当前DNS服务器：", "Current DNS Server：", "當前DNS服務器：", "현재 DNS서버：")
w("当前内网访问地址：", "Inner Access：", "當前內網訪問地址：", "내부 접속 주소：")
w("注：出厂缺省访问账号为admin，密码为907315", "Note:The default account is \"admin\",password is \"907315\" ",
  "注：出廠缺省訪問賬號為admin，密碼為907315", "주의：초기 계정은 \"admin\", 비밀번호는 \"907315\"입니다")
w("打开", "Open", "打開", "열기")
w("一键设置(&K)", "&One key Set", "一鍵設置(&K)", "원키설치")
w("手动设置(&M)", "&Manually Set", "手動設置(&M)", "수동설정(&M)")
# The designed captions are Chinese; Korean users get their own words rather than a mix.
w("苹果", "For Apple ", "蘋果", "Apple용")
w("安卓", "For Android", "安卓", "Android용")
w("第一步：连接线缆", "Step 1：Connect cable", "第一步：連接線纜", "1단계：케이블 연결")
w("第二步：选择设备", "Step 2：Select Device", "第二步：選擇設備", "2단계：장치 선택")
w("请先在列表中选择一台摄像机", "Choose a camera in the list first", "請先在列表中選擇一台攝像機",
  "먼저 목록에서 카메라를 선택하십시오")
w("第三步：设置IP地址", "Step 3：Set IP Address", "第三步：設置IP地址", "3단계：IP주소 설정")
w("第四步：手机Pivora软件下载", "Step 4：Pivora Download", "第四步：手機Pivora軟件下載", "4단계：Pivora 앱 다운로드")
w("网络摄像机能正常访问到，可点\"打开\"按钮立即访问。",
  "The IP Camera can be accessed,Click \"Open\" button to immediately to access。",
  "網絡攝像機能正常訪問到，可點\"打開\"按鈕立即訪問。", "IP카메라에 접속할 수 있습니다. \"열기\" 버튼을 눌러 바로 접속하십시오。")
w("点击 \"下一步\" ,下载手机\"Pivora\"软件; 否则点击\"上一步\"按钮设置其它设备。",
  "If you want to download mobile software ,please press \"Next\" button ;Or Press \"Prev\" button to Set others!",
  "點擊 \"下一步\" ,下載手機\"Pivora\"軟件; 否則點擊\"上一步\"按鈕設置其它設備。",
  "휴대폰 \"Pivora\" 앱을 받으려면 \"다음\"을, 다른 장치를 설정하려면 \"이전\"을 누르십시오!")
w("网络摄像机不能正常访问，请确定摄像机是否像\"第一步\"正常连接。", "The IP Camera can not access,Please check it!",
  "網絡攝像機不能正常訪問，請確定攝像機是否像\"第一步\"正常連接。", "IP카메라에 접속할 수 없습니다. \"1단계\"처럼 연결되었는지 확인하십시오。")
w("请检查网络是否正常!", "Please Check the internet!", "請檢查網絡是否正常!", "네트워크를 확인하십시오!")
w("当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!", "It's same to the setting,don't need set again!",
  "當前網絡攝像機的IP地址與一鍵設置的IP地址一樣，不需要設置!", "IP카메라의 IP주소가 원키설치 주소와 같습니다. 다시 설정할 필요가 없습니다!")
w("提示", "Information", "提示", "알림")
w("参数设置成功!", "Set Succeeful!", "參數設置成功!", "설정 성공!")
w("参数设置失败，用户名或密码错误!", "Set Failed，Username or Password is wrong!", "參數設置失敗，用戶名或密碼錯誤!",
  "설정 실패, 사용자 이름 또는 비밀번호가 틀립니다!")
w("Velmora网络摄像机搜索软件", "Velmora Ipcam Finder ", "Velmora網絡攝像機搜索軟件", "장치검색")
w("网络摄像机*查找器", "Search IP Camera  Finder", "網絡攝像機*查找器", "IP카메라*검색기")
# Texts this program adds: the check under way, a set that did not happen, no address.
w("正在检查网络摄像机能否访问...", "Checking whether the IP Camera can be accessed...", "正在檢查網絡攝像機能否訪問...",
  "IP카메라 접속을 확인하는 중...")
# The check's progress line, its Cancel and what a cancelled check leaves.
w("访问检查: 第 %1 次尝试, 共 %2 次…", "Access check: attempt %1 of %2…", "訪問檢查: 第 %1 次嘗試, 共 %2 次…",
  "접속 확인: %2번 중 %1번째 시도…", "%1: the attempt under way, %2: how many may be made")
w("访问检查: 能访问", "Access check: reachable", "訪問檢查: 能訪問", "접속 확인: 접속 가능")
w("访问检查: 不能访问", "Access check: not reachable", "訪問檢查: 不能訪問", "접속 확인: 접속 불가")
w("访问检查: 已取消", "Access check: cancelled", "訪問檢查: 已取消", "접속 확인: 취소됨")
w("取消检查", "Cancel check", "取消檢查", "확인 취소")
w("这个检查只读取摄像机的网页, 取消它是安全的。", "The check only reads the camera's page: cancelling it is safe.",
  "這個檢查只讀取攝像機的網頁, 取消它是安全的。", "이 확인은 카메라의 웹 페이지를 읽기만 하므로 취소해도 안전합니다.")
w("检查已取消: 不知道网络摄像机能否访问。", "The check was cancelled: whether the IP Camera can be accessed is not known.",
  "檢查已取消: 不知道網絡攝像機能否訪問。", "확인을 취소했습니다: IP카메라에 접속할 수 있는지 알 수 없습니다.")
w("可点\"打开\"按钮试试访问; 或者点击\"上一步\"按钮设置其它设备。",
  "Click \"Open\" to try the camera's page, or \"Prev\" to set another device.",
  "可點\"打開\"按鈕試試訪問; 或者點擊\"上一步\"按鈕設置其它設備。",
  "\"열기\"를 눌러 카메라 페이지를 열어 보거나, \"이전\"을 눌러 다른 장치를 설정하십시오.")
w("设置没有完成: %1", "The setting was not made: %1", "設置沒有完成: %1", "설정되지 않았습니다: %1")
w("没有需要修改的参数: 所有的值都和摄像机当前的一样。", "Nothing to change: every value is already the camera's own.",
  "沒有需要修改的參數: 所有的值都和攝像機當前的一樣。", "변경할 내용이 없습니다: 모든 값이 카메라의 현재 값과 같습니다.")
w("设置成功!", "The settings were made.", "設置成功!", "설정했습니다.")
w("有些摄像机无法搜索:\n%1", "Some cameras cannot be searched for:\n%1", "有些攝像機無法搜索:\n%1",
  "일부 카메라를 검색할 수 없습니다:\n%1")
w("这台电脑没有可用的网络地址，请手动设置。", "This computer has no network address to use; please set the address by hand.",
  "這台電腦沒有可用的網絡地址，請手動設置。", "이 컴퓨터에 사용할 수 있는 네트워크 주소가 없습니다. 수동으로 설정하십시오.")

# The language box's label reads the same in every language, so anyone can find it.
add(W, "Display Language", {})

M = "TfrmManualSetIP"
def m(src, enu, chs, cht, ko):
    add(M, src, {"ENU": enu, "CHS": chs, "CHT": cht, "KOREA": ko})

m("手动设置IP地址", "Set IP by Manual", "手动设置IP地址", "手動設置IP地址", "수동 IP 설정")
m("当前配置", "Current Setting", "当前配置", "當前配置", "현재 설정")
m("当前IP地址：", "Current IP:", "当前IP:", "當前IP:", "현재 IP:")
m("当前HTTP端口：", "Current Http port:", "当前HTTP端口:", "當前HTTP端口:", "현재 HTTP 포트:")
m("当前子网掩码：", "Current sub mask:", "当前子网掩码:", "當前子網掩碼:", "현재 서브넷마스크:")
m("当前网关：", "Current gateway:", "当前网关:", "當前網關:", "현재 게이트웨이:")
m("当前DNS服务器：", "Current DNS Server:", "当前DNS服务器:", "當前DNS服務器:", "현재 DNS서버:")
m("建议值：", "Value", "建议值", "建議值", "권장값")
m("确定", "&OK", "确定", "確定", "확인(&O)")
m("取消", "&Cancel", "取消", "取消", "취소(&C)")
m("请输入有效的IP地址: %1", "Please enter a valid IP address: %1", "请输入有效的IP地址: %1", "請輸入有效的IP地址: %1",
  "올바른 IP주소를 입력하십시오: %1")
m("请输入有效的端口 (1-65535): %1", "Please enter a valid port (1-65535): %1", "请输入有效的端口 (1-65535): %1",
  "請輸入有效的端口 (1-65535): %1", "올바른 포트를 입력하십시오 (1-65535): %1")
