# Texts of the details pane's notes and buttons, and the set flow's words on a set that only
# the search confirms.
from texts_table import add


def rows(ctx, table):
    for src, enu, cht, ko, *comment in table:
        add(ctx, src, {"ENU": enu, "CHT": cht, "KOREA": ko}, comment[0] if comment else None)


rows("DetailsPane", [
    ("这个系列的摄像机没有云号", "Cameras of this family have no cloud ID", "這個系列的攝像機沒有雲號",
     "이 계열의 카메라에는 클라우드 ID가 없습니다", "tool tip of the cloud-ID button"),
    ("这个系列的摄像机不能设置这一项", "cannot be set for this family", "這個系列的攝像機不能設置這一項",
     "이 계열에서는 설정할 수 없습니다", "tool tip of a box the family's set cannot carry"),
    ("这台摄像机的名称含有空格: 显示的名称在空格上可能与摄像机的不同。"
     "这个系列的每次设置都会发送名称, 所以设置前请给它一个不含空格的名称。",
     "This camera's name holds blanks: the name shown may differ from the camera's in its blanks. "
     "Every set of this family sends the name, so give it a name without blanks before setting it.",
     "這台攝像機的名稱含有空格: 顯示的名稱在空格上可能與攝像機的不同。"
     "這個系列的每次設置都會發送名稱, 所以設置前請給它一個不含空格的名稱。",
     "이 카메라의 이름에 공백이 있습니다: 표시된 이름은 공백에서 카메라의 이름과 다를 수 있습니다. "
     "이 계열은 설정할 때마다 이름을 보내므로 설정하기 전에 공백이 없는 이름을 지정하십시오."),
    ("读取这台摄像机的参数需要它的账号", "Log in to read this camera's settings", "讀取這台攝像機的參數需要它的帳號",
     "이 카메라의 설정을 읽으려면 로그인하십시오"),
    ("登录…", "Log in…", "登錄…", "로그인…"),
])

rows("SetFlow", [
    ("已发送", "sent", "已發送", "전송됨", "a set the camera does not answer: sent, not yet confirmed"),
    ("已确认", "confirmed", "已確認", "확인됨", "a search reply shows the camera's new values"),
    ("摄像机在 %1 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)",
     "the camera did not come back within %1 s (wrong account, or it did not take the change)",
     "攝像機在 %1 秒內沒有帶著新的參數回來 (帳號錯誤, 或者它沒有接受修改)",
     "카메라가 %1초 안에 돌아오지 않았습니다 (계정이 틀렸거나 변경을 적용하지 않았습니다)",
     "%1: the setting SetConfirmSeconds"),
    ("这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称",
     "this camera's name holds a blank, and every set of this family sends the name: give it a name "
     "without blanks first",
     "這台攝像機的名稱含有空格, 而這個系列的每次設置都會發送名稱: 請先給它一個不含空格的名稱",
     "이 카메라의 이름에 공백이 있고 이 계열은 설정할 때마다 이름을 보냅니다: 먼저 공백이 없는 이름을 지정하십시오"),
    ("名称 \"%1\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔",
     "the name \"%1\" holds a blank or a comma, which this family's cameras read as a field boundary",
     "名稱 \"%1\" 含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔",
     "이름 \"%1\"에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다"),
    ("用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔",
     "the user name holds a blank or a comma, which this family's cameras read as a field boundary",
     "用戶名含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔",
     "사용자 이름에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다"),
    ("密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔",
     "the password holds a blank or a comma, which this family's cameras read as a field boundary",
     "密碼含有空格或逗號, 這個系列的攝像機會把它當作字段的分隔",
     "비밀번호에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다"),
])

# The pane's "Streams" tab of a standard camera: its profiles, their addresses and the snapshot.
rows("DetailsPane", [
    ("码流", "Streams", "碼流", "스트림", "the tab of a standard camera's media profiles"),
])
rows("StreamsTab", [
    ("码流", "Streams", "碼流", "스트림", "accessible name of the list of profiles"),
    ("名称", "Name", "名稱", "이름"),
    ("编码", "Encoding", "編碼", "인코딩"),
    ("分辨率", "Resolution", "解析度", "해상도"),
    ("帧率", "Frame rate", "幀率", "프레임 속도"),
    ("RTSP 地址", "RTSP address", "RTSP 地址", "RTSP 주소"),
    ("快照", "Snapshot", "快照", "스냅샷", "accessible name of the picture"),
    ("刷新", "Refresh", "刷新", "새로 고침", "takes the snapshot afresh"),
    ("复制", "Copy", "複製", "복사", "copies the address without the account"),
    ("连同账号复制", "Copy with account", "連同帳號複製", "계정 포함 복사", "copies rtsp://user:password@..."),
    ("无快照", "no snapshot", "無快照", "스냅샷 없음", "the camera has none"),
    ("拍摄于 %1", "Taken at %1", "拍攝於 %1", "촬영 시각 %1", "%1: date and time"),
    ("读取码流需要这台摄像机的账号", "Log in to see this camera's streams", "讀取碼流需要這台攝像機的帳號",
     "이 카메라의 스트림을 보려면 로그인하십시오"),
    ("正在读取…", "Reading…", "正在讀取…", "읽는 중…"),
    ("无法读取码流: %1", "Cannot read the streams: %1", "無法讀取碼流: %1", "스트림을 읽을 수 없습니다: %1"),
    ("无法读取快照: %1", "Cannot read the snapshot: %1", "無法讀取快照: %1", "스냅샷을 읽을 수 없습니다: %1"),
    ("无法显示这张图片", "the picture cannot be shown", "無法顯示這張圖片", "그림을 표시할 수 없습니다"),
    ("未使用: %1", "not used: %1", "未使用: %1", "사용하지 않음: %1", "an address the camera handed back, refused"),
])
