#include "finder/DevFinder.h"

#include "ui_DevFinder.h"

void TfrmDevFinder::ApplyLanguage()
{
  ui->retranslateUi(this);
  MsgEnterHttpPort = tr("请输入HTTP端口 ");
  MsgWarningCaption = tr("警告 ");
  MsgConfirmAutoConfig =
      tr("确定要根据当前电脑信息来自动配置选中的网络摄像机?点\"确定\"之后,请等待一到两分钟。");
  MsgReminderCaption = tr("提醒");
  MsgNotFixedIP = tr("当前的连网方式不是\"固定的IP地址（静态IP）\"，不能使用自动设置功能.  ");
  Fconurl = tr("不能连接到");
  Ferrorinfo = tr("用户名或密码错误，请确认!");
  MsgNoWifi = tr("无法打开无线设置: %1");
  MsgCloudIdFailed = tr("获取云号失败: %1");
  MsgNotSet = tr("设置没有完成: %1");
  MsgNothingToSend = tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。");
  MsgFieldNotSent = tr("未发送", "a value typed into the pane that a failed set did not deliver");
}
