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
        <source>nothing to change: every value is the camera's own</source>
        <translation>변경할 내용이 없습니다: 모든 값이 카메라의 값과 같습니다</translation>
    </message>
</context>
<context>
    <name>K9Family</name>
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
</context>
<context>
    <name>W4Family</name>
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
    <name>SetConfinement</name>
    <message>
        <source>in the demo a camera may only move within %1, so that nothing leaves this computer: %2 is outside it</source>
        <translation>데모에서는 아무것도 이 컴퓨터를 벗어나지 않도록 카메라를 %1 안에서만 옮길 수 있습니다: %2은(는) 그 밖에 있습니다</translation>
    </message>
    <message>
        <source>in the demo a camera keeps a fixed address within %1: there is no DHCP server</source>
        <translation>데모에서는 카메라가 %1 안의 고정 주소를 유지합니다: DHCP 서버가 없습니다</translation>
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
    <message>
        <source>login method not supported</source>
        <translation>지원하지 않는 로그인 방식</translation>
    </message>
</context>
<context>
    <name>SoapXml</name>
    <message>
        <source>the message is larger than %1 bytes</source>
        <translation>메시지가 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>문서 형식 선언은 허용되지 않습니다</translation>
    </message>
    <message>
        <source>entity references are not accepted</source>
        <translation>엔터티 참조는 허용되지 않습니다</translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation>요소가 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>the message holds no XML document</source>
        <translation>메시지에 XML 문서가 없습니다</translation>
    </message>
    <message>
        <source>the message is not well-formed XML (line %1: %2)</source>
        <translation>메시지가 올바른 XML이 아닙니다(%1행: %2)</translation>
    </message>
    <message>
        <source>the message is not a SOAP 1.2 envelope</source>
        <translation>메시지가 SOAP 1.2 봉투가 아닙니다</translation>
    </message>
    <message>
        <source>the SOAP envelope has no body</source>
        <translation>SOAP 봉투에 본문이 없습니다</translation>
    </message>
</context>
<context>
    <name>OnvifSoap</name>
    <message>
        <source>a value for the camera holds characters XML cannot carry; nothing was sent</source>
        <translation>카메라에 보낼 값에 XML로 표현할 수 없는 문자가 있습니다. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>not an IPv4 address: %1</source>
        <translation>IPv4 주소가 아닙니다: %1</translation>
    </message>
    <message>
        <source>port 0 cannot be set</source>
        <translation>포트 0은 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>unknown network protocol: %1</source>
        <translation>알 수 없는 네트워크 프로토콜: %1</translation>
    </message>
    <message>
        <source>the network interface has no token</source>
        <translation>네트워크 인터페이스에 식별자가 없습니다</translation>
    </message>
    <message>
        <source>the prefix length %1 is not between 1 and 32</source>
        <translation>접두사 길이 %1이(가) 1에서 32 사이가 아닙니다</translation>
    </message>
    <message>
        <source>the time for the account token is not valid</source>
        <translation>계정 토큰의 시간이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>the camera answered with a fault: %1</source>
        <translation>카메라가 오류로 응답했습니다: %1</translation>
    </message>
    <message>
        <source>the camera's reply is not an answer to %1</source>
        <translation>카메라의 응답이 %1에 대한 응답이 아닙니다</translation>
    </message>
    <message>
        <source>the camera reported no UTC time</source>
        <translation>카메라가 UTC 시간을 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>the camera's time is not a valid date and time</source>
        <translation>카메라의 시간이 올바른 날짜와 시간이 아닙니다</translation>
    </message>
    <message>
        <source>not an IPv6 address: %1</source>
        <translation>IPv6 주소가 아닙니다: %1</translation>
    </message>
    <message>
        <source>the camera reported no endpoint reference</source>
        <translation>카메라가 엔드포인트 참조를 알려 주지 않았습니다</translation>
    </message>
</context>
<context>
    <name>HttpDigest</name>
    <message>
        <source>the camera's login challenge is malformed</source>
        <translation>카메라의 로그인 요청 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1</source>
        <translation>카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1</translation>
    </message>
    <message>
        <source>the camera asks for no Digest login</source>
        <translation>카메라가 Digest 로그인을 요구하지 않습니다</translation>
    </message>
    <message>
        <source>the user name, password or request cannot be written in a Digest header</source>
        <translation>사용자 이름, 비밀번호 또는 요청을 Digest 헤더에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>OnvifFamily</name>
    <message>
        <source>standard cameras are set over their web server</source>
        <translation>표준 카메라는 웹 서버를 통해 설정합니다</translation>
    </message>
</context>
<context>
    <name>OnvifSetter</name>
    <message>
        <source>the camera refused the user name or password; nothing was changed</source>
        <translation>카메라가 사용자 이름 또는 비밀번호를 거부했습니다. 아무것도 변경하지 않았습니다</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1. 아무것도 변경하지 않았습니다</translation>
    </message>
    <message>
        <source>%1 (at %2); no later setting was sent</source>
        <translation>%1(%2에서). 이후 설정은 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the camera did not answer; nothing was changed</source>
        <translation>카메라가 응답하지 않았습니다. 아무것도 변경하지 않았습니다</translation>
    </message>
    <message>
        <source>the camera's settings could not be read (%1); nothing was sent</source>
        <translation>카메라 설정을 읽을 수 없습니다(%1). 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>nothing to change: every value is the camera's own</source>
        <translation>변경할 내용이 없습니다: 모든 값이 카메라의 값과 같습니다</translation>
    </message>
    <message>
        <source>the camera's name cannot be changed</source>
        <translation>카메라 이름은 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>the camera reports no HTTP port that could be changed; nothing was sent</source>
        <translation>카메라가 변경할 수 있는 HTTP 포트를 알려 주지 않았습니다. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the subnet mask %1 is not a valid mask; nothing was sent</source>
        <translation>서브넷 마스크 %1은(는) 올바른 마스크가 아닙니다. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>%1 cannot be sent (%2); nothing was sent</source>
        <translation>%1을(를) 보낼 수 없습니다(%2). 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the camera took every setting</source>
        <translation>카메라가 모든 설정을 받아들였습니다</translation>
    </message>
    <message>
        <source>the camera took every setting; they take effect when it restarts</source>
        <translation>카메라가 모든 설정을 받아들였습니다. 다시 시작하면 적용됩니다</translation>
    </message>
    <message>
        <source>the camera took every setting and is restarting</source>
        <translation>카메라가 모든 설정을 받아들였고 다시 시작하는 중입니다</translation>
    </message>
    <message>
        <source>the camera refused the user name or password at %1; no later setting was sent</source>
        <translation>카메라가 %1에서 사용자 이름 또는 비밀번호를 거부했습니다. 이후 설정은 보내지 않았습니다</translation>
    </message>
    <message>
        <source>%1: sent, the camera may have taken it (%2); no later setting was sent</source>
        <translation>%1: 전송했습니다. 카메라가 적용했을 수 있습니다(%2). 이후 설정은 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the connection closed without an answer</source>
        <translation>응답 없이 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>another device answers at this address; nothing was sent</source>
        <translation>이 주소에서 다른 장치가 응답합니다. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the camera reports its address as %1, not %2 where it was found (NAT or port forwarding): its address, mask and DHCP cannot be changed from here</source>
        <translation>카메라가 알려 준 주소는 %1이며, 찾은 주소 %2가 아닙니다(NAT 또는 포트 포워딩): 여기서는 주소, 마스크, DHCP를 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1. 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the camera took the other settings; not sent: %1</source>
        <translation>카메라가 다른 설정을 받아들였습니다. 보내지 않은 것: %1</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; nothing was changed</source>
        <translation>카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1. 아무것도 변경하지 않았습니다</translation>
    </message>
    <message>
        <source>the camera asks for a login method this tool does not support: %1; no later setting was sent</source>
        <translation>카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다: %1. 이후 설정은 보내지 않았습니다</translation>
    </message>
    <message>
        <source>the camera refused %1: %2; no later setting was sent</source>
        <translation>카메라가 %1을(를) 거부했습니다: %2. 이후 설정은 보내지 않았습니다</translation>
    </message>
</context>
<context>
    <name>CameraUri</name>
    <message>
        <source>the camera handed back no usable address: %1</source>
        <translation>카메라가 알려 준 주소를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the camera handed back an address on another host (%1), not where it was found (%2); it is not used</source>
        <translation>카메라가 알려 준 주소는 다른 호스트(%1)에 있으며 찾은 곳(%2)이 아닙니다. 사용하지 않습니다</translation>
    </message>
</context>
<context>
    <name>SearchTargets</name>
    <message>
        <source>not an address a camera can have (0.x.x.x, multicast or broadcast)</source>
        <translation>카메라가 가질 수 있는 주소가 아닙니다 (0.x.x.x, 멀티캐스트 또는 브로드캐스트)</translation>
    </message>
    <message>
        <source>not an address block (such as 198.51.100.0/24)</source>
        <translation>주소 블록이 아닙니다 (예: 198.51.100.0/24)</translation>
    </message>
    <message>
        <source>larger than a /16 (65536 addresses); split it into /16 blocks or smaller</source>
        <translation>/16 (주소 65536개)보다 큽니다. /16 이하의 블록으로 나누십시오</translation>
    </message>
    <message>
        <source>not an address range (such as 192.0.2.10-192.0.2.40)</source>
        <translation>주소 범위가 아닙니다 (예: 192.0.2.10-192.0.2.40)</translation>
    </message>
    <message>
        <source>the range ends before it begins</source>
        <translation>범위의 끝 주소가 시작 주소보다 앞에 있습니다</translation>
    </message>
    <message>
        <source>more than 65536 addresses; split it into ranges of a /16 or fewer</source>
        <translation>주소가 65536개를 넘습니다. /16 이하의 범위로 나누십시오</translation>
    </message>
    <message>
        <source>not an IPv4 address, range or block</source>
        <translation>IPv4 주소, 범위 또는 블록이 아닙니다</translation>
    </message>
</context>
<context>
    <name>K5Family</name>
    <message>
        <source>K5 cameras answer only to their multicast group, which does not cross a router: they are found on this PC's own networks only</source>
        <translation>K5 카메라는 멀티캐스트 그룹으로만 응답하며 멀티캐스트는 라우터를 넘지 못합니다: 이 PC의 네트워크에서만 찾을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CameraIdentity</name>
    <message>
        <source>shares its identity with %1</source>
        <translation>%1 과(와) 같은 식별자를 사용합니다</translation>
    </message>
</context>
<context>
    <name>OnvifMedia</name>
    <message>
        <source>the camera's media service is not on plain HTTP: %1</source>
        <translation>카메라의 미디어 서비스가 일반 HTTP에 있지 않습니다: %1</translation>
    </message>
    <message>
        <source>the camera gave no stream address</source>
        <translation>카메라가 스트림 주소를 주지 않았습니다</translation>
    </message>
    <message>
        <source>not an RTSP address: %1</source>
        <translation>RTSP 주소가 아닙니다: %1</translation>
    </message>
    <message>
        <source>the camera offers no media service</source>
        <translation>카메라에 미디어 서비스가 없습니다</translation>
    </message>
    <message>
        <source>the snapshot is not on plain HTTP: %1</source>
        <translation>스냅샷이 일반 HTTP에 있지 않습니다: %1</translation>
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
        <source>导出文件 (*.txt)</source>
        <comment>save dialog: file type</comment>
        <translation>내보내기 파일 (*.txt)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <comment>save dialog: file type</comment>
        <translation>CSV 표 (*.csv)</translation>
    </message>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <comment>export: a name typed without extension got one; %1: the file</comment>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>W4 密钥…</source>
        <comment>row menu: the key W4 cameras share</comment>
        <translation>W4 키…</translation>
    </message>
    <message>
        <source>按地址查找: 已询问 %1 / %2 个地址</source>
        <comment>status line while the search by address runs its first round</comment>
        <translation>주소로 검색: %2개 중 %1개 주소 확인</translation>
    </message>
    <message>
        <source>按地址查找: %1 个地址都已询问, 仍在继续</source>
        <comment>status line once the search by address asked every address</comment>
        <translation>주소로 검색: %1개 주소를 모두 확인, 계속 검색 중</translation>
    </message>
    <message>
        <source>正在用账号读取 %1…</source>
        <comment>%1: the camera</comment>
        <translation>계정으로 %1 읽는 중…</translation>
    </message>
    <message>
        <source>读取已取消</source>
        <translation>읽기 취소됨</translation>
    </message>
    <message>
        <source>正在设置 %1…</source>
        <comment>%1: the camera</comment>
        <translation>%1 설정 중…</translation>
    </message>
    <message>
        <source>正在读取 %1 的云ID…</source>
        <comment>%1: the camera</comment>
        <translation>%1의 클라우드 ID 읽는 중…</translation>
    </message>
    <message>
        <source>云ID: 已取消</source>
        <translation>클라우드 ID: 취소됨</translation>
    </message>
    <message>
        <source>取消</source>
        <comment>status line: stops a read</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>只是读取, 取消它不会改变摄像机。</source>
        <translation>읽기일 뿐이므로 취소해도 카메라는 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>已将 %1 台摄像机保存到 %2</source>
        <comment>status line after an export; %1: how many, %2: the file</comment>
        <translation>카메라 %1대를 %2에 저장했습니다</translation>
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
        <source>有些摄像机无法搜索:
%1</source>
        <translation>일부 카메라를 검색할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>获取云号失败: %1</source>
        <translation>클라우드 ID를 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>변경할 내용이 없습니다: 모든 값이 카메라의 현재 값과 같습니다.</translation>
    </message>
    <message>
        <source>无法打开无线设置: %1</source>
        <translation>무선 설정을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>未发送</source>
        <comment>a value typed into the pane that a failed set did not deliver</comment>
        <translation>전송되지 않음</translation>
    </message>
    <message>
        <source>设置地址…</source>
        <translation>주소 설정…</translation>
    </message>
    <message>
        <source>给选中的摄像机依次设置地址 (按住 Ctrl 或 Shift 可选择多台)</source>
        <translation>선택한 카메라에 차례로 주소를 설정합니다 (Ctrl 또는 Shift로 여러 대 선택)</translation>
    </message>
    <message>
        <source>搜索地址…</source>
        <translation>주소 검색…</translation>
    </message>
    <message>
        <source>MAC 地址</source>
        <comment>list column</comment>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>HTTP 端口</source>
        <comment>list column</comment>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <source>版本</source>
        <comment>list column</comment>
        <translation>버전</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>网卡</source>
        <comment>list column</comment>
        <translation>네트워크 카드</translation>
    </message>
    <message>
        <source>型号</source>
        <comment>list column</comment>
        <translation>모델</translation>
    </message>
    <message>
        <source>序列号</source>
        <comment>list column</comment>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>筛选 (Ctrl+F)</source>
        <translation>필터 (Ctrl+F)</translation>
    </message>
    <message>
        <source>筛选设备列表</source>
        <translation>장치 목록 필터</translation>
    </message>
    <message>
        <source>显示 %1 / 共 %2</source>
        <translation>%2개 중 %1개 표시</translation>
    </message>
    <message>
        <source>没有应答</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>复制 IP 地址</source>
        <translation>IP 주소 복사</translation>
    </message>
    <message>
        <source>复制 MAC 地址</source>
        <translation>MAC 주소 복사</translation>
    </message>
    <message>
        <source>复制行</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>打开摄像机网页</source>
        <translation>카메라 웹 페이지 열기</translation>
    </message>
    <message>
        <source>无线设置…</source>
        <translation>무선 설정…</translation>
    </message>
    <message>
        <source>移除不再应答的行</source>
        <translation>응답 없는 행 제거</translation>
    </message>
    <message>
        <source>重新查找</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>W4KeyPrompt</name>
    <message>
        <source>W4 密钥</source>
        <translation>W4 키</translation>
    </message>
    <message>
        <source>设置 W4 摄像机需要与摄像机共用的密钥 (16 位十六进制数字)。</source>
        <translation>W4 카메라를 설정하려면 카메라와 공유하는 키(16자리 16진수)가 필요합니다.</translation>
    </message>
    <message>
        <source>与 W4 摄像机共用的密钥 (16 位十六进制数字):</source>
        <translation>W4 카메라와 공유하는 키(16자리 16진수):</translation>
    </message>
    <message>
        <source>请输入 16 位十六进制数字 (0-9, A-F)</source>
        <translation>16자리 16진수(0-9, A-F)를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>AutoConfigStatus</name>
    <message>
        <source>自动设置: 正在设置…</source>
        <translation>자동 설정: 설정 중…</translation>
    </message>
    <message>
        <source>自动设置: 完成</source>
        <translation>자동 설정: 완료</translation>
    </message>
    <message>
        <source>自动设置: 什么也没有发送</source>
        <translation>자동 설정: 아무것도 보내지 않음</translation>
    </message>
    <message>
        <source>自动设置: 没有需要修改的参数</source>
        <translation>자동 설정: 변경할 내용 없음</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 摄像机下次重启后生效</source>
        <translation>자동 설정: 보냄, 카메라를 다시 시작하면 적용됨</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 没有应答 (摄像机可能已经接受)</source>
        <translation>자동 설정: 보냄, 응답 없음(카메라가 받아들였을 수 있음)</translation>
    </message>
    <message>
        <source>自动设置: 没有完成: %1</source>
        <comment>%1: what went wrong</comment>
        <translation>자동 설정: 완료되지 않음: %1</translation>
    </message>
    <message>
        <source>摄像机拒绝了</source>
        <translation>카메라가 거부함</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 等待摄像机带着新的参数回来…</source>
        <translation>자동 설정: 보냄, 카메라가 새 값으로 다시 나타나기를 기다리는 중…</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认: %1</source>
        <comment>%1: why</comment>
        <translation>자동 설정: 보냄, 확인되지 않음: %1</translation>
    </message>
    <message>
        <source>自动设置: 已发送, 未确认</source>
        <translation>자동 설정: 보냄, 확인되지 않음</translation>
    </message>
</context>
<context>
    <name>DetailsPane</name>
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
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>这台摄像机的名称是固定的, 不能修改</source>
        <translation>이 카메라의 이름은 고정되어 있어 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>在 %1 找到; 摄像机报告的地址是 %2 (NAT 或端口转发): 不能在这里修改它的地址, 掩码和 DHCP</source>
        <translation>%1에서 찾았습니다. 카메라가 알려 준 주소는 %2입니다(NAT 또는 포트 포워딩): 여기서는 주소, 마스크, DHCP를 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>这个系列的摄像机没有云号</source>
        <comment>tool tip of the cloud-ID button</comment>
        <translation>이 계열의 카메라에는 클라우드 ID가 없습니다</translation>
    </message>
    <message>
        <source>这个系列的摄像机不能设置这一项</source>
        <comment>tool tip of a box the family's set cannot carry</comment>
        <translation>이 계열에서는 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格: 显示的名称在空格上可能与摄像机的不同。这个系列的每次设置都会发送名称, 所以设置前请给它一个不含空格的名称。</source>
        <translation>이 카메라의 이름에 공백이 있습니다: 표시된 이름은 공백에서 카메라의 이름과 다를 수 있습니다. 이 계열은 설정할 때마다 이름을 보내므로 설정하기 전에 공백이 없는 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>读取这台摄像机的参数需要它的账号</source>
        <translation>이 카메라의 설정을 읽으려면 로그인하십시오</translation>
    </message>
    <message>
        <source>登录…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>码流</source>
        <comment>the tab of a standard camera's media profiles</comment>
        <translation>스트림</translation>
    </message>
</context>
<context>
    <name>ApplyInput</name>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>올바른 IPv4 주소를 입력하십시오: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>올바른 포트를 입력하십시오 (1-65535): %1</translation>
    </message>
</context>
<context>
    <name>InputChecks</name>
    <message>
        <source>%1 含有代码页 %2 无法表示的字符</source>
        <translation>%1에 코드 페이지 %2(으)로 나타낼 수 없는 문자가 있습니다</translation>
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
    <message>
        <source>Zapamiętane:</source>
        <translation>기억된 계정:</translation>
    </message>
    <message>
        <source>Zapamiętaj jako:</source>
        <translation>다음 이름으로 기억:</translation>
    </message>
</context>
<context>
    <name>AccountKeyring</name>
    <message>
        <source>这个系统没有钥匙环。</source>
        <translation>이 시스템에는 키링이 없습니다.</translation>
    </message>
    <message>
        <source>没有钥匙环服务在 2 秒内应答。</source>
        <translation>2초 안에 응답한 키링 서비스가 없습니다.</translation>
    </message>
    <message>
        <source>钥匙环拒绝了访问: %1</source>
        <translation>키링이 접근을 거부했습니다: %1</translation>
    </message>
    <message>
        <source>钥匙环无法使用: %1</source>
        <translation>키링을 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>这个账号只保存在内存中, 直到程序关闭。</source>
        <translation>이 계정은 프로그램을 닫을 때까지 메모리에만 보관됩니다.</translation>
    </message>
    <message>
        <source>请输入记住这个账号所用的名称 (例如现场的名称)。</source>
        <translation>계정을 기억할 이름을 입력하십시오 (예: 현장 이름).</translation>
    </message>
    <message>
        <source>钥匙环里没有名为 "%1" 的账号。</source>
        <translation>키링에 "%1"(이)라는 계정이 없습니다.</translation>
    </message>
    <message>
        <source>无法从钥匙环读取 "%1": %2</source>
        <translation>키링에서 "%1"을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>AccountPrompt</name>
    <message>
        <source>%1 的账号, %2</source>
        <translation>%1의 계정, %2</translation>
    </message>
    <message>
        <source>%1 摄像机 "%2" (%3)</source>
        <translation>%1 카메라 "%2" (%3)</translation>
    </message>
    <message>
        <source>%1 摄像机 (%2)</source>
        <translation>%1 카메라 (%2)</translation>
    </message>
    <message>
        <source>%1 摄像机 %2</source>
        <translation>%1 카메라 %2</translation>
    </message>
    <message>
        <source>及另外 %1 台</source>
        <translation>외 %1대</translation>
    </message>
    <message>
        <source>用于设置</source>
        <translation>설정용</translation>
    </message>
    <message>
        <source>用于读取它的参数</source>
        <translation>설정을 읽기 위한</translation>
    </message>
    <message>
        <source>用于读取它的 Wi-Fi</source>
        <translation>Wi-Fi를 읽기 위한</translation>
    </message>
    <message>
        <source>用于读取它的云号</source>
        <translation>클라우드 ID를 읽기 위한</translation>
    </message>
</context>
<context>
    <name>DetailsReader</name>
    <message>
        <source>用户名或密码错误，请确认!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다. 확인하십시오!</translation>
    </message>
    <message>
        <source>无法读取摄像机的参数: %1</source>
        <translation>카메라 설정을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SetFlow</name>
    <message>
        <source>摄像机需要重启才能使用新的网络参数。现在重启摄像机吗?</source>
        <translation>카메라가 새 네트워크 설정을 사용하려면 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>거부됨: 사용자 이름 또는 비밀번호가 틀렸습니다</translation>
    </message>
    <message>
        <source>摄像机没有回答</source>
        <translation>카메라가 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>已发送, 摄像机可能已经接受: %1</source>
        <translation>전송했습니다. 카메라가 적용했을 수 있습니다: %1</translation>
    </message>
    <message>
        <source>没有发送: %1</source>
        <translation>보내지 않았습니다: %1</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>설정했습니다.</translation>
    </message>
    <message>
        <source>新的网络参数在摄像机下次重启之后生效。</source>
        <translation>새 네트워크 설정은 카메라를 다음에 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>已发送</source>
        <comment>a set the camera does not answer: sent, not yet confirmed</comment>
        <translation>전송됨</translation>
    </message>
    <message>
        <source>已确认</source>
        <comment>a search reply shows the camera's new values</comment>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>摄像机在 %1 秒内没有带着新的参数回来 (账号错误, 或者它没有接受修改)</source>
        <comment>%1: the setting SetConfirmSeconds</comment>
        <translation>카메라가 %1초 안에 돌아오지 않았습니다 (계정이 틀렸거나 변경을 적용하지 않았습니다)</translation>
    </message>
    <message>
        <source>这台摄像机的名称含有空格, 而这个系列的每次设置都会发送名称: 请先给它一个不含空格的名称</source>
        <translation>이 카메라의 이름에 공백이 있고 이 계열은 설정할 때마다 이름을 보냅니다: 먼저 공백이 없는 이름을 지정하십시오</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>이름 "%1"에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다</translation>
    </message>
    <message>
        <source>用户名含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>사용자 이름에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다</translation>
    </message>
    <message>
        <source>密码含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔</source>
        <translation>비밀번호에 공백이나 쉼표가 있습니다. 이 계열의 카메라는 이를 필드 경계로 읽습니다</translation>
    </message>
</context>
<context>
    <name>SetWarning</name>
    <message>
        <source>新地址 %1 已被列表中的另一台摄像机使用: %2 %3</source>
        <translation>새 주소 %1은(는) 목록의 다른 카메라가 사용 중입니다: %2 %3</translation>
    </message>
    <message>
        <source>新地址 %1 是这台电脑的网卡 %2 的地址</source>
        <translation>새 주소 %1은(는) 이 컴퓨터의 %2 주소입니다</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用</source>
        <translation>새 주소 %1은(는) 서브넷 마스크 %2의 네트워크 주소이므로 카메라에 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用</source>
        <translation>새 주소 %1은(는) 서브넷 마스크 %2의 브로드캐스트 주소이므로 카메라에 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0</source>
        <translation>서브넷 마스크 %1이(가) 올바르지 않습니다: 255.255.255.0과 같은 연속된 마스크여야 합니다</translation>
    </message>
    <message>
        <source>网关 %1 不在新地址 %2 的子网内</source>
        <translation>게이트웨이 %1이(가) 새 주소 %2의 서브넷 밖에 있습니다</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。</source>
        <translation>이 컴퓨터의 어떤 어댑터도 새 서브넷 %1에 없습니다: 설정 후 카메라가 목록에서 사라지고 이 컴퓨터에서 직접 접근할 수 없습니다. 다시 찾으려면 %2을(를) 검색 주소에 추가하거나 이 컴퓨터에 그 서브넷의 주소를 설정하십시오.</translation>
    </message>
    <message>
        <source>设置前发现以下问题:</source>
        <translation>설정하기 전에 다음 문제가 발견되었습니다:</translation>
    </message>
    <message>
        <source>仍要设置吗?</source>
        <translation>그래도 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>仍然设置</source>
        <translation>그래도 설정</translation>
    </message>
    <message>
        <source>新地址已被列表中的另一台摄像机使用</source>
        <translation>목록의 다른 카메라 주소</translation>
    </message>
    <message>
        <source>新地址是这台电脑的地址</source>
        <translation>이 컴퓨터의 주소</translation>
    </message>
    <message>
        <source>新地址是子网的网络地址</source>
        <translation>새 서브넷의 네트워크 주소</translation>
    </message>
    <message>
        <source>新地址是子网的广播地址</source>
        <translation>새 서브넷의 브로드캐스트 주소</translation>
    </message>
    <message>
        <source>子网掩码无效</source>
        <translation>서브넷 마스크가 올바르지 않음</translation>
    </message>
    <message>
        <source>网关不在新的子网内</source>
        <translation>게이트웨이가 새 서브넷 밖에 있음</translation>
    </message>
    <message>
        <source>这台电脑没有网卡在新的子网内</source>
        <translation>이 컴퓨터의 어댑터가 새 서브넷에 없음</translation>
    </message>
    <message>
        <source>%1: 1 台摄像机</source>
        <translation>%1: 카메라 1대</translation>
    </message>
    <message>
        <source>%1: %2 台摄像机</source>
        <translation>%1: 카메라 %2대</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <source>没有可以打开的浏览器。请把这个地址复制到浏览器中:

%1</source>
        <comment>Open with no browser; %1: the address</comment>
        <translation>웹 브라우저를 열 수 없습니다. 이 주소를 브라우저에 복사하십시오:

%1</translation>
    </message>
</context>
<context>
    <name>BatchSetDialog</name>
    <message>
        <source>设置地址</source>
        <translation>주소 설정</translation>
    </message>
    <message>
        <source>起始地址:</source>
        <translation>시작 주소:</translation>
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
        <source>HTTP 端口:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>변경 안 함</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>不变; {n} 为序号, 例如 门口 {n}</source>
        <translation>변경 안 함; {n}은 번호, 예: 출입구 {n}</translation>
    </message>
    <message>
        <source>系列</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>当前地址</source>
        <translation>현재 주소</translation>
    </message>
    <message>
        <source>新地址</source>
        <translation>새 주소</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>无法生成计划: %1</source>
        <translation>계획을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>不发送: %1</source>
        <translation>보내지 않음: %1</translation>
    </message>
    <message>
        <source>请检查计划, 然后点 "设置": 共 %1 台摄像机, 其中 %2 台会被设置。</source>
        <translation>계획을 확인한 후 "설정"을 누르십시오: 카메라 %1대 중 %2대가 설정됩니다.</translation>
    </message>
    <message>
        <source>填写起始地址等参数, 然后点 "预览"。已跳过列表中摄像机、这台电脑和网关使用的地址。</source>
        <translation>시작 주소 등을 입력한 후 "미리 보기"를 누르십시오. 목록의 카메라, 이 컴퓨터, 게이트웨이가 쓰는 주소는 건너뜁니다.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>正在设置, 一次一台摄像机。点 "停止" 会在下一台之前停止。</source>
        <translation>카메라를 한 대씩 설정하는 중입니다. "중지"는 다음 카메라 전에 멈춥니다.</translation>
    </message>
    <message>
        <source>读取参数…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>发送中…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>已发送, 未确认</source>
        <translation>보냄, 확인되지 않음</translation>
    </message>
    <message>
        <source>已发送, 未确认: %1</source>
        <translation>보냄, 확인되지 않음: %1</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>无需修改</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>被拒绝: 用户名或密码错误</source>
        <translation>거부됨: 사용자 이름 또는 비밀번호 오류</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>地址已被摄像机使用</source>
        <translation>다른 카메라의 주소</translation>
    </message>
    <message>
        <source>地址是这台电脑的</source>
        <translation>이 컴퓨터의 주소</translation>
    </message>
    <message>
        <source>网络或广播地址</source>
        <translation>네트워크 또는 브로드캐스트 주소</translation>
    </message>
    <message>
        <source>掩码无效</source>
        <translation>잘못된 마스크</translation>
    </message>
    <message>
        <source>网关不在子网内</source>
        <translation>게이트웨이가 서브넷 밖</translation>
    </message>
    <message>
        <source>电脑不在该子网</source>
        <translation>이 컴퓨터가 서브넷에 없음</translation>
    </message>
    <message>
        <source>无应答: %1</source>
        <translation>응답 없음: %1</translation>
    </message>
    <message>
        <source>未发送: %1</source>
        <translation>보내지 않음: %1</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>未开始</source>
        <translation>시작 안 함</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>不再开始新的摄像机: 正在设置的摄像机会完成 (已发出的请求决不会中途放弃), 其余的摄像机不会开始。</source>
        <translation>새 카메라를 더 시작하지 않습니다: 진행 중인 카메라는 끝까지 진행되고(이미 보낸 요청은 중간에 버리지 않습니다), 나머지 카메라는 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>已完成 %1 台, 共 %2 台, %3 台进行中: 正在设置 %4。点 "停止" 后不再开始新的摄像机。</source>
        <translation>%2대 중 %1대 완료, %3대 진행 중: %4 설정 중. "중지"를 누르면 새 카메라를 더 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>正在设置, 一次最多 %1 台摄像机。点 "停止" 后不再开始新的摄像机。</source>
        <translation>카메라를 한 번에 최대 %1대씩 설정하는 중입니다. "중지"를 누르면 새 카메라를 더 시작하지 않습니다.</translation>
    </message>
    <message>
        <source>正在停止: 进行中的 %1 台摄像机完成后不再发送。</source>
        <translation>중지하는 중: 진행 중인 카메라 %1대가 끝나면 더 보내지 않습니다.</translation>
    </message>
    <message>
        <source>每台摄像机都已轮到。正在等待搜索回复确认 %1 台摄像机… 点 "停止" 结束等待。</source>
        <translation>모든 카메라 차례가 끝났습니다. 검색 응답으로 카메라 %1대를 확인하는 중… "중지"를 누르면 기다리지 않습니다.</translation>
    </message>
    <message>
        <source>停止等待确认: 尚未确认的摄像机显示 "已发送, 未确认"。</source>
        <translation>확인을 기다리지 않습니다: 아직 확인되지 않은 카메라는 "보냄, 확인되지 않음"으로 남습니다.</translation>
    </message>
    <message>
        <source>已停止: %1 台中 %2 台已设置, %3 台已发送但未确认, %4 台未开始。</source>
        <translation>중지됨: %1대 중 %2대 설정됨, %3대는 보냈지만 확인되지 않음, %4대는 시작 안 함.</translation>
    </message>
    <message>
        <source>失败: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置。</source>
        <translation>완료: %1대 중 %2대 설정됨.</translation>
    </message>
    <message>
        <source>完成: %1 台中 %2 台已设置, %3 台已发送但未确认。</source>
        <translation>완료: %1대 중 %2대 설정됨, %3대는 보냈지만 확인되지 않음.</translation>
    </message>
    <message>
        <source>新名称</source>
        <translation>새 이름</translation>
    </message>
    <message>
        <source>新地址:</source>
        <translation>새 주소:</translation>
    </message>
    <message>
        <source>这个系列不能设置</source>
        <translation>이 제품군에서는 설정할 수 없음</translation>
    </message>
    <message>
        <source>名称 "%1" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔 (它的每次设置都发送名称)</source>
        <translation>이름 "%1"에 공백이나 쉼표가 있습니다. 이 제품군의 카메라는 이를 필드 구분으로 읽습니다(이 제품군은 설정할 때마다 이름을 보냅니다)</translation>
    </message>
</context>
<context>
    <name>TargetsDialog</name>
    <message>
        <source>搜索地址</source>
        <translation>주소 검색</translation>
    </message>
    <message>
        <source>要逐个搜索的地址 (路由器后面的摄像机), 每行一项: 一个地址, 地址范围 A-B, 或最大到 /16 的网段:</source>
        <translation>하나씩 검색할 주소(라우터 뒤의 카메라), 한 줄에 하나씩: 주소, 범위 A-B 또는 /16 이하의 블록:</translation>
    </message>
    <message>
        <source>列表为空时不按地址搜索。</source>
        <translation>목록이 비어 있으면 주소로 검색하지 않습니다.</translation>
    </message>
    <message>
        <source>发送速率 (每秒数据包):</source>
        <translation>전송 속도(초당 데이터그램):</translation>
    </message>
    <message>
        <source>以下系列的摄像机不能按地址搜索:</source>
        <translation>다음 카메라는 주소로 찾을 수 없습니다:</translation>
    </message>
    <message>
        <source>搜索地址有误, 请改正: %1</source>
        <translation>검색 주소가 올바르지 않습니다. 고쳐 주십시오: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>StreamsTab</name>
    <message>
        <source>码流</source>
        <comment>accessible name of the list of profiles</comment>
        <translation>스트림</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>RTSP 地址</source>
        <translation>RTSP 주소</translation>
    </message>
    <message>
        <source>快照</source>
        <comment>accessible name of the picture</comment>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>刷新</source>
        <comment>takes the snapshot afresh</comment>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>复制</source>
        <comment>copies the address without the account</comment>
        <translation>복사</translation>
    </message>
    <message>
        <source>连同账号复制</source>
        <comment>copies rtsp://user:password@...</comment>
        <translation>계정 포함 복사</translation>
    </message>
    <message>
        <source>无快照</source>
        <comment>the camera has none</comment>
        <translation>스냅샷 없음</translation>
    </message>
    <message>
        <source>拍摄于 %1</source>
        <comment>%1: date and time</comment>
        <translation>촬영 시각 %1</translation>
    </message>
    <message>
        <source>读取码流需要这台摄像机的账号</source>
        <translation>이 카메라의 스트림을 보려면 로그인하십시오</translation>
    </message>
    <message>
        <source>正在读取…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>无法读取码流: %1</source>
        <translation>스트림을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法读取快照: %1</source>
        <translation>스냅샷을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法显示这张图片</source>
        <translation>그림을 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>未使用: %1</source>
        <comment>an address the camera handed back, refused</comment>
        <translation>사용하지 않음: %1</translation>
    </message>
</context>
<context>
    <name>TWifiDialog</name>
    <message>
        <source>No access points found.</source>
        <translation>무선 네트워크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera did not confirm the new settings; they may not have been applied.</source>
        <translation>카메라가 새 설정을 확인하지 않았습니다. 설정이 적용되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>Sent, not confirmed: the wait for the camera's answer was cancelled, and it may have taken the new settings.</source>
        <translation>보냄, 확인되지 않음: 카메라의 응답을 기다리다 취소했습니다. 카메라가 새 설정을 받아들였을 수 있습니다.</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>Shown as the camera reports it; this dialog does not change it.</source>
        <translation>카메라가 보고한 값입니다. 여기에서는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Please choose the security type.</source>
        <translation>보안 유형을 선택하십시오.</translation>
    </message>
    <message>
        <source>The camera did not answer in time.</source>
        <translation>카메라가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The camera asks for a login method this tool does not support.</source>
        <translation>카메라가 이 도구가 지원하지 않는 로그인 방식을 요구합니다.</translation>
    </message>
    <message>
        <source>The camera cannot be reached.</source>
        <translation>카메라에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera's wireless settings could not be read.</source>
        <translation>카메라의 무선 설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera's list of access points could not be read.</source>
        <translation>카메라의 무선 네트워크 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Signal strength: %1</source>
        <translation>신호 강도: %1</translation>
    </message>
    <message>
        <source>%1, signal strength %2</source>
        <translation>%1, 신호 강도 %2</translation>
    </message>
    <message>
        <source>Waiting for the camera...</source>
        <translation>카메라를 기다리는 중...</translation>
    </message>
    <message>
        <source>Set needs values that the camera did not report: %1. Please choose them first.</source>
        <translation>카메라가 보고하지 않은 값이 필요합니다: %1. 먼저 선택하십시오.</translation>
    </message>
    <message>
        <source>"%1" holds characters that the code page %2 cannot carry: the camera would receive another text. Please change it.</source>
        <translation>"%1"에 코드 페이지 %2(으)로 나타낼 수 없는 문자가 있어 카메라가 다른 텍스트를 받게 됩니다. 수정하십시오.</translation>
    </message>
</context>
<context>
    <name>TfrmSetWifi</name>
    <message>
        <source>Set Wifi</source>
        <translation>WIFI 설정</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>무선 네트워크 목록</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>Use Wifi</source>
        <translation>무선 LAN 사용</translation>
    </message>
    <message>
        <source>NetType</source>
        <translation>네트워크 유형</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>보안 모드</translation>
    </message>
    <message>
        <source>Share Password</source>
        <translation>공유 키</translation>
    </message>
    <message>
        <source>Check Mode</source>
        <translation>인증 모드</translation>
    </message>
    <message>
        <source>PassWord Format</source>
        <translation>키 형식</translation>
    </message>
    <message>
        <source>Choose Password</source>
        <translation>키 선택</translation>
    </message>
    <message>
        <source>Password1</source>
        <translation>키 1</translation>
    </message>
    <message>
        <source>Password2</source>
        <translation>키 2</translation>
    </message>
    <message>
        <source>Password3</source>
        <translation>키 3</translation>
    </message>
    <message>
        <source>Password4</source>
        <translation>키 4</translation>
    </message>
    <message>
        <source>Length of key 1</source>
        <translation>키 1 길이</translation>
    </message>
    <message>
        <source>Length of key 2</source>
        <translation>키 2 길이</translation>
    </message>
    <message>
        <source>Length of key 3</source>
        <translation>키 3 길이</translation>
    </message>
    <message>
        <source>Length of key 4</source>
        <translation>키 4 길이</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Set WIFI succeeed!</source>
        <translation>WIFI 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>Set WIFI failed!username or password is wrong!</source>
        <translation>WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>Username or password is wrong!</source>
        <translation>사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
</context>
<context>
    <name>Tfrmk5setwifi</name>
    <message>
        <source>K5 设置WiFi</source>
        <translation>H264 WIFI 설정</translation>
    </message>
    <message>
        <source>启用无线</source>
        <translation>무선 사용</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>무선 네트워크 목록</translation>
    </message>
    <message>
        <source>连接模式</source>
        <translation>연결 모드</translation>
    </message>
    <message>
        <source>安全类型</source>
        <translation>보안 유형</translation>
    </message>
    <message>
        <source>加密方法</source>
        <translation>암호화 방식</translation>
    </message>
    <message>
        <source>WEP密钥类型</source>
        <translation>WEP 키 유형</translation>
    </message>
    <message>
        <source>WEP密钥选项</source>
        <translation>WEP 키 선택</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>키</translation>
    </message>
    <message>
        <source>确认密钥</source>
        <translation>키 확인</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>路由</source>
        <translation>라우팅</translation>
    </message>
    <message>
        <source>点对点</source>
        <translation>지점 간</translation>
    </message>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>16进制</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>ASCII码</source>
        <translation>ASCII 코드</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>WIFI 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>The key and its confirmation differ.</source>
        <translation>키와 확인 키가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TfrmW4SetWIFI</name>
    <message>
        <source>W4 Set WIFI</source>
        <translation>W4 WIFI 설정</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>무선 네트워크 목록</translation>
    </message>
    <message>
        <source>运行模式</source>
        <translation>운영 모드</translation>
    </message>
    <message>
        <source>无线类型</source>
        <translation>무선 유형</translation>
    </message>
    <message>
        <source>传输率</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>认证类型</source>
        <translation>인증 유형</translation>
    </message>
    <message>
        <source>加密类型</source>
        <translation>암호화 유형</translation>
    </message>
    <message>
        <source>默认密钥</source>
        <translation>기본 키 ID</translation>
    </message>
    <message>
        <source>加密密钥</source>
        <translation>WPAPSK 키</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>WIFI设置成功!</source>
        <translation>WIFI 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>WIFI设置失败!用户名或密码错误!</source>
        <translation>WIFI 설정에 실패했습니다! 사용자 이름 또는 비밀번호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>Please choose the channel and the authorization type.</source>
        <translation>채널과 인증 유형을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Tfrmk9SetWifi</name>
    <message>
        <source>K9 Set WIFI</source>
        <translation>K9 WIFI 설정</translation>
    </message>
    <message>
        <source>无线网络列表</source>
        <translation>무선 네트워크 목록</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>启用无线网络</source>
        <translation>무선 네트워크 사용</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>自动获取IP</source>
        <translation>자동 IP</translation>
    </message>
    <message>
        <source>手动配置IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>网络掩码</source>
        <translation>넷마스크</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>기본 게이트웨이</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>请点击搜索按钮查找AP节点!</source>
        <translation>검색 버튼을 눌러 AP를 찾으십시오!</translation>
    </message>
    <message>
        <source>设置WIFI 成功!</source>
        <translation>WIFI 설정에 성공했습니다!</translation>
    </message>
    <message>
        <source>请在列表中选择无线网络!</source>
        <translation>목록에서 무선 네트워크를 선택하십시오!</translation>
    </message>
    <message>
        <source>The camera did not report its MAC address, which a save sends back: the settings cannot be saved. Close the dialog and open it again to read the camera once more.</source>
        <translation>카메라가 MAC 주소를 보고하지 않았습니다. 저장할 때 이 주소를 다시 보내야 하므로 설정을 저장할 수 없습니다. 대화 상자를 닫았다가 다시 열어 카메라를 다시 읽으십시오.</translation>
    </message>
</context>
<context>
    <name>TfrmDev</name>
    <message>
        <source>精灵模式(&amp;W)</source>
        <translation>최적화모드(&amp;W)</translation>
    </message>
    <message>
        <source>高级模式(&amp;A)</source>
        <translation>고급모드(&amp;A)</translation>
    </message>
    <message>
        <source>一步一步按提示操作,适合第一次安装网络摄像机或者对</source>
        <translation>단계별로 안내에 따라 설정합니다. 처음 IP카메라를 설치하거나</translation>
    </message>
    <message>
        <source>网络摄像机不是很熟悉的客户使用。</source>
        <translation>IP카메라에 익숙하지 않은 사용자에게 적합합니다。</translation>
    </message>
    <message>
        <source>手动设置网络摄像机的IP地址等参数,适合对网络摄像机</source>
        <translation>IP주소 등 네트워크 설정을 직접 변경합니다. IP카메라</translation>
    </message>
    <message>
        <source>安装比较熟悉的用户。</source>
        <translation>설치에 익숙한 사용자에게 적합합니다。</translation>
    </message>
    <message>
        <source>注：该软件只能对同一个局域网的网络摄像机进行设置。</source>
        <translation>주의：이 프로그램은 같은 LAN에 있는 IP카메라만 설정할 수 있습니다。</translation>
    </message>
    <message>
        <source>下次进入时直接进入高级模式</source>
        <translation>다음 실행 시 "고급모드"로 시작</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>이전(&amp;P)</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>选择设置模式</source>
        <translation>모드 선택</translation>
    </message>
    <message>
        <source>按照下图所示连接网络摄像机:</source>
        <translation>아래 그림과 같이 IP카메라를 연결하십시오:</translation>
    </message>
    <message>
        <source>连接到路由器</source>
        <translation>공유기에 연결</translation>
    </message>
    <message>
        <source>直接连接电脑</source>
        <translation>컴퓨터에 직접 연결</translation>
    </message>
    <message>
        <source>网络摄像机连接好。网络接口指示灯如上图所示，一个灯常亮，一个灯闪烁。如果不正常，请检查：</source>
        <translation>IP카메라가 연결되면 네트워크 포트 표시등은 위 그림처럼 하나는 켜져 있고 하나는 깜박입니다. 그렇지 않으면 확인하십시오：</translation>
    </message>
    <message>
        <source>1.电源适配器是否正常；</source>
        <translation>1.전원 어댑터가 정상인지；</translation>
    </message>
    <message>
        <source>2.网线是否正常；</source>
        <translation>2.네트워크 케이블이 정상인지；</translation>
    </message>
    <message>
        <source>3.网线水晶头与接口接触是否正常；</source>
        <translation>3.케이블 커넥터가 포트에 제대로 꽂혀 있는지；</translation>
    </message>
    <message>
        <source>4.交换机/路由器是否正常；</source>
        <translation>4.스위치/공유기가 정상인지；</translation>
    </message>
    <message>
        <source>连接好网络摄像机之后，点击下一步。</source>
        <translation>IP카메라를 연결한 후 "다음" 버튼을 누르십시오。</translation>
    </message>
    <message>
        <source>搜索到的网络摄像机：</source>
        <translation>검색된 IP카메라：</translation>
    </message>
    <message>
        <source>如果设备没有出现在上面的列表，请检查：</source>
        <translation>장치가 위 목록에 나타나지 않으면 확인하십시오：</translation>
    </message>
    <message>
        <source>1.是否按照第一步正确连接好了网络摄像机；</source>
        <translation>1.1단계에 따라 IP카메라를 올바르게 연결했는지；</translation>
    </message>
    <message>
        <source>2.网络摄像机的IP地址是否和网络中其他电脑或设备冲突；</source>
        <translation>2.IP카메라의 IP주소가 다른 컴퓨터나 장치와 충돌하지 않는지；</translation>
    </message>
    <message>
        <source>3.当前电脑是否运行了防火墙，阻止了程序搜索网络摄像机；</source>
        <translation>3.컴퓨터의 방화벽이 IP카메라 검색을 막고 있지 않은지；</translation>
    </message>
    <message>
        <source>选择需要设置的网络摄像机，然后点击下一步。</source>
        <translation>설정할 IP카메라를 선택한 후 "다음"을 누르십시오。</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>검색(&amp;S)</translation>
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
        <source>IP地址</source>
        <comment>list column</comment>
        <translation>IP주소</translation>
    </message>
    <message>
        <source>端口</source>
        <comment>list column</comment>
        <translation>포트</translation>
    </message>
    <message>
        <source>机身编码</source>
        <comment>list column</comment>
        <translation>기기번호</translation>
    </message>
    <message>
        <source>版本号</source>
        <comment>list column</comment>
        <translation>버전</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <comment>list column</comment>
        <translation>서브넷마스크</translation>
    </message>
    <message>
        <source>网关</source>
        <comment>list column</comment>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>DNS服务器</source>
        <comment>list column</comment>
        <translation>DNS서버</translation>
    </message>
    <message>
        <source>MAC值</source>
        <comment>list column</comment>
        <translation>MAC주소</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>현재 IP주소：</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>현재 HTTP포트：</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>현재 서브넷마스크：</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>현재 게이트웨이：</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>현재 DNS서버：</translation>
    </message>
    <message>
        <source>当前内网访问地址：</source>
        <translation>내부 접속 주소：</translation>
    </message>
    <message>
        <source>注：出厂缺省访问账号为admin，密码为907315</source>
        <translation>주의：초기 계정은 "admin", 비밀번호는 "907315"입니다</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>一键设置(&amp;K)</source>
        <translation>원키설치</translation>
    </message>
    <message>
        <source>手动设置(&amp;M)</source>
        <translation>수동설정(&amp;M)</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>Apple용</translation>
    </message>
    <message>
        <source>安卓</source>
        <translation>Android용</translation>
    </message>
    <message>
        <source>第一步：连接线缆</source>
        <translation>1단계：케이블 연결</translation>
    </message>
    <message>
        <source>第二步：选择设备</source>
        <translation>2단계：장치 선택</translation>
    </message>
    <message>
        <source>请先在列表中选择一台摄像机</source>
        <translation>먼저 목록에서 카메라를 선택하십시오</translation>
    </message>
    <message>
        <source>第三步：设置IP地址</source>
        <translation>3단계：IP주소 설정</translation>
    </message>
    <message>
        <source>第四步：手机Pivora软件下载</source>
        <translation>4단계：Pivora 앱 다운로드</translation>
    </message>
    <message>
        <source>网络摄像机能正常访问到，可点"打开"按钮立即访问。</source>
        <translation>IP카메라에 접속할 수 있습니다. "열기" 버튼을 눌러 바로 접속하십시오。</translation>
    </message>
    <message>
        <source>点击 "下一步" ,下载手机"Pivora"软件; 否则点击"上一步"按钮设置其它设备。</source>
        <translation>휴대폰 "Pivora" 앱을 받으려면 "다음"을, 다른 장치를 설정하려면 "이전"을 누르십시오!</translation>
    </message>
    <message>
        <source>网络摄像机不能正常访问，请确定摄像机是否像"第一步"正常连接。</source>
        <translation>IP카메라에 접속할 수 없습니다. "1단계"처럼 연결되었는지 확인하십시오。</translation>
    </message>
    <message>
        <source>请检查网络是否正常!</source>
        <translation>네트워크를 확인하십시오!</translation>
    </message>
    <message>
        <source>当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!</source>
        <translation>IP카메라의 IP주소가 원키설치 주소와 같습니다. 다시 설정할 필요가 없습니다!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>参数设置成功!</source>
        <translation>설정 성공!</translation>
    </message>
    <message>
        <source>参数设置失败，用户名或密码错误!</source>
        <translation>설정 실패, 사용자 이름 또는 비밀번호가 틀립니다!</translation>
    </message>
    <message>
        <source>Velmora网络摄像机搜索软件</source>
        <translation>장치검색</translation>
    </message>
    <message>
        <source>网络摄像机*查找器</source>
        <translation>IP카메라*검색기</translation>
    </message>
    <message>
        <source>正在检查网络摄像机能否访问...</source>
        <translation>IP카메라 접속을 확인하는 중...</translation>
    </message>
    <message>
        <source>访问检查: 第 %1 次尝试, 共 %2 次…</source>
        <comment>%1: the attempt under way, %2: how many may be made</comment>
        <translation>접속 확인: %2번 중 %1번째 시도…</translation>
    </message>
    <message>
        <source>访问检查: 能访问</source>
        <translation>접속 확인: 접속 가능</translation>
    </message>
    <message>
        <source>访问检查: 不能访问</source>
        <translation>접속 확인: 접속 불가</translation>
    </message>
    <message>
        <source>访问检查: 已取消</source>
        <translation>접속 확인: 취소됨</translation>
    </message>
    <message>
        <source>取消检查</source>
        <translation>확인 취소</translation>
    </message>
    <message>
        <source>这个检查只读取摄像机的网页, 取消它是安全的。</source>
        <translation>이 확인은 카메라의 웹 페이지를 읽기만 하므로 취소해도 안전합니다.</translation>
    </message>
    <message>
        <source>检查已取消: 不知道网络摄像机能否访问。</source>
        <translation>확인을 취소했습니다: IP카메라에 접속할 수 있는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>可点"打开"按钮试试访问; 或者点击"上一步"按钮设置其它设备。</source>
        <translation>"열기"를 눌러 카메라 페이지를 열어 보거나, "이전"을 눌러 다른 장치를 설정하십시오.</translation>
    </message>
    <message>
        <source>设置没有完成: %1</source>
        <translation>설정되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>没有需要修改的参数: 所有的值都和摄像机当前的一样。</source>
        <translation>변경할 내용이 없습니다: 모든 값이 카메라의 현재 값과 같습니다.</translation>
    </message>
    <message>
        <source>设置成功!</source>
        <translation>설정했습니다.</translation>
    </message>
    <message>
        <source>有些摄像机无法搜索:
%1</source>
        <translation>일부 카메라를 검색할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>这台电脑没有可用的网络地址，请手动设置。</source>
        <translation>이 컴퓨터에 사용할 수 있는 네트워크 주소가 없습니다. 수동으로 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>TfrmManualSetIP</name>
    <message>
        <source>手动设置IP地址</source>
        <translation>수동 IP 설정</translation>
    </message>
    <message>
        <source>当前配置</source>
        <translation>현재 설정</translation>
    </message>
    <message>
        <source>当前IP地址：</source>
        <translation>현재 IP:</translation>
    </message>
    <message>
        <source>当前HTTP端口：</source>
        <translation>현재 HTTP 포트:</translation>
    </message>
    <message>
        <source>当前子网掩码：</source>
        <translation>현재 서브넷마스크:</translation>
    </message>
    <message>
        <source>当前网关：</source>
        <translation>현재 게이트웨이:</translation>
    </message>
    <message>
        <source>当前DNS服务器：</source>
        <translation>현재 DNS서버:</translation>
    </message>
    <message>
        <source>建议值：</source>
        <translation>권장값</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>请输入有效的IP地址: %1</source>
        <translation>올바른 IP주소를 입력하십시오: %1</translation>
    </message>
    <message>
        <source>请输入有效的端口 (1-65535): %1</source>
        <translation>올바른 포트를 입력하십시오 (1-65535): %1</translation>
    </message>
</context>
</TS>
