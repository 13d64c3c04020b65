<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
    <message>
        <source>无法打开无线设置: %1</source>
        <translation>무선 설정을 열 수 없습니다: %1</translation>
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
</context>
</TS>
