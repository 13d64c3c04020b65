#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class QWidget;

// One running copy per logged-on user: a lock file named after the program's lock name in the
// user's runtime folder. The lock is held until the process ends; a lock left by a crashed
// copy is taken over, since its process no longer runs.
class SingleInstance
{
public:
  // "网络摄像机·搜索配置设备" (with U+00B7 between the halves).
  static QString lockName();

  // directory: where the lock lives; empty for the user's runtime folder.
  explicit SingleInstance(const QString &directory = {});

  // True when this is the only copy (the lock is now ours).
  bool tryAcquire();
  QString lockFilePath() const { return m_path; }

private:
  QString m_path;
  std::unique_ptr<QLockFile> m_lock;
};

// Takes the lock; when another copy holds it, shows the fixed "already running" box and
// returns false.
bool ClaimSingleInstance(SingleInstance &instance, QWidget *owner = nullptr);
