// The finder window's batch set on a real (virtual) LAN: run by finder_batch.sh inside the
// "pc" namespace against 20 simulated cameras of all six families in "lan". It chooses every
// row, plans addresses from 192.0.2.20 (the listed cameras' addresses are skipped), answers one
// account prompt per family and checks each camera's result as the dialog shows it: two
// cameras have another password than the one typed.
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "finder/BatchSetDialog.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "tests/support/ScriptedPrompts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

class FinderBatch : public QObject
{
  Q_OBJECT

  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<TfrmDevFinder> m_window;

  QTreeView *list() const { return m_window->findChild<QTreeView *>(u"ListView"_s); }
  QStringList column(int c) const
  {
    QStringList out;
    for (int r = 0; r < list()->model()->rowCount(); ++r)
      out << list()->model()->index(r, c).data().toString();
    return out;
  }

private Q_SLOTS:
  void initTestCase()
  {
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_window = std::make_unique<TfrmDevFinder>(AppConfig::Load(SettingsStore()));
    m_window->show();
    QVERIFY2(m_window->socketTrouble().isEmpty(), qPrintable(m_window->socketTrouble()));
    QTRY_COMPARE_WITH_TIMEOUT(list()->model()->rowCount(), 20, 10000);
  }

  void setsEveryChosenCameraInListOrder()
  {
    m_window->ListViewColumnClick(2); // by address: the order the plan follows
    list()->selectAll();
    const QStringList names = column(1);

    QStringList planned, results;
    SetNextModalAnswer([&](QDialog &d) {
      auto box = [&d](const char *name) { return d.findChild<QLineEdit *>(QLatin1StringView(name)); };
      auto *table = d.findChild<QTableWidget *>(u"tblPlan"_s);
      auto tableColumn = [table](int c) {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
          texts << table->item(r, c)->text();
        return texts;
      };
      box("edStart")->setText(u"192.0.2.20"_s);
      box("edMask")->setText(u"255.255.255.0"_s);
      box("edGateway")->setText(u"192.0.2.254"_s);
      box("edDns1")->setText(u"192.0.2.53"_s);
      d.findChild<QPushButton *>(u"btnPreview"_s)->click();
      planned = tableColumn(3);
      // One prompt per family that needs an account, in list order: K9, W, K5, W4, ONVIF.
      for (int i = 0; i < 5; ++i)
        SetNextModalAnswer([](QDialog &prompt) {
          prompt.findChild<QLineEdit *>(u"edUser"_s)->setText(u"admin"_s);
          prompt.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"admin"_s);
          QTest::mouseClick(prompt.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
          return int(QDialog::Accepted);
        });
      d.findChild<QPushButton *>(u"btnSet"_s)->click();
      auto *dialog = static_cast<BatchSetDialog *>(&d);
      if (!QTest::qWaitFor([dialog] { return dialog->run() && !dialog->isRunning(); }, 120000))
        qWarning("the batch did not end");
      results = tableColumn(6);
      d.findChild<QPushButton *>(u"btnClose"_s)->click();
      return int(QDialog::Rejected);
    });
    m_window->findChild<QToolButton *>(u"spbSetAddresses"_s)->click();
    QCOMPARE(PendingModalAnswers(), 0);

    QStringList expected;
    for (int i = 0; i < 20; ++i)
      expected << u"192.0.2.%1"_s.arg(30 + i);
    QCOMPARE(planned, expected);
    for (int i = 0; i < 20; ++i) {
      qInfo("%s -> %s: %s", qPrintable(names[i]), qPrintable(planned[i]), qPrintable(results[i]));
      if (names[i] == u"K9d")
        QCOMPARE(results[i], u"被拒绝: 用户名或密码错误"_s);
      else if (names[i] == u"Shed") // W4 cameras are silent to a wrong account
        QVERIFY2(results[i].startsWith(u"无应答: "_s), qPrintable(results[i]));
      else
        QCOMPARE(results[i], u"已确认"_s);
    }
    // The restart the standard camera needed was asked once, and agreed to.
    int restarts = 0;
    for (const ScriptedPrompts::Box &b : std::as_const(m_prompts->boxes))
      restarts += (b.type & 0x0F) == MsgBox::YesNo;
    QCOMPARE(restarts, 1);
  }

  void cleanupTestCase()
  {
    ClearModalAnswers();
    m_window.reset();
  }
};

QTEST_MAIN(FinderBatch)
#include "finder_batch.moc"
