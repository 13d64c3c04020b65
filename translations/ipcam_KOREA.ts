<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>SetOperation</name>
    <message>
        <source>cameras of this family cannot be set</source>
        <translation>이 시리즈의 카메라는 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>sent; the camera gives no answer, its next search reply shows whether it took the settings</source>
        <translation>전송했습니다. 카메라는 응답하지 않으며, 다음 검색 결과에서 설정 적용 여부를 알 수 있습니다</translation>
    </message>
    <message>
        <source>the camera accepted the settings</source>
        <translation>카메라가 설정을 받아들였습니다</translation>
    </message>
    <message>
        <source>wrong user name or password: the camera refused the settings</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다: 카메라가 설정을 거부했습니다</translation>
    </message>
    <message>
        <source>the camera did not answer</source>
        <translation>카메라가 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>변경할 내용이 없습니다: 모든 값이 카메라의 값과 같습니다</translation>
    </message>
    <message>
        <source>the camera accepted the user name and password; the settings were sent</source>
        <translation>카메라가 사용자 이름과 비밀번호를 받아들였습니다. 설정을 전송했습니다</translation>
    </message>
    <message>
        <source>the camera accepted the user name and password, but the settings could not be sent: %1</source>
        <translation>카메라가 사용자 이름과 비밀번호를 받아들였지만 설정을 전송할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the camera did not accept the user name and password (wrong account, or no answer); the settings were not sent</source>
        <translation>카메라가 사용자 이름과 비밀번호를 받아들이지 않았습니다(계정 오류 또는 응답 없음). 설정을 전송하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>SearchSession</name>
    <message>
        <source>%1 cameras cannot be searched: %2</source>
        <translation>%1 카메라를 검색할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no network adapter with an IPv4 address is up and running, so no camera can answer</source>
        <translation>IPv4 주소가 있는 사용 중인 네트워크 카드가 없어 카메라가 응답할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TW4Search</name>
    <message>
        <source>no W4 key is configured (setting "W4ScrambleKey", 16 hex digits)</source>
        <translation>W4 키가 설정되지 않았습니다(설정 "W4ScrambleKey", 16자리 16진수)</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>K5Codec</name>
    <message>
        <source>A value for the camera contains a line break; nothing was sent.</source>
        <translation>카메라에 보낼 값에 줄 바꿈이 있습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>UdpChannel</name>
    <message>
        <source>cannot bind UDP port %1: %2</source>
        <translation>UDP 포트 %1에 바인딩할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot join group %1 on port %2: %3</source>
        <translation>포트 %2에서 그룹 %1에 가입할 수 없습니다: %3</translation>
    </message>
</context>
<context>
    <name>WebCall</name>
    <message>
        <source>answered</source>
        <translation>응답함</translation>
    </message>
    <message>
        <source>login refused</source>
        <translation>로그인이 거부되었습니다</translation>
    </message>
    <message>
        <source>unexpected answer</source>
        <translation>예상하지 못한 응답</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>제시간에 응답이 없습니다</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>연결할 수 없습니다</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>IPv4 주소가 아닙니다</translation>
    </message>
    <message>
        <source>request refused before sending</source>
        <translation>요청을 보내기 전에 거부했습니다</translation>
    </message>
    <message>
        <source>reply too large</source>
        <translation>응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
</context>
<context>
    <name>TfrmDevFinder</name>
    <message>
        <source>查找器</source>
        <translation>IP카메라.장치검색</translation>
    </message>
    <message>
        <source>当前电脑信息</source>
        <translation>현재 컴퓨터 정보</translation>
    </message>
    <message>
        <source>网卡:</source>
        <translation>네트워크 카드:</translation>
    </message>
    <message>
        <source>IP 地址:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>게이트웨이:</translation>
    </message>
    <message>
        <source>主DNS服务器:</source>
        <translation>기본 DNS 서버:</translation>
    </message>
    <message>
        <source>备用DNS服务器:</source>
        <translation>보조 DNS 서버:</translation>
    </message>
    <message>
        <source>自动设置</source>
        <translation>자동 설정</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>系列</source>
        <comment>list column</comment>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>名称</source>
        <comment>list column</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <comment>list column</comment>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>共有设备:</source>
        <translation>공유장치: </translation>
    </message>
    <message>
        <source>导出(&amp;E)</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>기타 정보</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <source>连网方式</source>
        <translation>네트워크 방식</translation>
    </message>
    <message>
        <source>IP 地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>自动获取</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>主DNS服务器</source>
        <translation>기본 DNS 서버</translation>
    </message>
    <message>
        <source>备用DNS服务器</source>
        <translation>보조 DNS 서버</translation>
    </message>
    <message>
        <source>内网访问地址</source>
        <translation>내부 접속 주소</translation>
    </message>
    <message>
        <source>Velmora云号地址</source>
        <translation>Velmora 클라우드 주소</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>MAC 地址</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Velmora云号密码</source>
        <translation>Velmora 클라우드 비밀번호</translation>
    </message>
    <message>
        <source>WEB 版本</source>
        <translation>WEB 버전</translation>
    </message>
    <message>
        <source>设置WIFI</source>
        <translation>WIFI 설정</translation>
    </message>
    <message>
        <source>ADSL虚拟拨号（PPPoE）</source>
        <translation>ADSL 전화접속(PPPoE)</translation>
    </message>
    <message>
        <source>自动获取IP地址（动态IP）</source>
        <translation>자동IP주소(동적IP)</translation>
    </message>
    <message>
        <source>固定的IP地址（静态IP）</source>
        <translation>고정IP주소(고정IP)</translation>
    </message>
    <message>
        <source>请输入HTTP端口 </source>
        <translation>HTTP 포트를 입력하십시오 </translation>
    </message>
    <message>
        <source>警告 </source>
        <translation>경고 </translation>
    </message>
    <message>
        <source>确定要根据当前电脑信息来自动配置选中的网络摄像机?点"确定"之后,请等待一到两分钟。</source>
        <translation>현재 컴퓨터 정보에 따라 선택한 네트워크 카메라를 자동으로 설정하시겠습니까? "예"를 누른 후 1~2분 기다려 주십시오.</translation>
    </message>
    <message>
        <source>提醒</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>当前的连网方式不是"固定的IP地址（静态IP）"，不能使用自动设置功能.  </source>
        <translation>현재 네트워크 방식이 "고정IP주소(고정IP)"가 아니므로 자동 설정을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>共有设备: </source>
        <translation>공유장치:</translation>
    </message>
    <message>
        <source>不能连接到</source>
        <translation>연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다. 확인하십시오!</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>설정이 완료되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>올바른 IPv4 주소를 입력하십시오: %1</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>일부 카메라를 검색할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>获取云号失败: %1</source>
        <translation>클라우드 ID를 가져오지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>TfrmAuthInput</name>
    <message>
        <source>Konto:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Sprawdź uwierzytelnienie</source>
        <translation>인증 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
