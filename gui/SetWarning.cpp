#include "gui/SetWarning.h"

#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>

namespace {

QString tr(const char *text)
{
  return QCoreApplication::translate("SetWarning", text);
}

// A problem in a few words, the heading of its group.
QString groupWords(SetProblemKind kind)
{
  switch (kind) {
  case SetProblemKind::AddressOfCamera:
    return tr("新地址已被列表中的另一台摄像机使用");
  case SetProblemKind::AddressOfAdapter:
    return tr("新地址是这台电脑的地址");
  case SetProblemKind::NetworkAddress:
    return tr("新地址是子网的网络地址");
  case SetProblemKind::BroadcastAddress:
    return tr("新地址是子网的广播地址");
  case SetProblemKind::BadMask:
    return tr("子网掩码无效");
  case SetProblemKind::GatewayOutside:
    return tr("网关不在新的子网内");
  case SetProblemKind::NoAdapterInSubnet:
    return tr("这台电脑没有网卡在新的子网内");
  }
  return {};
}

QString groupLine(SetProblemKind kind, std::size_t cameras)
{
  return cameras == 1 ? tr("%1: 1 台摄像机").arg(groupWords(kind))
                      : tr("%1: %2 台摄像机").arg(groupWords(kind)).arg(cameras);
}

} // namespace

QString SetProblemText(const SetProblem &p)
{
  switch (p.kind) {
  case SetProblemKind::AddressOfCamera:
    return tr("新地址 %1 已被列表中的另一台摄像机使用: %2 %3").arg(p.address, p.family, p.other);
  case SetProblemKind::AddressOfAdapter:
    return tr("新地址 %1 是这台电脑的网卡 %2 的地址").arg(p.address, p.other);
  case SetProblemKind::NetworkAddress:
    return tr("新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用").arg(p.address, p.other);
  case SetProblemKind::BroadcastAddress:
    return tr("新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用").arg(p.address, p.other);
  case SetProblemKind::BadMask:
    return tr("子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0").arg(p.address);
  case SetProblemKind::GatewayOutside:
    return tr("网关 %1 不在新地址 %2 的子网内").arg(p.other, p.address);
  case SetProblemKind::NoAdapterInSubnet:
    return tr("这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。"
              "要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。")
        .arg(p.other, p.address);
  }
  return {};
}

bool ConfirmSetDespite(QWidget *owner, const std::vector<SetProblem> &problems, const QString &caption)
{
  if (problems.empty())
    return true;
  QStringList lines{tr("设置前发现以下问题:")};
  for (const SetProblem &p : problems)
    lines << QStringLiteral("- ") + SetProblemText(p);
  lines << QString() << tr("仍要设置吗?");
  return Prompts().warningBox(owner, lines.join(u'\n'), caption, tr("仍然设置")) == MsgBox::IdOk;
}

bool ConfirmBatchDespite(QWidget *owner, const std::vector<CameraProblems> &cameras, const QString &caption)
{
  // Each group in the kinds' order, its cameras in the batch's; a camera counts once a group.
  std::map<SetProblemKind, std::vector<std::pair<std::size_t, QStringList>>> groups;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    for (const SetProblem &p : cameras[i].problems) {
      auto &group = groups[p.kind];
      if (group.empty() || group.back().first != i)
        group.emplace_back(i, QStringList{});
      group.back().second << SetProblemText(p);
    }
  if (groups.empty())
    return true;
  QStringList summary{tr("设置前发现以下问题:")};
  QStringList details;
  for (const auto &[kind, group] : groups) {
    summary << QStringLiteral("- ") + groupLine(kind, group.size());
    if (!details.isEmpty())
      details << QString();
    details << groupLine(kind, group.size());
    for (const auto &[camera, texts] : group)
      for (const QString &text : texts)
        details << QStringLiteral("- %1: %2").arg(cameras[camera].camera, text);
  }
  summary << QString() << tr("仍要设置吗?");
  return Prompts().warningBox(owner, summary.join(u'\n'), caption, tr("仍然设置"), details.join(u'\n')) ==
         MsgBox::IdOk;
}
