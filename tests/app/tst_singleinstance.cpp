#include "app/SingleInstance.h"
#include "gui/UserPrompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject
{
  Q_OBJECT

private:
  ScriptedPrompts m_prompts;
  // Given to the finder as its runtime folder and to the SingleInstance objects that compete with
  // it, so both sides look at the same lock.
  QTemporaryDir m_runtime;

  // Where the finder keeps its lock, worked out as the finder does: XDG_RUNTIME_DIR (ours, see
  // initTestCase) on Linux, the user's profile folder on Windows, which no variable moves.
  static QString finderLockFolder() { return QFileInfo(SingleInstance(QString()).lockFilePath()).path(); }

  // Starts the finder with its settings in our temporary folder; waits for its lock.
  bool startFinder(QProcess &finder)
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, m_runtime.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    finder.setProcessEnvironment(env);
    finder.start(QStringLiteral(IPCAM_FINDER_PATH), {});
    if (!finder.waitForStarted(5000))
      return false;
    // Until the lock names this finder: the file exists a moment before its content does, and a
    // claim in that moment may take a half-written lock for a stale one.
    const QLockFile lock(SingleInstance(finderLockFolder()).lockFilePath());
    const auto heldByFinder = [&] {
      qint64 pid = 0;
      QString host, app;
      return lock.getLockInfo(&pid, &host, &app) && pid == finder.processId();
    };
    QDeadlineTimer deadline(10000);
    while (!heldByFinder() && !deadline.hasExpired())
      QTest::qWait(20);
    return heldByFinder();
  }

private Q_SLOTS:
  void initTestCase()
  {
    // The finder started here inherits it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
  }
  void init()
  {
    m_prompts.boxes.clear();
    SetPrompts(&m_prompts);
  }
  void cleanup() { SetPrompts(nullptr); }

  void lockNameIsFixed()
  {
    QCOMPARE(SingleInstance::lockName(), u"网络摄像机·搜索配置设备"_s);
    // Pins the exact middle dot, since other dots look the same in the source.
    QCOMPARE(SingleInstance::lockName().at(5), QChar(0x00B7));
  }

  void secondCopyInProcessIsRefused()
  {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QVERIFY(ClaimSingleInstance(first));
    QVERIFY(ClaimSingleInstance(first)); // holding it already is not a second copy
    SingleInstance second(dir.path());
    QVERIFY(!ClaimSingleInstance(second));
    QCOMPARE(m_prompts.boxes.size(), 1);
    QCOMPARE(m_prompts.boxes[0].text, u"程序已经运行或者旧版本已经运行，不能重复运行!"_s);
    QCOMPARE(m_prompts.boxes[0].caption, u"错误"_s);
    QCOMPARE(m_prompts.boxes[0].type, unsigned(MsgBox::Ok | MsgBox::IconWarning));
  }

  void runningFinderBlocksASecondCopyAndKeepsRunning()
  {
    QProcess finder;
    QVERIFY(startFinder(finder));
    SingleInstance second(finderLockFolder());
    QVERIFY(!ClaimSingleInstance(second));
    QCOMPARE(m_prompts.boxes.size(), 1);
    QVERIFY(!finder.waitForFinished(300)); // the first copy is untouched
    QCOMPARE(finder.state(), QProcess::Running);
#ifdef Q_OS_WIN
    finder.kill(); // terminate() posts WM_CLOSE, which an offscreen finder has no window for
#else
    finder.terminate();
#endif
    QVERIFY(finder.waitForFinished(5000));
  }

  void lockOfACrashedCopyIsTakenOver()
  {
    QProcess finder;
    QVERIFY(startFinder(finder));
    // SIGKILL on Linux, TerminateProcess on Windows: the copy gets no chance to release its lock.
    finder.kill();
    QVERIFY(finder.waitForFinished(5000));
    QVERIFY(QFile::exists(SingleInstance(finderLockFolder()).lockFilePath())); // left behind
    SingleInstance next(finderLockFolder());
    QVERIFY(ClaimSingleInstance(next));
    QVERIFY(m_prompts.boxes.isEmpty());
  }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
