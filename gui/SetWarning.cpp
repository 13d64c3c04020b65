/*
 * Turns the problems found before a set into one question. SetProblemText words a single problem;
 * ConfirmSetDespite lists them all under a heading and reduces the answer to a bool.
 */
#include "gui/SetWarning.h"

#include "gui/UserPrompts.h"

#include <QCoreApplication>
#include <QStringList>

QString SetProblemText(const SetProblem &p)
{
  // There is no default label, so compilers that check enum switches can point out a new kind. A
  // value outside the list ends in the empty text.
  switch (p.kind) {
  case SetProblemKind::AddressOfCamera:
    // The multi-argument arg() fills all places in one pass, so a "%1" inside an inserted text is
    // not replaced again.
    return QCoreApplication::translate("SetWarning", "新地址 %1 已被列表中的另一台摄像机使用: %2 %3")
        .arg(p.address, p.family, p.other);
  case SetProblemKind::AddressOfAdapter:
    return QCoreApplication::translate("SetWarning", "新地址 %1 是这台电脑的网卡 %2 的地址")
        .arg(p.address, p.other);
  case SetProblemKind::NetworkAddress:
    return QCoreApplication::translate("SetWarning", "新地址 %1 是子网掩码 %2 下的网络地址, 不能给摄像机使用")
        .arg(p.address, p.other);
  case SetProblemKind::BroadcastAddress:
    return QCoreApplication::translate("SetWarning", "新地址 %1 是子网掩码 %2 下的广播地址, 不能给摄像机使用")
        .arg(p.address, p.other);
  case SetProblemKind::BadMask:
    return QCoreApplication::translate("SetWarning", "子网掩码 %1 无效: 必须是连续的掩码, 例如 255.255.255.0")
        .arg(p.address);
  // The arguments swap here: p.other is the gateway and comes first, p.address the new address.
  case SetProblemKind::GatewayOutside:
    return QCoreApplication::translate("SetWarning", "网关 %1 不在新地址 %2 的子网内")
        .arg(p.other, p.address);
  case SetProblemKind::NoAdapterInSubnet:
    return QCoreApplication::translate(
               "SetWarning",
               "这台电脑没有网卡在新的子网 %1 内: 设置后摄像机会从列表中消失, 这台电脑也无法直接访问它。"
               "要再次找到它, 请把 %2 加入搜索地址, 或给这台电脑设置一个该子网内的地址。")
        .arg(p.other, p.address);
  }
  return {};
}

bool ConfirmSetDespite(QWidget *owner, const std::vector<SetProblem> &problems, const QString &caption)
{
  if (problems.empty())
    return true;
  QStringList lines{QCoreApplication::translate("SetWarning", "设置前发现以下问题:")};
  for (const SetProblem &p : problems)
    lines << QStringLiteral("- ") + SetProblemText(p);
  lines << QString() << QCoreApplication::translate("SetWarning", "仍要设置吗?");
  return Prompts().warningBox(owner, lines.join(u'\n'), caption,
                              QCoreApplication::translate("SetWarning", "仍然设置")) == MsgBox::IdOk;
}
