<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
