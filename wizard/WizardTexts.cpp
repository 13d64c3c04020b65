#include "wizard/DevWizard.h"

#include "gui/UserPrompts.h"
#include "wizard/PageAccessCheck.h"

void TfrmDev::loadTexts()
{
  strselectmode = tr("选择设置模式");
  strfirst = tr("第一步：连接线缆");
  strsec = tr("第二步：选择设备");
  strthird = tr("第三步：设置IP地址");
  strforth = tr("第四步：手机Pivora软件下载");
  strqhint = tr("当前网络摄像机的IP地址与一键设置的IP地址一样，不需要设置!");
  strtshi = tr("提示");
  strsetaccepted = tr("参数设置成功!");
  strsetrefused = tr("参数设置失败，用户名或密码错误!");
  strnotset = tr("设置没有完成: %1");
  strnothing = tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。");
  strdone = tr("设置成功!");
  m_check->setTexts(
      {.checking = tr("正在检查网络摄像机能否访问..."),
       .reachable = tr("网络摄像机能正常访问到，可点\"打开\"按钮立即访问。"),
       .reachableAdvice = tr("点击 \"下一步\" ,下载手机\"Pivora\"软件; 否则点击\"上一步\"按钮设置其它设备。"),
       .unreachable = tr("网络摄像机不能正常访问，请确定摄像机是否像\"第一步\"正常连接。"),
       .unreachableAdvice = tr("请检查网络是否正常!"),
       .cancelled = tr("检查已取消: 不知道网络摄像机能否访问。"),
       .cancelledAdvice = tr("可点\"打开\"按钮试试访问; 或者点击\"上一步\"按钮设置其它设备。"),
       .attempt = tr("访问检查: 第 %1 次尝试, 共 %2 次…"),
       .reachableWord = tr("访问检查: 能访问"),
       .unreachableWord = tr("访问检查: 不能访问"),
       .cancelledWord = tr("访问检查: 已取消")});
}

SetFlow::Texts TfrmDev::setTexts() const
{
  using namespace MsgBox;
  return {.done = {strdone, strtshi, IconInformation},
          .notSet = {strnotset, strtshi, IconWarning},
          .nothingToSend = {strnothing, strtshi, IconInformation},
          .accepted = {strsetaccepted, strtshi, 0},
          .refused = {strsetrefused, strtshi, IconError},
          .questionCaption = strtshi};
}
