// The finder window on a real (virtual) LAN: run by finder_lan.sh inside the "pc" namespace,
// with simulated cameras of all five families in "lan" and the settings the script wrote. It
// searches on the real ports and broadcast/multicast targets, reads the list as a screen
// reader does, and sets one camera of each family through Apply and the account prompt.
#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "finder/DevFinder.h"
#include "gui/ModalSeam.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

class FinderOnALan : public QObject
{
  Q_OBJECT

  std::unique_ptr<ScriptedPrompts> m_prompts;
  std::unique_ptr<TfrmDevFinder> m_window;

  QTreeView *list() const { return m_window->findChild<QTreeView *>(u"ListView"_s); }

  // "caption name IP" of every row, read through the accessibility interface.
  QStringList rows() const
  {
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list());
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    if (!table)
      return {u"(the list offers no table to assistive technology)"_s};
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      // The first three columns; the model and serial number columns after them are not what
      // these rows compare.
      for (int c = 0; c < std::min(3, table->columnCount()); ++c) {
        QAccessibleInterface *cell = table->cellAt(r, c);
        cells << (cell ? cell->text(QAccessible::Name) : u"?"_s);
      }
      out << cells.join(u' ');
    }
    out.sort();
    return out;
  }

  bool select(const QString &name) { return SelectRowNamed(list(), name); }

  // Gives null for an unknown object name, and the callers dereference the result unchecked.
  QLineEdit *box(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }

private Q_SLOTS:
  void initTestCase()
  {
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_window = std::make_unique<TfrmDevFinder>(AppConfig::Load(SettingsStore()));
    m_window->show();
    QVERIFY2(m_window->socketTrouble().isEmpty(), qPrintable(m_window->socketTrouble()));
  }

  void listsEveryFamilyOfTheLan()
  {
    // Must be written in the sorted order rows() returns: a space sorts before a digit, so "W Wb"
    // comes before "W4 Porch".
    const QStringList expected = {u"K5 Hall 192.0.2.14"_s, u"K5 Stair 192.0.2.15"_s, u"K9 K9a 192.0.2.10"_s,
                                  u"K9 K9b 192.0.2.11"_s,  u"N2 Dock 192.0.2.19"_s,  u"N2 Hof 192.0.2.18"_s,
                                  u"W Wa 192.0.2.12"_s,    u"W Wb 192.0.2.13"_s,     u"W4 Porch 192.0.2.16"_s,
                                  u"W4 Shed 192.0.2.17"_s};
    QTRY_COMPARE_WITH_TIMEOUT(rows(), expected, 5000);
  }

  void showsThePcsAdapter()
  {
    // The adapter's name depends on the machine, so it only has to be non-empty; the address and
    // mask are fixed.
    QCOMPARE(m_window->findChild<QComboBox *>(u"cmbCards"_s)->currentText().isEmpty(), false);
    QCOMPARE(box(u"edCurIP"_s)->text(), u"192.0.2.1"_s);
    QCOMPARE(box(u"edCurSubmask"_s)->text(), u"255.255.255.0"_s);
  }

  void applyReachesEveryFamily_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("password"); // empty: the family asks for no account
    QTest::addColumn<QString>("listedAfter");
    QTest::newRow("K9: new name, confirmed")
        << u"K9a"_s << u"edtname"_s << u"Gate"_s << u"admin"_s << u"K9 Gate 192.0.2.10"_s;
    QTest::newRow("K5: new name") << u"Hall"_s << u"edtname"_s << u"Lobby"_s << u"admin"_s
                                  << u"K5 Lobby 192.0.2.14"_s;
    QTest::newRow("W: new address") << u"Wa"_s << u"edtip"_s << u"192.0.2.32"_s << u""_s
                                    << u"W Wa 192.0.2.32"_s;
    QTest::newRow("W4: new address, the camera's own password")
        << u"Porch"_s << u"edtip"_s << u"192.0.2.40"_s << u"w4pass"_s << u"W4 Porch 192.0.2.40"_s;
    QTest::newRow("K8: new address, no account")
        << u"Hof"_s << u"edtip"_s << u"192.0.2.42"_s << QString() << u"N2 Hof 192.0.2.42"_s;
  }

  void applyReachesEveryFamily()
  {
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, password);
    QFETCH(QString, listedAfter);
    // The recorded boxes outlive a data row, so an earlier row's messages would otherwise be
    // checked again below.
    m_prompts->boxes.clear();
    QTRY_VERIFY(select(name));
    box(field)->setText(value);
    // The test is for null, not empty: an empty but non-null password still queues an answer,
    // while QString(), as in the K8 row, queues none.
    if (!password.isNull()) {
      SetNextModalAnswer([password](QDialog &d) {
        d.findChild<QLineEdit *>(u"edUser"_s)->setText(u"admin"_s);
        d.findChild<QLineEdit *>(u"edPwd"_s)->setText(password);
        QTest::mouseClick(d.findChild<QPushButton *>(u"btnOK"_s), Qt::LeftButton);
        return int(QDialog::Accepted);
      });
    }
    m_window->findChild<QPushButton *>(u"btnapply"_s)->click();
    // The prompt must have been consumed during the click. An answer left over means the family
    // never asked, and it could otherwise answer a later row's prompt.
    QCOMPARE(PendingModalAnswers(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rows().contains(listedAfter), 12000);
    for (const auto &b : std::as_const(m_prompts->boxes))
      QVERIFY2(b.text == u"设置成功!"_s, qPrintable(b.text)); // no failure was reported
    QCOMPARE(rows().size(), 10);                              // the camera's row was updated, not doubled
  }

  void cleanupTestCase()
  {
    ClearModalAnswers();
    // Ends the window while the scripted prompts and the application still exist.
    m_window.reset();
  }
};

QTEST_MAIN(FinderOnALan)
#include "finder_lan.moc"
