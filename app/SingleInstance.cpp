#include "app/SingleInstance.h"

#include "gui/UserPrompts.h"

#include <QDir>
#include <QStandardPaths>

QString SingleInstance::lockName()
{
  return QStringLiteral("网络摄像机\u00B7搜索配置设备");
}

SingleInstance::SingleInstance(const QString &directory)
{
  QString dir = directory;
  if (dir.isEmpty())
    dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty())
    dir = QDir::tempPath();
  m_path = QDir(dir).filePath(lockName() + QStringLiteral(".lock"));
  m_lock = std::make_unique<QLockFile>(m_path);
  // Only a living owner counts: a copy that crashed leaves a lock whose process is gone.
  m_lock->setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
  return m_lock->isLocked() || m_lock->tryLock(0);
}

bool ClaimSingleInstance(SingleInstance &instance, QWidget *owner)
{
  if (instance.tryAcquire())
    return true;
  // The same texts in every language: no setting has been read yet.
  ShowMsgBox(owner, QStringLiteral("程序已经运行或者旧版本已经运行，不能重复运行!"), QStringLiteral("错误"),
             MsgBox::Ok | MsgBox::IconWarning);
  return false;
}
